// Sizes within a section: an open section's torsion constant within its plates' Σ b·t³/3, its
// area within four times h·b, every plate size within the diagonal of its extreme fibres; and, by
// their values, the families whose smallest real sections typed in cm lie beyond what their
// largest reach in m: solid bars, flats and round tubes of steel.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

// Of an open section of plates b × t: It = Σ b·t³/3 ≤ t²·Σ b·t/3 = A·t²/3, t its thickest plate;
// its row's room for the fillets of rolled sections and an angle's root (an L 20 x 20 x 3 and an
// IPE 80 come within 5 % of A·t²/3, an L 100 x 10 within 15 %, a tee of HE 260 A 16 % beyond).
bool CheckOpenTorsion(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const auto& v = view.values;
    // Every open section has a flange (an angle's leg): without it the thickest plate is not known.
    if (!Usable(v[kIt]) || !Usable(v[kArea]) || !Usable(v[kTf])) return false;
    std::size_t thickest = kNone;
    for (std::size_t plate : {kTw, kTf, kT12, kTf2})
        if (Usable(v[plate]) && (thickest == kNone || v[plate] > v[thickest])) thickest = plate;
    const double plates = v[kArea] * v[thickest] * v[thickest] / 3.0;
    if (!std::isfinite(plates) || v[kIt] <= plates * (1.0 + row.margin)) return false;
    if (breaches)
        breaches->push_back({Format("%s cannot belong with %s: no open section of plates (an I, a tee, a channel, an "
                                    "angle) has a torsion constant above A·%s²/3 = %g m⁴ (Σ b·t³/3 of its plates) "
                                    "with %s room for fillets and roots",
                                    ValueText(view, kIt).c_str(), ValuesText(view, {kArea, thickest}).c_str(),
                                    view.names[thickest], plates, RoomText(row.margin).c_str()),
                             "the file takes m⁴; "});
    return true;
}

// No section a module checks has more than four pieces (the angles of a laced column), each within
// the rectangle of its depth and width: its area is at most four times h·b.
constexpr double kMostPieces = 4.0;

bool CheckAreaOfPieces(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const auto& v = view.values;
    if (!Usable(v[kH]) || !Usable(v[kB]) || !Usable(v[kArea])) return false;
    const double most = kMostPieces * v[kH] * v[kB];
    if (v[kArea] <= most * (1.0 + row.margin)) return false;
    if (breaches)
        breaches->push_back({Format("%s cannot belong with %s: no cross-section has an area above 4·%s·%s = %g m², "
                                    "four pieces each within the rectangle of its depth and width",
                                    ValuesText(view, {kH, kB}).c_str(), ValueText(view, kArea).c_str(),
                                    view.names[kH], view.names[kB], most)});
    return true;
}

// A plate this many times beyond the diagonal is a unit slip, the smallest of which (cm for m) is
// 100; one less far beyond is not named a slip.
constexpr double kPlateSlipExcess = 10.0;

std::string PlateGuess(double value, std::size_t quantity, double most, SectionMaterial material)
{
    if (value <= most * kPlateSlipExcess) return "the file takes m; ";
    const RealSpan span = RealSpanOf(quantity, material);
    const double high = span.largest > 0.0 ? std::min(most, span.largest) : most;
    return UnitGuess(value, PowerOfMetre(quantity), span.smallest, high);
}

// Every length within the section lies within the rectangle of its extreme fibres, so no plate
// size is longer than its diagonal.
bool CheckDiagonal(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const auto& v = view.values;
    for (std::size_t distance : {kY1, kY2, kZ1, kZ2})
        if (!Usable(v[distance])) return false;
    const double diagonal = std::hypot(v[kY1] + v[kY2], v[kZ1] + v[kZ2]);
    if (!std::isfinite(diagonal)) return false;
    const double most = diagonal * (1.0 + row.margin);
    bool broken = false;
    for (std::size_t plate : kPlateSizes) {
        if (!Usable(v[plate]) || v[plate] <= most) continue;
        broken = true;
        if (!breaches) break;
        const char* const* n = view.names;
        breaches->push_back({Format("%s cannot belong with %s: no cross-section has a size within it above the "
                                    "diagonal of the rectangle of its extreme fibres √((%s + %s)² + (%s + %s)²) = %g m",
                                    ValueText(view, plate).c_str(), ValuesText(view, {kY1, kY2, kZ1, kZ2}).c_str(),
                                    n[kY1], n[kY2], n[kZ1], n[kZ2], diagonal),
                             PlateGuess(v[plate], plate, most, in.material)});
    }
    return broken;
}

