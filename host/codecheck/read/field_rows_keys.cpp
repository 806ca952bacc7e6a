// Each code's keys (definition.parameters) and the fields of its detailed checks (detailedChecks).
// A key given by type holds each of its doubles to its row, its longs to the codes its module
// takes. A key of a code that does not read it has no row here: the module's list of the keys it
// uses warns of it.
#include "host/codecheck/read/field_rows.h"

namespace codecheck::rows {
namespace {

constexpr unsigned kAll = kSteelCodes | kTimberCodes;
constexpr unsigned kNetFactors = kSteeljp | kSteelru | kSteelno | kSteeluk | kWoodpol;
constexpr std::string_view kKeyCode = "a code: the module refuses one outside its key's codes";

constexpr Span kNetFactor{0.5, 1.0, 0.25, 1.0};
constexpr std::string_view kNetFactorWhy =
    "a net area or modulus is a part of the gross one, 1 without holes; holes take at most about half of it; 85 "
    "for 85 % lies beyond";
constexpr std::string_view kFlangeZero = "none: a point that needs it is not checkable";

// A part's fields: lengths along the member (within it, which the module holds), sizes across the
// section (within its depth, which the module holds too).
constexpr Span kAlongMember{0.0, 200.0, kUnbounded, 400.0};
constexpr std::string_view kAlongMemberWhy =
    "a place or length along a member lies within it (the module holds it to the member length), at most the "
    "longest member's 200 m";
// What 0 of a place along the member means where a module takes it: woodfr takes a bearing at the
// member's end, no neighbouring bearing and a notch's corner over its support (with an inclined
// cut); woodeu, woodfi and woodpol check a bearing and a notch only a length inside the member.
constexpr unsigned kPlaceAboveZero = kTimberCodes & ~kWoodfr;
constexpr Span kAcrossSection{0.01, 3.0};
constexpr std::string_view kAcrossSectionWhy =
    "a depth left at a notch or an opening's size lies within the timber's depth (the module holds it there): "
    "from about 10 mm to 3 m";
// A curved or pitched cambered beam's inner radius: no lamination bends below about 1 m (r_in at
// least 200 t of 6 mm laminations); the flattest pitched cambered beams reach a few hundred metres.
constexpr Span kInnerRadius{1.0, 300.0};
constexpr std::string_view kInnerRadiusWhy =
    "no lamination bends to less than about 1 m (r_in at least 200 t of 6 mm laminations); the flattest pitched "
    "cambered beams reach a few hundred metres";
constexpr Span kApexDepth{0.05, 3.0};
constexpr std::string_view kApexDepthWhy = "an apex from 50 mm (the smallest beams) to a glulam beam 3 m deep";
constexpr Span kLaminationThickness{0.006, 0.045};
constexpr std::string_view kLaminationWhy = "glulam laminations are 6 to 45 mm thick";
constexpr std::string_view kApexZero = "none: a single tapered beam reads none";

constexpr FieldRow kKeyRows[] = {
    // The factors of every design strength: a partial factor, a working-condition or a system factor.
    Exact("definition.parameters.gammaM0", kTimberCodes, "", "a partial factor γM", 1.0, 2.0,
          "no code divides a strength by less than 1 (the factor of fire and accidental design), none of timber "
          "by more than about 1.5"),
    Exact("definition.parameters.gammaM0", kSteelru, "", "a working-condition factor γc", 0.5, 1.5,
          "SNiP's working-condition factors γc lie near 1 (0.75 to 1.2)"),
    Exact("definition.parameters.gammaM1", kSteelru, "", "a working-condition factor γc", 0.5, 1.5,
          "SNiP's working-condition factors γc lie near 1 (0.75 to 1.2)"),
    Exact("definition.parameters.gammaM1", kSteelno, "", "a partial factor γM1", 1.0, 2.0,
          "NS 3472 takes γM1 1.1 and γM2 1.25, the Eurocode annexes 1.0 to 1.25"),
    Exact("definition.parameters.gammaM2", kSteelno, "", "a partial factor γM2", 1.0, 2.0,
          "NS 3472 takes γM1 1.1 and γM2 1.25, the Eurocode annexes 1.0 to 1.25"),
    // Beyond 1.2 warned, not refused: a partial factor swapped in (k_ls 1.3 beside γM 1.0) is said.
    {"definition.parameters.SystemCoeff", kEc5Codes, kEither, Q::Factor, "", "a system strength factor k_ls (k_sys)",
     Held::Spanned, Span{1.0, 1.2, 1.0, 2.0}, {}, Minus::Below,
     "k_ls (k_sys of EN 1995-1-1 6.6) is 1.0 for a member alone, 1.1 for load-sharing members and up to 1.2 for "
     "laminated decks (its Figure 6.12); above it, a partial factor swapped in",
     false},
    Exact("definition.parameters.CurveKvol", kEc5Codes, "", "a volume factor k_vol", 0.2, 2.52,
          "k_vol = (V0/V)^0.2 is 2.51 for the smallest apex zone (V/V0 0.01), 0.2 for 32 m³, beyond any beam's",
          "a single tapered beam"),
    {"definition.parameters.Fire_resist", kTimberCodes, kEither, Q::Time, "h", "a fire resistance", Held::Spanned,
     Span{0.25, 6.0, 0.1, 8.0}, "no fire design", Minus::Below,
     "the fire classes run from R15 (0.25 h) to R360 (6 h); 30 minutes written as 30 lies beyond", false},

    // Length factors of buckling and lateral buckling.
    LengthFactorRow("definition.parameters.CoefY", kAll, kEither, "the length factor of any member",
                    "no buckling about the axis", Minus::MinusOne),
    LengthFactorRow("definition.parameters.CoefZ", kAll, kEither, "the length factor of any member",
                    "no buckling about the axis", Minus::MinusOne),
    LengthFactorRow("definition.parameters.LowFlangeCoef", kAll, kEither, "the length factor of any flange",
                    kFlangeZero),
    LengthFactorRow("definition.parameters.UppFlangeCoef", kAll, kEither, "the length factor of any flange",
                    kFlangeZero),

    // Net factors of the area and of the moduli.
    {"definition.parameters.Anetto", kNetFactors, kEither, Q::Fraction, "", "a net-area factor", Held::Spanned,
     kNetFactor, "the gross area", Minus::Below, kNetFactorWhy, false},
    {"definition.parameters.Avnetto", kSteeluk, kEither, Q::Fraction, "", "a net shear-area factor", Held::Spanned,
     kNetFactor, "the gross shear area", Minus::Below, kNetFactorWhy, false},
    {"definition.parameters.Wynb", kSteeljp, kEither, Q::Fraction, "", "a net-modulus factor", Held::Spanned,
     kNetFactor, "the gross modulus", Minus::Below, kNetFactorWhy, false},
    {"definition.parameters.Wznb", kSteeljp, kEither, Q::Fraction, "", "a net-modulus factor", Held::Spanned,
     kNetFactor, "the gross modulus", Minus::Below, kNetFactorWhy, false},

    // Factors of one check.
    Spanned("definition.parameters.ShearAlfa", kSteelru, kEither, Q::Factor, "",
            "the factor of the mid-height shear stresses", {0.5, 1.5},
            "1 leaves the shear stresses as they are; a reduced one lies no lower than about 0.5"),
    Spanned("definition.parameters.CoefmLT", kSteeluk, kEither, Q::Factor, "", "an equivalent uniform moment factor",
            {0.4, 1.0}, "an equivalent uniform moment factor lies from 0.4 (BS 5950-1's least) to 1",
            "the module's own (1.0)", Minus::Default),
    Spanned("definition.parameters.CoefmY", kSteeluk, kEither, Q::Factor, "", "an equivalent uniform moment factor",
            {0.4, 1.0}, "an equivalent uniform moment factor lies from 0.4 (BS 5950-1's least) to 1",
            "the module's own (1.0)", Minus::Default),
    Spanned("definition.parameters.CoefmZ", kSteeluk, kEither, Q::Factor, "", "an equivalent uniform moment factor",
            {0.4, 1.0}, "an equivalent uniform moment factor lies from 0.4 (BS 5950-1's least) to 1",
            "the module's own (1.0)", Minus::Default),
    Spanned("definition.parameters.LoadLevelValue", kSteelno, kEither, Q::Factor, "",
            "the level of a load in half-depths", kLoadLevel, kLoadLevelWhy, "at the shear centre", Minus::Magnitude),

    // A tapered, curved or pitched cambered beam of glulam.
    // One span of the angle in every timber module: 1° to 30°, as woodpol's apex check takes it.
    Spanned("definition.parameters.CurveAngle", kEc5Codes, kEither, Q::Angle, "rad", "the taper or apex angle of any beam",
            {0.017, 0.524}, "tapered, double-tapered and pitched cambered glulam beams slope by 1° (0.01745 rad) to "
            "30° (0.5236 rad), the roofs of halls; 10 degrees written as 10 lies beyond", "no slope"),
    Spanned("definition.parameters.CurveAngle", kWoodpol, kEither, Q::Angle, "°", "the taper angle of any beam",
            {1.0, 30.0, 0.5, 60.0}, "tapered beams slope by 1 to 30°, the roofs of halls (the check takes an angle "
            "above 10° as 10°); an angle in radians lies below", "no slope"),
    Spanned("definition.parameters.CurveHap", kEc5Codes, kEither, Q::Length, "m", "the apex depth of any beam",
            kApexDepth, kApexDepthWhy, kApexZero),
    Spanned("definition.parameters.CurveRayon", kEc5Codes, kEither, Q::Length, "m", "the inner radius of any beam",
            kInnerRadius, kInnerRadiusWhy, "none: a tapered beam reads none"),
    Spanned("definition.parameters.CurveLamThick", kEc5Codes, kEither, Q::Length, "m",
            "the lamination thickness of any beam", kLaminationThickness, kLaminationWhy, kApexZero),

    // Fire.
    Spanned("definition.parameters.Fire_surfprot", kEc5Codes, kEither, Q::Time, "min",
            "the protection time of any cladding", {5.0, 120.0},
            "claddings protect for a few minutes up to about 90 (gypsum boards); hours written for minutes lie below",
            "no protection"),
    Spanned("definition.parameters.Fire_speedval", kTimberCodes, kEither, Q::Rate, "mm/min",
            "the charring rate of any timber", {0.4, 1.6},
            "timber chars at 0.5 (hardwood) to 0.8 mm/min (softwood), at most twice that behind a cladding",
            "the material's own rate"),

    // Deflection limits L/n, and places along the member.
    Spanned("definition.parameters.DeflInstY", kTimberCodes, kEither, Q::LimitDivisor, "",
            "the divisor n of any limit L/n", {50.0, 2000.0},
            "n from 50 (a cantilever's tip) to 2000 (the strictest crane girders)", "no limit"),
    Spanned("definition.parameters.DeflInstZ", kTimberCodes, kEither, Q::LimitDivisor, "",
            "the divisor n of any limit L/n", {50.0, 2000.0},
            "n from 50 (a cantilever's tip) to 2000 (the strictest crane girders)", "no limit"),
    AtRead("definition.parameters.IntBracesY", kTimberCodes, Q::Position, "a place of a connection",
           "a place along the member, in m or as a fraction of it by its mode: the module holds it within"),
    AtRead("definition.parameters.IntBracesZ", kTimberCodes, Q::Position, "a place of a connection",
           "a place along the member, in m or as a fraction of it by its mode: the module holds it within"),
    AtRead("definition.parameters.Stiffeners", kSteelru | kSteeluk, Q::Position, "a place of a stiffener",
           "a place along the member, in m or as a fraction of it by its mode: the module holds it within"),
    AtRead("definition.parameters.*.longs", kAll, Q::Code, "a long of a key given by type", kKeyCode),
    Unread("definition.parameters.DistXY", kWoodeu | kWoodfi, Q::Length, "a distance kept with the definition",
           "kept with the definition; no check reads it"),

    // The keys of codes.
    AtRead("definition.parameters.SuppCondY", kAll, Q::Code, "a support condition", kKeyCode),
    AtRead("definition.parameters.SuppCondZ", kAll, Q::Code, "a support condition", kKeyCode),
    AtRead("definition.parameters.LaterBuck", kAll, Q::Code, "lateral buckling", kKeyCode),
    AtRead("definition.parameters.LowFlange", kAll, Q::Code, "a flange length", kKeyCode),
    AtRead("definition.parameters.UppFlange", kAll, Q::Code, "a flange length", kKeyCode),
    AtRead("definition.parameters.IsPipe", kAll & ~(kSteelno | kSteeluk), Q::Code, "the pipe flag", kKeyCode),
    AtRead("definition.parameters.LoadY", kAll & ~(kSteeluk | kWoodpol), Q::Code, "a load type", kKeyCode),
    AtRead("definition.parameters.LoadZ", kSteelno, Q::Code, "a load type", kKeyCode),
    AtRead("definition.parameters.LoadLevel", kSteelru | kSteelno | kWoodfr | kWoodpol, Q::Code, "a load level",
           kKeyCode),
    AtRead("definition.parameters.Excenticity", kSteeljp, Q::Code, "an eccentric connection", kKeyCode),
    AtRead("definition.parameters.Thermique", kSteelno | kSteeluk, Q::Code, "a welded or hot-finished member",
           kKeyCode),
    AtRead("definition.parameters.CoeffNoY", kSteelru, Q::Code, "a moment-diagram code", kKeyCode),
    AtRead("definition.parameters.CoeffNoZ", kSteelru, Q::Code, "a moment-diagram code", kKeyCode),
    AtRead("definition.parameters.CurveY", kSteeluk, Q::Code, "a strut curve", kKeyCode),
    AtRead("definition.parameters.CurveZ", kSteeluk, Q::Code, "a strut curve", kKeyCode),
    AtRead("definition.parameters.TypCoefmLT", kSteeluk, Q::Code, "a moment case", kKeyCode),
    AtRead("definition.parameters.TypCoefmY", kSteeluk, Q::Code, "a moment case", kKeyCode),
    AtRead("definition.parameters.TypCoefmZ", kSteeluk, Q::Code, "a moment case", kKeyCode),
    AtRead("definition.parameters.TimbClass", kTimberCodes, Q::Code, "a service class", kKeyCode),
    AtRead("definition.parameters.ComposeY", kTimberCodes, Q::Code, "a built-up member", kKeyCode),
    AtRead("definition.parameters.ComposeZ", kTimberCodes, Q::Code, "a built-up member", kKeyCode),
    AtRead("definition.parameters.FourrTypeY", kTimberCodes, Q::Code, "a connection kind", kKeyCode),
    AtRead("definition.parameters.FourrTypeZ", kTimberCodes, Q::Code, "a connection kind", kKeyCode),
    AtRead("definition.parameters.LEffectY", kTimberCodes, Q::Code, "a fastener", kKeyCode),
    AtRead("definition.parameters.LEffectZ", kTimberCodes, Q::Code, "a fastener", kKeyCode),
    AtRead("definition.parameters.Fire_side1", kTimberCodes, Q::Code, "a protected side", kKeyCode),
    AtRead("definition.parameters.Fire_side2", kTimberCodes, Q::Code, "a protected side", kKeyCode),
    AtRead("definition.parameters.Fire_side3", kTimberCodes, Q::Code, "a protected side", kKeyCode),
    AtRead("definition.parameters.Fire_side4", kTimberCodes, Q::Code, "a protected side", kKeyCode),
    AtRead("definition.parameters.MoisFull", kTimberCodes, Q::Code, "a closed gap", kKeyCode),
    AtRead("definition.parameters.Fire_method", kTimberCodes, Q::Code, "a fire method", kKeyCode),
    AtRead("definition.parameters.Fire_carbon", kTimberCodes, Q::Code, "rounded corners", kKeyCode),
    AtRead("definition.parameters.Fire_speed", kTimberCodes, Q::Code, "the charring rate's source", kKeyCode),
    AtRead("definition.parameters.DoVerify", kTimberCodes, Q::Code, "the tapered-beam check", kKeyCode),
    AtRead("definition.parameters.CurveType", kTimberCodes, Q::Code, "a kind of tapered beam", kKeyCode),
    AtRead("definition.parameters.IsDrectSolid", kEc5Codes, Q::Code, "a two-part section acting as one", kKeyCode),
    AtRead("definition.parameters.BetaNoY", kEc5Codes, Q::Code, "a key without a value", "takes no value"),
    AtRead("definition.parameters.BetaNoZ", kEc5Codes, Q::Code, "a key without a value", "takes no value"),

    // The detailed checks of the timber modules.
    AtRead("detailedChecks.*.case", kTimberCodes, Q::Code, "a notch's case", kKeyCode),
    AtRead("detailedChecks.*.cutType", kWoodpol, Q::Code, "a notch's side", kKeyCode),
    AtRead("detailedChecks.*.positionMode", kTimberCodes, Q::Code, "how places are given", kKeyCode),
    AtRead("detailedChecks.*.shape", kWoodfr, Q::Code, "an opening's shape", kKeyCode),
    AtRead("detailedChecks.*.arrangement", kWoodfr, Q::Code, "a bearing's arrangement", kKeyCode),
    AtRead("detailedChecks.*.twoSided", kWoodfr, Q::Code, "a bearing on both faces", kKeyCode),
    AtRead("detailedChecks.*.type", kWoodpol, Q::Code, "an apex's beam", kKeyCode),
    AtRead("detailedChecks.*.positions[*]", kTimberCodes, Q::Position, "a place of an opening",
           "a place along the member, in m or as a fraction of it by positionMode: the module holds it within"),
    AtRead("detailedChecks.*.positions", kTimberCodes, Q::Position, "a place of an opening",
           "a place along the member, in m or as a fraction of it by positionMode: the module holds it within"),
    Free("detailedChecks.*.F", kTimberCodes, Q::Force, "N", "a load on a bearing", "a load: any value"),
    Free("detailedChecks.*.Mapd", kWoodpol, Q::Moment, "N·m", "a moment at the apex", "a moment: any value"),
    Spanned("detailedChecks.*.a", kWoodfr, kEither, Q::Length, "m", "a length along any member", kAlongMember,
            kAlongMemberWhy, "at the member's end"),
    Spanned("detailedChecks.*.a", kPlaceAboveZero, kEither, Q::Length, "m", "a length along any member",
            kAlongMember, kAlongMemberWhy),
    Spanned("detailedChecks.*.as", kWoodfr, kEither, Q::Length, "m", "a length along any member", kAlongMember,
            kAlongMemberWhy, "at the member's end"),
    Spanned("detailedChecks.*.l", kTimberCodes, kEither, Q::Length, "m", "a length along any member", kAlongMember,
            kAlongMemberWhy),
    Spanned("detailedChecks.*.l1", kWoodfr, kEither, Q::Length, "m", "a length along any member", kAlongMember,
            kAlongMemberWhy, "none"),
    Spanned("detailedChecks.*.l1", kPlaceAboveZero, kEither, Q::Length, "m", "a length along any member",
            kAlongMember, kAlongMemberWhy),
    Spanned("detailedChecks.*.ls", kWoodfr, kEither, Q::Length, "m", "a length along any member", kAlongMember,
            kAlongMemberWhy),
    Spanned("detailedChecks.*.x", kWoodfr, kEither, Q::Length, "m", "a length along any member", kAlongMember,
            kAlongMemberWhy, "over the support, with an inclined cut"),
    Spanned("detailedChecks.*.x", kPlaceAboveZero, kEither, Q::Length, "m", "a length along any member",
            kAlongMember, kAlongMemberWhy),
    Spanned("detailedChecks.*.slopeLength", kTimberCodes, kEither, Q::Length, "m", "a length along any member",
            kAlongMember, kAlongMemberWhy, "no slope"),
    Spanned("detailedChecks.*.endDistance", kWoodfr, kEither, Q::Length, "m", "a length along any member",
            kAlongMember, kAlongMemberWhy, "none"),
    Spanned("detailedChecks.*.he", kTimberCodes, kEither, Q::Length, "m", "a size across any timber section",
            kAcrossSection, kAcrossSectionWhy),
    Spanned("detailedChecks.*.sizes[*]", kTimberCodes, kEither, Q::Length, "m", "a size across any timber section",
            kAcrossSection, kAcrossSectionWhy),
    Spanned("detailedChecks.*.sizes", kTimberCodes, kEither, Q::Length, "m", "a size across any timber section",
            kAcrossSection, kAcrossSectionWhy),
    Spanned("detailedChecks.*.heights[*]", kWoodfr, kEither, Q::Length, "m", "a size across any timber section",
            kAcrossSection, kAcrossSectionWhy),
    Spanned("detailedChecks.*.heights", kWoodfr, kEither, Q::Length, "m", "a size across any timber section",
            kAcrossSection, kAcrossSectionWhy),
    Spanned("detailedChecks.*.alpha", kWoodpol, kEither, Q::Angle, "°", "the apex angle of any beam",
            {1.0, 30.0, 0.5, 90.0}, "roofs of glulam beams pitch by 1 to 30° (the module refuses 90° or more)",
            "none: a curved beam"),
    Spanned("detailedChecks.*.rin", kWoodpol, kEither, Q::Length, "m", "the inner radius of any beam", kInnerRadius,
            kInnerRadiusWhy, "none: a double-tapered beam"),
    Spanned("detailedChecks.*.hap", kWoodpol, kEither, Q::Length, "m", "the apex depth of any beam", kApexDepth,
            kApexDepthWhy),
    Spanned("detailedChecks.*.t", kWoodpol, kEither, Q::Length, "m", "the lamination thickness of any beam",
            kLaminationThickness, kLaminationWhy, "none: a double-tapered beam"),
    Spanned("detailedChecks.*.volumeRatio", kWoodpol, kEither, Q::Fraction, "", "the stressed volume of any apex",
            {0.005, 3200.0, 0.005, 0.0},
            "V/V0 from the smallest apex zone (40 x 50 mm, 0.005 at least) to 32 m³ (3200), beyond any beam's; "
            "held besides to the least apex zone its beam's geometry gives"),
};

}  // namespace

std::span<const FieldRow> KeyRows() { return kKeyRows; }

}  // namespace codecheck::rows
