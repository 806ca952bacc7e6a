// The section's properties as a member file of the COM path gives them, and steelnl's profile:
// each held to what the steel and the timber sections of members span. A section typed wholly in
// mm or cm keeps its proportions (relation_table.h) but not its size: the smallest real
// sections typed in cm lie above the largest in m. The proportions hold what a span cannot (a
// value ÷ 100 of a large section).
#include "host/codecheck/read/field_rows.h"
#include "host/codecheck/read/section_quantities.h"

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

// A quantity's row of the section, its field, quantity and unit its row's of section_quantities.h.
constexpr FieldRow QuantityRowOf(std::string_view field, unsigned codes, unsigned materials, SectionQuantity quantity,
                                 std::string_view what, Span span, std::string_view reason)
{
    constexpr Quantity kByPower[] = {Q::Length, Q::Length, Q::Area, Q::Modulus, Q::SecondMoment};
    constexpr std::string_view kUnits[] = {"", "m", "m²", "m³", "m⁴"};
    const int power = kQuantities[quantity].power;
    return Spanned(field, codes, materials, kByPower[power], kUnits[power], what, span, reason, kLeftOut);
}

// Of steelnl's profile, in m: steel.
constexpr FieldRow ProfileRow(SectionQuantity quantity, std::string_view what, Span span, std::string_view reason)
{
    return QuantityRowOf(kQuantities[quantity].profile, kSteelnl, kSteel, quantity, what, span, reason);
}

// One property of steel and of timber.
#define SECTION_ROWS(quantity, what, steelSpan, steelWhy, timberSpan, timberWhy)                             \
    QuantityRowOf(kQuantities[quantity].property, kCom, kSteel, quantity, what, steelSpan, steelWhy),     \
        QuantityRowOf(kQuantities[quantity].property, kCom, kTimber, quantity, what, timberSpan, timberWhy)