// A solid bar fills at least a round bar's π/4 = 0.785 of the rectangle of its extents, less the
// rounding room; no open or hollow section comes near (HD 400 x 1299 fills 0.58). The largest
// solid bars are a round bar of 600 mm (0.283 m²) and a square of 500 mm; a round bar of 6 mm,
// 2.83e-5 m², only orders the units a refusal names. A solid bar 3 times as wide as thick is a
// flat, up to 0.15 m thick (a plate hanger); tubes have walls up to 0.15 m (offshore cans).
constexpr double kSolidFill = 0.75;
constexpr double kLargestSolidArea = 0.3;
constexpr double kSmallestSolidArea = 2.5e-5;
constexpr double kFlatAspect = 3.0;
constexpr double kThickestFlat = 0.15;
constexpr double kThickestTubeWall = 0.15;
constexpr double kThinnestPlate = 0.001;

// An extent of the section: the sum of its fibre distances across an axis, else its h or b.
struct Extent {
    std::size_t first;
    std::size_t second;
    double value;
};

std::optional<Extent> ExtentOf(const SectionView& view, std::size_t distance1, std::size_t distance2, std::size_t plate)
{
    const auto& v = view.values;
    if (Usable(v[distance1]) && Usable(v[distance2]) && std::isfinite(v[distance1] + v[distance2]))
        return Extent{distance1, distance2, v[distance1] + v[distance2]};
    if (Usable(v[plate])) return Extent{plate, kNone, v[plate]};
    return std::nullopt;
}

std::string ExtentName(const SectionView& view, const Extent& extent)
{
    if (extent.second == kNone) return view.names[extent.first];
    return std::string("(") + view.names[extent.first] + " + " + view.names[extent.second] + ")";
}

// The section across y and across z, and how much of that rectangle its area fills; none but for
// a section that fills it as a solid bar does.
struct Outline {
    Extent depth;
    Extent width;
    double fill;
};

std::optional<Outline> SolidOutlineOf(const SectionView& view)
{
    const std::optional<Extent> depth = ExtentOf(view, kZ1, kZ2, kH);
    const std::optional<Extent> width = ExtentOf(view, kY1, kY2, kB);
    if (!depth || !width || !Usable(view.values[kArea])) return std::nullopt;
    const Outline outline{*depth, *width, view.values[kArea] / (depth->value * width->value)};
    // A fill beyond the rectangle is refused as a proportion the section cannot have.
    if (!(outline.fill >= kSolidFill && outline.fill <= kRoundingRoom)) return std::nullopt;
    return outline;
}

std::string FillText(const SectionView& view, const Outline& outline)
{
    return Format("it fills %.0f %% of its extents %s·%s = %g m²", outline.fill * 100.0,
                  ExtentName(view, outline.depth).c_str(), ExtentName(view, outline.width).c_str(),
                  outline.depth.value * outline.width.value);
}

bool CheckSolidArea(const RelationInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const std::optional<Outline> outline = SolidOutlineOf(in.view);
    const double area = in.view.values[kArea];
    if (!outline || area <= kLargestSolidArea) return false;
    const int digits = DigitsApart(area, kLargestSolidArea);
    if (breaches)
        breaches->push_back({Format("%s is above the area of any solid steel bar (%s m² at most): %s, as only a solid "
                                    "bar does",
                                    ValueText(in.view, kArea, digits).c_str(),
                                    WithDigits(kLargestSolidArea, digits).c_str(), FillText(in.view, *outline).c_str()),
                             UnitGuess(area, 2, kSmallestSolidArea, kLargestSolidArea)});
    return true;
}

