// The section's properties as a member file of the COM path gives them, and steelnl's profile:
// each held to what the steel and the timber sections of members span. A section typed wholly in
// mm or cm keeps its proportions (relation_table.h) but not its size: the smallest real
// sections typed in cm lie above the largest in m. The proportions hold what a span cannot (a
// value ÷ 100 of a large section).
#include "host/codecheck/read/field_rows.h"

namespace codecheck::rows {
namespace {

constexpr unsigned kTimber = kTimberMaterial;
constexpr std::string_view kLeftOut = "left out";

// Steel: from a 6 mm round bar, a 10 x 1.5 flat and a CHS 17.2 x 1.8 to the largest rolled column
// (HD 400 x 1299), a welded plate girder 4.5 m deep (1200 x 120 flanges, 30 mm web) and a welded
// box column 2 x 2 m of 100 mm walls. The areas of the smallest angles, tubes and hollow sections
// typed in cm (1.12 to 2.14 "m²") lie above 1 m², no steel section's; smaller bars, flats and
// tubes are held by their family (relation_table.h).
constexpr Span kSteelArea{2.5e-5, 0.8, 0.0, 1.0};
constexpr std::string_view kSteelAreaWhy =
    "a 6 mm round bar has 2.83e-5 m², a welded box column 2 x 2 m of 100 mm walls 0.76 m²; the smallest angle "
    "and hollow sections typed in cm have 1.12 to 2.14 \"m²\", above 1 m²";
constexpr Span kSteelShearArea{1e-5, 0.8, 0.0, 1.0};
constexpr std::string_view kShearAreaWhy = "a shear area is a part of the area (held to it too)";
constexpr Span kSteelSecondMoment{1e-12, 2.0};
constexpr std::string_view kSteelSecondMomentWhy =
    "a 10 x 1.5 flat laid flat has 2.8e-12 m⁴, a welded plate girder 4.5 m deep 1.57 m⁴";
constexpr Span kSteelTorsion{1e-12, 1.0};
constexpr std::string_view kSteelTorsionWhy =
    "a 10 x 1.5 flat has 1.1e-11 m⁴, a welded box column 2 x 2 m of 100 mm walls 0.69 m⁴";
constexpr Span kSteelPlasticModulus{1e-9, 1.0};
constexpr std::string_view kSteelPlasticModulusWhy =
    "a 10 x 1.5 flat laid flat has 5.6e-9 m³, a welded plate girder 4.5 m deep 0.77 m³";
constexpr Span kSteelFibre{5e-4, 5.0, 0.0, 10.0};
constexpr std::string_view kSteelFibreWhy =
    "from half a 1.5 mm flat to the far fibre of a girder 4.5 m deep; beyond 10 m a sum of two is none";
constexpr Span kSteelSize{1e-3, 5.0, 0.0, 10.0};
constexpr std::string_view kSteelSizeWhy = "from the 1.5 mm of a thin flat to a welded girder 4.5 m deep";
constexpr Span kSteelPlate{1e-3, 0.2, 0.0, 0.25};
constexpr std::string_view kSteelPlateWhy =
    "from a 1.5 mm flat or tube wall to welded plates of 0.15 to 0.2 m; the 3 mm legs of the smallest angle "
    "typed in cm are 0.3 \"m\"";
// Rolled root radii reach 30 mm (HE 1000); the outer corner radii of cold-formed hollow sections
// reach 3.6 t above 10 mm of wall, 90 mm at 25 mm (an SHS 300 x 300 x 16 has 48 mm).
constexpr Span kSteelRadius{1e-3, 0.09};
constexpr std::string_view kSteelRadiusWhy =
    "rolled root radii up to 30 mm (HE 1000); cold-formed corners up to 3.6 t, 90 mm at 25 mm walls (SHS 300 x "
    "300 x 16: 48 mm)";

// Timber: from a 19 x 38 batten to a glulam beam 3 m deep and 0.3 m wide and block-glued beams of
// halls and bridges (480 x 2400 and 600 x 2000: 1.15 and 1.2 m²; 600 x 3000 1.8 m²); a 38 x 63 stud
// typed in cm has 23.9 "m²", above 5 m².
constexpr Span kTimberArea{5e-4, 1.8, 0.0, 5.0};
constexpr std::string_view kTimberAreaWhy =
    "a 19 x 38 batten has 7.2e-4 m², block-glued glulam 600 x 2000 1.2 m² (600 x 3000: 1.8 m²); a 38 x 63 stud "
    "typed in cm has 23.9 \"m²\", above 5 m²";
constexpr Span kTimberShearArea{2e-4, 1.8, 0.0, 5.0};
constexpr Span kTimberSecondMoment{1e-8, 2.0};
constexpr std::string_view kTimberSecondMomentWhy =
    "a 19 x 38 batten has 2.2e-8 m⁴ about its weak axis, a glulam beam 3000 x 300 0.68 m⁴ and block-glued "
    "beams twice as wide 1.35 m⁴";
constexpr Span kTimberPlasticModulus{1e-6, 2.0};
constexpr std::string_view kTimberPlasticModulusWhy =
    "a 19 x 38 batten has 3.4e-6 m³ about its weak axis, a glulam beam 3000 x 300 0.68 m³";
constexpr Span kTimberFibre{8e-3, 1.5, 0.0, 10.0};
constexpr std::string_view kTimberFibreWhy =
    "from half a 19 mm batten to half a glulam beam 3 m deep; beyond 10 m a sum of two is none";
constexpr Span kTimberSize{0.016, 3.0, 0.0, 10.0};
constexpr std::string_view kTimberSizeWhy = "from a 19 mm batten to a glulam beam 3 m deep";
constexpr Span kTimberPart{1e-3, 3.0, 0.0, 10.0};
constexpr std::string_view kTimberPartWhy =
    "a part of a timber section (a web of an I-joist, the gap between two pieces) lies within its depth";

// One property of steel and of timber.
#define SECTION_ROWS(name, quantity, unit, what, steelSpan, steelWhy, timberSpan, timberWhy)                 \
    Spanned("section.properties." name, kCom, kSteel, quantity, unit, what, steelSpan, steelWhy, kLeftOut), \
        Spanned("section.properties." name, kCom, kTimber, quantity, unit, what, timberSpan, timberWhy, kLeftOut)

constexpr FieldRow kSectionRows[] = {
    SECTION_ROWS("A", Q::Area, "m²", "the area of any %s section", kSteelArea, kSteelAreaWhy, kTimberArea,
                 kTimberAreaWhy),
    SECTION_ROWS("Avy", Q::Area, "m²", "the shear area of any %s section", kSteelShearArea, kShearAreaWhy,
                 kTimberShearArea, kShearAreaWhy),
    SECTION_ROWS("Avz", Q::Area, "m²", "the shear area of any %s section", kSteelShearArea, kShearAreaWhy,
                 kTimberShearArea, kShearAreaWhy),
    SECTION_ROWS("Iy", Q::SecondMoment, "m⁴", "the second moment of any %s section", kSteelSecondMoment,
                 kSteelSecondMomentWhy, kTimberSecondMoment, kTimberSecondMomentWhy),
    SECTION_ROWS("Iz", Q::SecondMoment, "m⁴", "the second moment of any %s section", kSteelSecondMoment,
                 kSteelSecondMomentWhy, kTimberSecondMoment, kTimberSecondMomentWhy),
    SECTION_ROWS("It", Q::SecondMoment, "m⁴", "the torsion constant of any %s section", kSteelTorsion,
                 kSteelTorsionWhy, kTimberSecondMoment, kTimberSecondMomentWhy),
    SECTION_ROWS("Wply", Q::Modulus, "m³", "the plastic modulus of any %s section", kSteelPlasticModulus,
                 kSteelPlasticModulusWhy, kTimberPlasticModulus, kTimberPlasticModulusWhy),
    SECTION_ROWS("Wplz", Q::Modulus, "m³", "the plastic modulus of any %s section", kSteelPlasticModulus,
                 kSteelPlasticModulusWhy, kTimberPlasticModulus, kTimberPlasticModulusWhy),
    SECTION_ROWS("ey1", Q::Length, "m", "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy,
                 kTimberFibre, kTimberFibreWhy),
    SECTION_ROWS("ey2", Q::Length, "m", "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy,
                 kTimberFibre, kTimberFibreWhy),
    SECTION_ROWS("ez1", Q::Length, "m", "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy,
                 kTimberFibre, kTimberFibreWhy),
    SECTION_ROWS("ez2", Q::Length, "m", "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy,
                 kTimberFibre, kTimberFibreWhy),
    SECTION_ROWS("h", Q::Length, "m", "the depth of any %s section", kSteelSize, kSteelSizeWhy, kTimberSize,
                 kTimberSizeWhy),
    SECTION_ROWS("b", Q::Length, "m", "the width of any %s section", kSteelSize, kSteelSizeWhy, kTimberSize,
                 kTimberSizeWhy),
    // Depths and widths of a section's plates and pieces: a web's (hw, h4), the second flange's
    // (b2), a piece's or a stiffener's (b6, b8, b9, b14).
    SECTION_ROWS("hw", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("h4", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("b2", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("b6", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("b8", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("b9", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("b14", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("tw", Q::Length, "m", "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy,
                 kTimberPart, kTimberPartWhy),
    SECTION_ROWS("tf", Q::Length, "m", "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy,
                 kTimberPart, kTimberPartWhy),
    SECTION_ROWS("t12", Q::Length, "m", "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy,
                 kTimberPart, kTimberPartWhy),
    SECTION_ROWS("tf2", Q::Length, "m", "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy,
                 kTimberPart, kTimberPartWhy),
    SECTION_ROWS("r", Q::Length, "m", "the root or corner radius of any %s section", kSteelRadius, kSteelRadiusWhy,
                 kTimberPart, kTimberPartWhy),
    // The host's codes without a name that the modules read: the gaps of a pair (32, 33) and the
    // plates of a section of four plates (34 to 39).
    SECTION_ROWS("32", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("33", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("34", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("35", Q::Length, "m", "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS("36", Q::Length, "m", "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy,
                 kTimberPart, kTimberPartWhy),
    SECTION_ROWS("37", Q::Length, "m", "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy,
                 kTimberPart, kTimberPartWhy),
    SECTION_ROWS("38", Q::Length, "m", "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy,
                 kTimberPart, kTimberPartWhy),
    SECTION_ROWS("39", Q::Length, "m", "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy,
                 kTimberPart, kTimberPartWhy),
    Unread("section.properties.*", kCom, Q::Length, "a section property the host gives no meaning",
           "no module reads a host code but 1 to 14, 16 to 27 and 32 to 39"),
    AtRead("section.shapeIndex", kCom, Q::Code, "the host's shape index",
           "a code: a shape outside the host's range is not supported by the module"),
    AtRead("section.kind", kCom, Q::Code, "constant or variable section", "a code of the host"),

    // steelnl's profile, in m: steel.
    Spanned("profile.area", kSteelnl, kSteel, Q::Area, "m²", "the area of any %s section", kSteelArea, kSteelAreaWhy, kLeftOut),
    Spanned("profile.Iy", kSteelnl, kSteel, Q::SecondMoment, "m⁴", "the second moment of any %s section",
            kSteelSecondMoment, kSteelSecondMomentWhy, kLeftOut),
    Spanned("profile.Iz", kSteelnl, kSteel, Q::SecondMoment, "m⁴", "the second moment of any %s section",
            kSteelSecondMoment, kSteelSecondMomentWhy, kLeftOut),
    Spanned("profile.It", kSteelnl, kSteel, Q::SecondMoment, "m⁴", "the torsion constant of any %s section",
            kSteelTorsion, kSteelTorsionWhy, kLeftOut),
    Spanned("profile.wplY", kSteelnl, kSteel, Q::Modulus, "m³", "the plastic modulus of any %s section",
            kSteelPlasticModulus, kSteelPlasticModulusWhy, kLeftOut),
    Spanned("profile.wplZ", kSteelnl, kSteel, Q::Modulus, "m³", "the plastic modulus of any %s section",
            kSteelPlasticModulus, kSteelPlasticModulusWhy, kLeftOut),
    Spanned("profile.fibreY1", kSteelnl, kSteel, Q::Length, "m", "the fibre distance of any %s section", kSteelFibre,
            kSteelFibreWhy, kLeftOut),
    Spanned("profile.fibreY2", kSteelnl, kSteel, Q::Length, "m", "the fibre distance of any %s section", kSteelFibre,
            kSteelFibreWhy, kLeftOut),
    Spanned("profile.fibreZ1", kSteelnl, kSteel, Q::Length, "m", "the fibre distance of any %s section", kSteelFibre,
            kSteelFibreWhy, kLeftOut),
    Spanned("profile.fibreZ2", kSteelnl, kSteel, Q::Length, "m", "the fibre distance of any %s section", kSteelFibre,
            kSteelFibreWhy, kLeftOut),
    Spanned("profile.depth", kSteelnl, kSteel, Q::Length, "m", "the depth of any %s section", kSteelSize,
            kSteelSizeWhy, kLeftOut),
    Spanned("profile.webDepth", kSteelnl, kSteel, Q::Length, "m", "a plate size of any %s section", kSteelSize,
            kSteelSizeWhy, kLeftOut),
    Spanned("profile.width", kSteelnl, kSteel, Q::Length, "m", "the width of any %s section", kSteelSize,
            kSteelSizeWhy, kLeftOut),
    Spanned("profile.width2", kSteelnl, kSteel, Q::Length, "m", "a plate size of any %s section", kSteelSize,
            kSteelSizeWhy, kLeftOut),
    Spanned("profile.webThickness", kSteelnl, kSteel, Q::Length, "m", "the plate thickness of any %s section",
            kSteelPlate, kSteelPlateWhy, kLeftOut),
    Spanned("profile.flangeThickness", kSteelnl, kSteel, Q::Length, "m", "the plate thickness of any %s section",
            kSteelPlate, kSteelPlateWhy, kLeftOut),
    Spanned("profile.flangeThickness2", kSteelnl, kSteel, Q::Length, "m", "the plate thickness of any %s section",
            kSteelPlate, kSteelPlateWhy, kLeftOut),
    Spanned("profile.radius", kSteelnl, kSteel, Q::Length, "m", "the root or corner radius of any %s section",
            kSteelRadius, kSteelRadiusWhy, kLeftOut),
    Spanned("profile.radius2", kSteelnl, kSteel, Q::Length, "m", "the root or corner radius of any %s section",
            kSteelRadius, kSteelRadiusWhy, kLeftOut),
    Spanned("profile.unitWeight", kSteelnl, kSteel, Q::UnitWeight, "kN/m³", "the unit weight of any %s", {75.0, 80.0},
            "steel weighs 77 (stainless) to 78.5 kN/m³; in N/m³ it is 1000 times more", kLeftOut),
    AtRead("profile.shapeCode", kSteelnl, Q::Code, "the host's shape code",
           "a code: one the module has no section type for is not checked"),
};

#undef SECTION_ROWS

}  // namespace

std::span<const FieldRow> SectionRows() { return kSectionRows; }

}  // namespace codecheck::rows