constexpr FieldRow kSectionRows[] = {
    SECTION_ROWS(kArea, "the area of any %s section", kSteelArea, kSteelAreaWhy, kTimberArea, kTimberAreaWhy),
    SECTION_ROWS(kAvy, "the shear area of any %s section", kSteelShearArea, kShearAreaWhy, kTimberShearArea,
                 kShearAreaWhy),
    SECTION_ROWS(kAvz, "the shear area of any %s section", kSteelShearArea, kShearAreaWhy, kTimberShearArea,
                 kShearAreaWhy),
    SECTION_ROWS(kIy, "the second moment of any %s section", kSteelSecondMoment, kSteelSecondMomentWhy,
                 kTimberSecondMoment, kTimberSecondMomentWhy),
    SECTION_ROWS(kIz, "the second moment of any %s section", kSteelSecondMoment, kSteelSecondMomentWhy,
                 kTimberSecondMoment, kTimberSecondMomentWhy),
    SECTION_ROWS(kIt, "the torsion constant of any %s section", kSteelTorsion, kSteelTorsionWhy, kTimberSecondMoment,
                 kTimberSecondMomentWhy),
    SECTION_ROWS(kWply, "the plastic modulus of any %s section", kSteelPlasticModulus, kSteelPlasticModulusWhy,
                 kTimberPlasticModulus, kTimberPlasticModulusWhy),
    SECTION_ROWS(kWplz, "the plastic modulus of any %s section", kSteelPlasticModulus, kSteelPlasticModulusWhy,
                 kTimberPlasticModulus, kTimberPlasticModulusWhy),
    SECTION_ROWS(kY1, "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy, kTimberFibre,
                 kTimberFibreWhy),
    SECTION_ROWS(kY2, "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy, kTimberFibre,
                 kTimberFibreWhy),
    SECTION_ROWS(kZ1, "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy, kTimberFibre,
                 kTimberFibreWhy),
    SECTION_ROWS(kZ2, "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy, kTimberFibre,
                 kTimberFibreWhy),
    SECTION_ROWS(kH, "the depth of any %s section", kSteelSize, kSteelSizeWhy, kTimberSize, kTimberSizeWhy),
    SECTION_ROWS(kB, "the width of any %s section", kSteelSize, kSteelSizeWhy, kTimberSize, kTimberSizeWhy),
    // Depths and widths of a section's plates and pieces: a web's (hw, h4), the second flange's
    // (b2), a piece's or a stiffener's (b6, b8, b9, b14).
    SECTION_ROWS(kHw, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kH4, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kB2, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kB6, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kB8, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kB9, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kB14, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kTw, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS(kTf, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS(kT12, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS(kTf2, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS(kR, "the root or corner radius of any %s section", kSteelRadius, kSteelRadiusWhy, kTimberPart,
                 kTimberPartWhy),
    // The host's codes without a name that the modules read: the gaps of a pair (32, 33) and the
    // plates of a section of four plates (34 to 39).
    SECTION_ROWS(kP32, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kP33, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kP34, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kP35, "a plate size of any %s section", kSteelSize, kSteelSizeWhy, kTimberPart, kTimberPartWhy),
    SECTION_ROWS(kP36, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS(kP37, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS(kP38, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy, kTimberPart,
                 kTimberPartWhy),
    SECTION_ROWS(kP39, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy, kTimberPart,
                 kTimberPartWhy),
    Unread("section.properties.*", kCom, Q::Length, "a section property the host gives no meaning",
           "no module reads a host code but 1 to 14, 16 to 27 and 32 to 39"),
    AtRead("section.shapeIndex", kCom, Q::Code, "the host's shape index",
           "a code: a shape outside the host's range is not supported by the module"),
    AtRead("section.kind", kCom, Q::Code, "constant or variable section", "a code of the host"),

    // steelnl's profile, in m: steel.
    ProfileRow(kArea, "the area of any %s section", kSteelArea, kSteelAreaWhy),
    ProfileRow(kIy, "the second moment of any %s section", kSteelSecondMoment, kSteelSecondMomentWhy),
    ProfileRow(kIz, "the second moment of any %s section", kSteelSecondMoment, kSteelSecondMomentWhy),
    ProfileRow(kIt, "the torsion constant of any %s section", kSteelTorsion, kSteelTorsionWhy),
    ProfileRow(kWply, "the plastic modulus of any %s section", kSteelPlasticModulus, kSteelPlasticModulusWhy),
    ProfileRow(kWplz, "the plastic modulus of any %s section", kSteelPlasticModulus, kSteelPlasticModulusWhy),
    ProfileRow(kZ1, "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy),
    ProfileRow(kZ2, "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy),
    ProfileRow(kY1, "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy),
    ProfileRow(kY2, "the fibre distance of any %s section", kSteelFibre, kSteelFibreWhy),
    ProfileRow(kH, "the depth of any %s section", kSteelSize, kSteelSizeWhy),
    ProfileRow(kHw, "a plate size of any %s section", kSteelSize, kSteelSizeWhy),
    ProfileRow(kB, "the width of any %s section", kSteelSize, kSteelSizeWhy),
    ProfileRow(kB2, "a plate size of any %s section", kSteelSize, kSteelSizeWhy),
    ProfileRow(kTw, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy),
    ProfileRow(kTf, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy),
    ProfileRow(kTf2, "the plate thickness of any %s section", kSteelPlate, kSteelPlateWhy),
    ProfileRow(kR, "the root or corner radius of any %s section", kSteelRadius, kSteelRadiusWhy),
    ProfileRow(kR2, "the root or corner radius of any %s section", kSteelRadius, kSteelRadiusWhy),
    Spanned("profile.unitWeight", kSteelnl, kSteel, Q::UnitWeight, "kN/m³", "the unit weight of any %s", {75.0, 80.0},
            "steel weighs 77 (stainless) to 78.5 kN/m³; in N/m³ it is 1000 times more", kLeftOut),
    AtRead("profile.shapeCode", kSteelnl, Q::Code, "the host's shape code",
           "a code: one the module has no section type for is not checked"),
};

#undef SECTION_ROWS

}  // namespace

std::span<const FieldRow> SectionRows() { return kSectionRows; }

}  // namespace codecheck::rows
