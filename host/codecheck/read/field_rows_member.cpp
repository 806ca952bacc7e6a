// A member file's fields of the COM path outside its section, its material values and its keys:
// the definition's lengths, the case, the configuration, the segments and points, the frame and
// the adjoining-members tool's items, and the load cases.
#include "host/codecheck/read/field_rows.h"

namespace codecheck::rows {
namespace {

constexpr std::string_view kFreeForce =
    "a force or moment of the analysis: any value a load may give; none of any member reaches 1e12 (a large "
    "bridge's moments reach 1e9 N·m)";
constexpr std::string_view kFreeDeflection =
    "a deflection of the analysis scales with the loads: any value, held only to 1e12 where it is read";
constexpr std::string_view kCode = "a code: held to its codes where it is read";
constexpr std::string_view kNumber = "a number that names or counts: held where it is read";

// A buckling length: from a restraint spacing of 0.1 m to a few times its member's in a frame that
// sways. It is not held to its member's length: restraints every 0.5 m along a 30 m chord are real.
constexpr Span kBucklingLength{0.1, 1000.0, 0.1, 2000.0};
constexpr std::string_view kBucklingLengthWhy =
    "no shorter than a member, at most a few times the longest; ÷ 100 of one of 10 m or more is a real "
    "restraint spacing, untold";

// A buckling length factor the host computed from the members adjoining the member's ends: 0.5
// with both ends held fully against rotation and no sway, up to about 5 for a column of a frame
// that sways.
constexpr Span kAdjoiningFactor{0.5, 10.0, 0.25, 20.0};
constexpr std::string_view kAdjoiningFactorWhy =
    "from 0.5 (both ends held fully against rotation, no sway) to about 5 (a column of a frame that sways)";

// A case's factor in a combination, a partial factor times a combination factor: from ψ2 = 0.2
// of a quasi-permanent combination (snow above 1000 m; ψ1 = 0.2 of wind; 0.1 with room) to γQ 1.5
// to 1.6 (BS 5950's imposed loads), 1.65 with K_FI 1.1; 2 with room. 0 is a case that does not act
// (ψ2 = 0 of wind, of snow below 1000 m), which a host may list. A negative factor reverses the
// case, which no combination does: its direction is the case's own. ×0.01 of 0.3 lies below.
constexpr Span kCombinationFactor{0.1, 2.0};
constexpr std::string_view kCombinationFactorWhy =
    "a partial factor times a combination factor: from ψ2 = 0.2 (a quasi-permanent combination) to γQ 1.5 to "
    "1.6, 1.65 with K_FI 1.1; none below 0: a case's direction is its own";

constexpr FieldRow kMemberRows[] = {
    Spanned("definition.memberLength", kCom, kSteelMaterial, Q::Length, "m", "the length of any member",
            kMemberLength, kMemberLengthWhy, "no length"),
    Spanned("definition.memberLength", kCom, kTimberMaterial, Q::Length, "m", "the length of any timber member",
            kTimberMemberLength, kTimberMemberLengthWhy, "no length"),
    AtRead("definition.memberType", kCom, Q::Code, "the member type", kCode),
    Untold(Spanned("definition.bucklingLengthY", kCom, kEither, Q::Length, "m", "the buckling length of any member",
                   kBucklingLength, kBucklingLengthWhy, "no length", Minus::Relative),
           kHundredthSlip),
    Untold(Spanned("definition.bucklingLengthZ", kCom, kEither, Q::Length, "m", "the buckling length of any member",
                   kBucklingLength, kBucklingLengthWhy, "no length", Minus::Relative),
           kHundredthSlip),
    // The deflection limits of the definition's dialog: L/n from L/50 (a cantilever's tip) to
    // L/2000 (a crane girder's strictest).
    Spanned("definition.deflectionLimits.*", kCom, kEither, Q::LimitDivisor, "", "the divisor n of any limit L/n",
            {50.0, 2000.0}, "n from 50 (a cantilever's tip) to 2000 (the strictest crane girders)"),
    AtRead("definition.deflectionLimits.precamber.mode", kCom, Q::Code, "the precamber's mode", kCode),
    Spanned("definition.deflectionLimits.precamber.*", kCom, kEither, Q::Deflection, "m", "the precamber of any member",
            {0.0, 1.0, kUnbounded, 0.0}, "a member is cambered by up to about L/150, 1 m of the longest members",
            "none", Minus::Magnitude),

    AtRead("memberNumber", kCom, Q::Count, "the member's number", kNumber),
    AtRead("itemNumber", kCom, Q::Count, "the item's number", kNumber),
    AtRead("pointInfo.*", kCom, Q::Code, "an integer of the point data", kNumber),
    AtRead("material.integers.*", kCom, Q::Code, "an integer of the material", kCode),

    AtRead("case.kind", kCom, Q::Code, "the kind of case", kCode),
    AtRead("case.integers.*", kCom, Q::Code, "a case integer", kCode),
    Spanned("case.reals.limitSlenderness", kCom, kEither, Q::Slenderness, "", "the limit slenderness of any code",
            {50.0, 400.0}, "the codes limit slenderness to 120 to 250 in compression and 300 to 400 in tension",
            "no limit"),
    AtRead("case.reals.admissibleRatio", kCom, Q::Factor, "the admissible ratio",
           "held where it is read to above 0 to 2: a point may reach twice its resistance where a case allows it"),
    Spanned("case.reals.adjoiningFactorY", kCom, kEither, Q::LengthFactor, "", "the length factor of any member",
            kAdjoiningFactor, kAdjoiningFactorWhy, "not computed"),
    Spanned("case.reals.adjoiningFactorZ", kCom, kEither, Q::LengthFactor, "", "the length factor of any member",
            kAdjoiningFactor, kAdjoiningFactorWhy, "not computed"),
    Unread("case.reals.*", kCom, Q::Factor, "a case real the host gives no meaning",
           "no module reads a case real but 1 to 4"),

    AtRead("configuration.longs[*]", kCom, Q::Code, "a long of the configuration",
           "placed and held by the code's layout of its configuration"),
    AtRead("configuration.doubles[*]", kCom, Q::Factor, "a double of the configuration",
           "placed and held by the code's layout of its configuration"),
    AtRead("configuration.*", kCom, Q::Code, "a setting of the configuration",
           "held to what it takes by the code's layout of its configuration"),

    AtRead("subjects.*[*].from", kCom, Q::Position, "where a segment starts", "held within 0 to 1 where it is read"),
    AtRead("subjects.*[*].to", kCom, Q::Position, "where a segment ends", "held within 0 to 1 where it is read"),
    // A segment's factor, held by the length it gives over its segment: a short segment is real
    // (a restraint at a column face near the member's end), and its factor that of a segment held
    // at both ends at least (relation_rows_factors.cpp).
    LengthFactorRow("subjects.*[*].factor", kCom, kEither, "the length factor of any segment",
                    "no buckling over the segment (in steeljp, steelru and steelno: none)", Minus::MinusOne),
    Free("subjects.*[*].moments.*", kCom, Q::Moment, "N·m", "a moment along the segment", kFreeForce, kLargestForce),

    AtRead("points[*].position", kCom, Q::Position, "the point's place",
           "held to at most 1 where it is read; below 0 the host does not know it"),
    Free("points[*].forces.N", kCom, Q::Force, "N", "a force at the point", kFreeForce, kLargestForce),
    Free("points[*].forces.Vy", kCom, Q::Force, "N", "a force at the point", kFreeForce, kLargestForce),
    Free("points[*].forces.Vz", kCom, Q::Force, "N", "a force at the point", kFreeForce, kLargestForce),
    Free("points[*].forces.*", kCom, Q::Moment, "N·m", "a moment at the point", kFreeForce, kLargestForce),

    // The frame around the member, in m; its adjoining members' moduli and second moments.
    AtRead("frame.*.aligned", kCom, Q::Code, "whether the planes are aligned", kCode),
    Spanned("frame.*.angle", kCom, kEither, Q::Angle, "rad", "the angle between two planes", {0.0, 6.2832},
            "an angle in radians lies within a turn, 2π; 90 degrees written as 90 lies beyond", "none",
            Minus::Magnitude),
    AtRead("frame.*.spans", kCom, Q::Count, "the frame's spans", "held to 1 to 1000 where it is read"),
    Spanned("frame.*.*.x", kCom, kEither, Q::Coordinate, "m", "a place in the frame of any member", {0.0, 1000.0},
            "the frames of buildings and bridges lie within a kilometre; one in mm lies a thousand times farther",
            "the origin", Minus::Magnitude),
    Spanned("frame.*.*.y", kCom, kEither, Q::Coordinate, "m", "a place in the frame of any member", {0.0, 1000.0},
            "the frames of buildings and bridges lie within a kilometre; one in mm lies a thousand times farther",
            "the origin", Minus::Magnitude),
    AtRead("frame.*.*.release", kCom, Q::Code, "a release of a node", kCode),
    AtRead("frame.*.*.support", kCom, Q::Code, "a support of a node", kCode),
    Spanned("frame.*.*.members[*][*].x", kCom, kEither, Q::Coordinate, "m", "a place in the frame of any member",
            {0.0, 1000.0}, "the frames of buildings and bridges lie within a kilometre", "the origin",
            Minus::Magnitude),
    Spanned("frame.*.*.members[*][*].y", kCom, kEither, Q::Coordinate, "m", "a place in the frame of any member",
            {0.0, 1000.0}, "the frames of buildings and bridges lie within a kilometre", "the origin",
            Minus::Magnitude),
    Spanned("frame.*.*.members[*][*].E", kCom, kEither, Q::Stress, "N/m²", "the modulus of any adjoining member",
            {5e9, 2.2e11}, "timber (C14, 7 kN/mm²) and concrete to steel (ferritic stainless, 220 kN/mm²)"),
    Spanned("frame.*.*.members[*][*].I", kCom, kEither, Q::SecondMoment, "m⁴",
            "the second moment of any adjoining member", {1e-12, 2.0},
            "from a thin flat to a welded plate girder 4.5 m deep"),
    AtRead("frame.*.*.members[*][*].*", kCom, Q::Code, "a code of an adjoining member", kCode),
    AtRead("frame.*.*.members[*][*].support.*", kCom, Q::Code, "a support of an adjoining member", kCode),

    AtRead("bucklingData.*.*.kindA", kCom, Q::Code, "an item's kind", kCode),
    AtRead("bucklingData.*.*.farEnd", kCom, Q::Code, "an item's far end", kCode),
    Spanned("bucklingData.*.*.length", kCom, kEither, Q::Length, "m", "the length of any adjoining member",
            kMemberLength, kMemberLengthWhy, "none"),
    Spanned("bucklingData.*.*.inertia", kCom, kEither, Q::SecondMoment, "m⁴",
            "the second moment of any adjoining member", {1e-12, 2.0},
            "from a thin flat to a welded plate girder 4.5 m deep", "none"),

    AtRead("loadCases.id", kCom, Q::Count, "the set's number", kNumber),
    AtRead("loadCases.cases[*].number", kCom, Q::Count, "a case's number", kNumber),
    AtRead("loadCases.cases[*].nature", kCom, Q::Code, "a case's nature", kCode),
    AtRead("loadCases.cases[*].durationClass", kCom, Q::Code, "a case's load-duration class", kCode),
    Free("loadCases.cases[*].deflections.*", kCom, Q::Deflection, "m", "a deflection of a case", kFreeDeflection),
    Free("loadCases.cases[*].deflections.*[*]", kCom, Q::Deflection, "m", "a deflection of a case", kFreeDeflection),
    AtRead("loadCases.combinationFactors[*].nature", kCom, Q::Code, "a nature", kCode),
    AtRead("loadCases.combinationFactors[*].psi0", kCom, Q::Fraction, "a combination factor",
           "held to 0 to 1 where it is read: a share of the variable action"),
    AtRead("loadCases.combinationFactors[*].psi2", kCom, Q::Fraction, "a combination factor",
           "held to 0 to 1 where it is read: a share of the variable action"),
    AtRead("loadCases.combinations[*].kind", kCom, Q::Code, "a combination's kind", kCode),
    AtRead("loadCases.combinations[*].components[*].case", kCom, Q::Count, "a case's number", kNumber),
    {"loadCases.combinations[*].components[*].factor", kCom, kEither, Q::Load, "", "a load factor of a combination",
     Held::Spanned, kCombinationFactor, "the case does not act in the combination, ψ = 0", Minus::Below,
     kCombinationFactorWhy, false},
    Free("loadCases.combinations[*].deflections.*", kCom, Q::Deflection, "m", "a deflection of a combination",
         kFreeDeflection),
    Free("loadCases.combinations[*].deflections.*[*]", kCom, Q::Deflection, "m", "a deflection of a combination",
         kFreeDeflection),
};

}  // namespace

std::span<const FieldRow> MemberRows() { return kMemberRows; }

}  // namespace codecheck::rows
