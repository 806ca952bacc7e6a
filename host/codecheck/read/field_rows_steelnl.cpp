// steelnl's member format beyond its profile (field_rows_section.cpp) and its material's E, G and
// fy (field_table.cpp): the definition's lengths and coefficients, the forces in kN and kN·m, the
// Poisson ratio and the calculation state.
#include "host/codecheck/read/field_rows.h"

namespace codecheck::rows {
namespace {

constexpr unsigned kNl = kSteelnl;
constexpr std::string_view kShortCode = "a code: a whole number within a short, held where it is read";
constexpr std::string_view kFreeForceInKn =
    "a force or moment of the analysis (kN, kN·m): any value a load may give; none of any member reaches 1e9 (1e12 "
    "N)";
constexpr std::string_view kSystemLengthWhy =
    "a shorter piece is a part of a joint, the longest steel chords span about 150 m; -f is f times the reference "
    "length: ÷ 100 of one of 10 m or more is a real spacing, untold";

constexpr FieldRow kSteelnlRows[] = {
    Untold(Spanned("definition.lengthY", kNl, kSteel, Q::Length, "m", "the length of any member", kMemberLength,
                   kSystemLengthWhy, {}, Minus::Relative),
           kHundredthSlip),
    Untold(Spanned("definition.lengthZ", kNl, kSteel, Q::Length, "m", "the length of any member", kMemberLength,
                   kSystemLengthWhy, {}, Minus::Relative),
           kHundredthSlip),
    Spanned("definition.referenceLength", kNl, kSteel, Q::Length, "m", "the length of any member", kMemberLength,
            kMemberLengthWhy, "none: no length is relative"),
    LengthFactorRow("definition.bucklingCoefY", kNl, kSteel, "the length factor of any member",
                    "none: not checkable but under buckling type 11", Minus::Magnitude),
    LengthFactorRow("definition.bucklingCoefZ", kNl, kSteel, "the length factor of any member",
                    "none: not checkable but under buckling type 11", Minus::Magnitude),
    LengthFactorRow("definition.ltbCoefA", kNl, kSteel, "the length factor of any member",
                    "none: not checkable but under lateral-buckling type 12"),
    LengthFactorRow("definition.ltbCoefB", kNl, kSteel, "the length factor of any member",
                    "none: not checkable but under lateral-buckling type 12"),
    Spanned("definition.bracingCoef1", kNl, kSteel, Q::Fraction, "", "the bracing interval of any member",
            {0.0, 1.0, kUnbounded, 1.0},
            "the interval between braces is a share of the member length: at most all of it; a member braced "
            "nearly throughout is real, so no share is too small",
            "no bracing"),
    Spanned("definition.bracingCoef2", kNl, kSteel, Q::Fraction, "", "the bracing interval of any member",
            {0.0, 1.0, kUnbounded, 1.0},
            "the interval between braces is a share of the member length: at most all of it; a member braced "
            "nearly throughout is real, so no share is too small",
            "no bracing"),
    Spanned("definition.loadLevelValue", kNl, kSteel, Q::Factor, "", "the level of a load in half-depths",
            kLoadLevel, kLoadLevelWhy, "at the shear centre", Minus::Magnitude),
    AtRead("definition.checkCoefficient", kNl, Q::Factor, "the check coefficient",
           "changes no ratio: below 1 the module says so"),
    Free("definition.axialForceY", kNl, Q::Force, "kN", "an axial force", kFreeForceInKn, kLargestForceInKn),
    Free("definition.axialForceZ", kNl, Q::Force, "kN", "an axial force", kFreeForceInKn, kLargestForceInKn),
    AtRead("definition.bucklingTypeY", kNl, Q::Code, "a buckling type", kShortCode),
    AtRead("definition.bucklingTypeZ", kNl, Q::Code, "a buckling type", kShortCode),
    AtRead("definition.latBuckType", kNl, Q::Code, "a lateral-buckling type", kShortCode),
    AtRead("definition.loadLevelType", kNl, Q::Code, "a load-level type", kShortCode),
    AtRead("definition.options", kNl, Q::Code, "the options", kShortCode),
    AtRead("definition.option1", kNl, Q::Code, "an option", kShortCode),
    AtRead("definition.option2", kNl, Q::Code, "an option", kShortCode),
    AtRead("definition.codeNumber", kNl, Q::Code, "the code number", kShortCode),

    Free("forces.point.Fx", kNl, Q::Force, "kN", "a force at the point", kFreeForceInKn, kLargestForceInKn),
    Free("forces.point.Fy", kNl, Q::Force, "kN", "a force at the point", kFreeForceInKn, kLargestForceInKn),
    Free("forces.point.Fz", kNl, Q::Force, "kN", "a force at the point", kFreeForceInKn, kLargestForceInKn),
    Free("forces.point.*", kNl, Q::Moment, "kN·m", "a moment at the point", kFreeForceInKn, kLargestForceInKn),
    Free("forces.momentsY.*", kNl, Q::Moment, "kN·m", "a moment along the member", kFreeForceInKn, kLargestForceInKn),
    Free("forces.momentsZ.*", kNl, Q::Moment, "kN·m", "a moment along the member", kFreeForceInKn, kLargestForceInKn),
    Free("forces.verticalLoads.*", kNl, Q::Force, "kN", "a storey's vertical load", kFreeForceInKn, kLargestForceInKn),

    AtRead("material.kind", kNl, Q::Code, "the material's kind", kShortCode),
    Spanned("material.nu", kNl, kSteel, Q::Factor, "", "the Poisson ratio of any steel", {0.25, 0.35},
            "steel's Poisson ratio is 0.3 (0.28 to 0.31 for stainless)"),

    AtRead("state.pointPosition", kNl, Q::Position, "the calculation point's place", "held to 0 to 1 where it is read"),
    Spanned("state.limitValue", kNl, kSteel, Q::Slenderness, "", "the limit slenderness of any code", {50.0, 400.0},
            "the codes limit slenderness to 120 to 250 in compression and 300 to 400 in tension", "no limit"),
    AtRead("state.verifKind", kNl, Q::Code, "the verification kind", "held to 0 to 31 where it is read"),
};

}  // namespace

std::span<const FieldRow> SteelnlRows() { return kSteelnlRows; }

}  // namespace codecheck::rows