bool CheckFlat(const RelationInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const std::optional<Outline> outline = SolidOutlineOf(in.view);
    if (!outline) return false;
    const bool deep = outline->depth.value >= outline->width.value;
    const Extent& thickness = deep ? outline->width : outline->depth;
    const Extent& breadth = deep ? outline->depth : outline->width;
    if (breadth.value < kFlatAspect * thickness.value || thickness.value <= kThickestFlat) return false;
    const int digits = DigitsApart(thickness.value, kThickestFlat);
    if (breaches)
        breaches->push_back({Format("%s is above the thickness of any steel flat (%s m at most): %s and is %.3g times "
                                    "as wide as thick, as only a flat is",
                                    SumText(in.view, thickness.first, thickness.second, thickness.value, digits)
                                        .c_str(),
                                    WithDigits(kThickestFlat, digits).c_str(), FillText(in.view, *outline).c_str(),
                                    breadth.value / thickness.value),
                             UnitGuess(thickness.value, 1, kThinnestPlate, kThickestFlat)});
    return true;
}

// A round tube of diameter h and wall t has A = π (h − t) t.
bool CheckTubeWall(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const auto& v = view.values;
    if (!Usable(v[kArea]) || !Usable(v[kH])) return false;
    for (std::size_t wall : {kTw, kTf}) {
        const double t = v[wall];
        if (!Usable(t) || 2.0 * t >= v[kH] || t <= kThickestTubeWall) continue;
        const double ring = std::numbers::pi * (v[kH] - t) * t;
        if (!(v[kArea] <= ring * (1.0 + row.margin) && ring <= v[kArea] * (1.0 + row.margin))) continue;
        const int digits = DigitsApart(t, kThickestTubeWall);
        if (breaches)
            breaches->push_back({Format("%s is above the wall of any steel tube (%s m at most): %s lies within %s of "
                                        "π·(%s − %s)·%s = %g m², as a round tube's area does",
                                        ValueText(view, wall, digits).c_str(),
                                        WithDigits(kThickestTubeWall, digits).c_str(), ValueText(view, kArea).c_str(),
                                        RoomText(row.margin).c_str(), view.names[kH], view.names[wall],
                                        view.names[wall], ring),
                                 UnitGuess(t, 1, kThinnestPlate, kThickestTubeWall)});
        return true;
    }
    return false;
}

constexpr RelationRow kSizeRelations[] = {
    {"It ≤ A·t²/3, t the thickest plate", kOpenFamilies | Bit(Family::ChannelPair), kOfAny, 1.0,
     "It = Σ b·t³/3 ≤ A·t²/3 of plates b × t; its room for fillets and roots",
     "a tee of HE 260 A: It 1.2·A·t²/3", OwnCheck{CheckOpenTorsion}},
    {"A ≤ 4·h·b", kAllFamilies, kOfAny, kRounding,
     "no section has more than four pieces (a laced column's angles), each within h × b",
     "an I's h·b is 5 to 10 times its area", OwnCheck{CheckAreaOfPieces}},
    {"every plate size ≤ √((ey1 + ey2)² + (ez1 + ez2)²)", kAllFamilies, kOfAny, kRounding,
     "every length within the section lies within the rectangle of its extreme fibres",
     "a square bar's diagonal", OwnCheck{CheckDiagonal}},
    {"A of a solid steel bar ≤ 0.3 m²", kAllFamilies, kOfSteel, 0.0,
     "a section filling 3/4 of its extents is a solid bar, the largest 600 mm round (0.283 m²); the smallest "
     "typed in cm lie above (a 10 mm bar: 0.785 \"m²\")",
     "round bar 600: 0.283 m², 6 % under", OwnCheck{CheckSolidArea}},
    {"a steel flat ≤ 0.15 m thick", kAllFamilies, kOfSteel, 0.0,
     "wide flats are up to 80 mm thick, a plate hanger 150 mm; every flat of 2 mm typed in cm lies above",
     "plate hanger 150 mm thick", OwnCheck{CheckFlat}},
    {"a steel tube's wall ≤ 0.15 m", kAllFamilies, kOfSteel, kRounding,
     "offshore cans have walls up to 120 to 150 mm; every wall of 1.6 mm typed in cm lies above",
     "CHS 2032 × 120", OwnCheck{CheckTubeWall}},
};

}  // namespace

std::span<const RelationRow> SizeRows() { return kSizeRelations; }

}  // namespace codecheck::relation_rows
