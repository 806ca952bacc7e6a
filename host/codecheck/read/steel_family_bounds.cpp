#include "host/codecheck/read/steel_family_bounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// A solid bar fills at least a round bar's π/4 = 0.785 of the rectangle of its extents, less the
// rounding room; no open or hollow section comes near (the stockiest rolled column, HD 400 x 1299,
// fills 0.58).
constexpr double kSolidFill = 0.75;
// The largest solid bars of members: a round bar of 600 mm, 0.283 m², and a square of 500 mm.
constexpr double kLargestSolidArea = 0.3;
// A round bar of 6 mm, 2.83e-5 m²: only orders the units a refusal names.
constexpr double kSmallestSolidArea = 2.5e-5;
// A solid bar this many times as wide as thick is a flat: rolled flats and wide flats are up to
// 0.1 m thick, a plate hanger 0.15 m.
constexpr double kFlatAspect = 3.0;
constexpr double kThickestFlat = 0.15;
// Hot-finished tubes have walls up to 65 mm, welded ones and the cans of offshore legs up to
// 0.15 m.
constexpr double kThickestTubeWall = 0.15;
constexpr double kThinnestPlate = 0.001;

// An extent of the section: the sum of its fibre distances across an axis, else its h or b.
struct Extent {
    std::size_t first;
    std::size_t second;
    double value;
};

std::optional<Extent> ExtentOf(const SectionView& view, std::size_t distance1, std::size_t distance2,
                               std::size_t plate)
{
    const auto& v = view.values;
    if (Usable(v[distance1]) && Usable(v[distance2]) && std::isfinite(v[distance1] + v[distance2]))
        return Extent{distance1, distance2, v[distance1] + v[distance2]};
    if (Usable(v[plate])) return Extent{plate, kNone, v[plate]};
    return std::nullopt;
}

// "h", "(ez1 + ez2)".
std::string NameOf(const SectionView& view, const Extent& extent)
{
    if (extent.second == kNone) return view.names[extent.first];
    return std::string("(") + view.names[extent.first] + " + " + view.names[extent.second] + ")";
}

// "section.properties.h = 0.2 m", "section.properties.ez1 = 0.1 m and section.properties.ez2 =
// 0.1 m: ez1 + ez2 = 0.2 m".
std::string ExtentText(const SectionView& view, const Extent& extent)
{
    return SumText(view, extent.first, extent.second, extent.value);
}

// The section across y and across z, and how much of that rectangle its area fills.
struct Outline {
    Extent depth;
    Extent width;
    double fill;
};

std::optional<Outline> OutlineOf(const SectionView& view)
{
    const std::optional<Extent> depth = ExtentOf(view, kZ1, kZ2, kH);
    const std::optional<Extent> width = ExtentOf(view, kY1, kY2, kB);
    if (!depth || !width || !Usable(view.values[kArea])) return std::nullopt;
    return Outline{*depth, *width, view.values[kArea] / (depth->value * width->value)};
}

// "it fills 79 % of its extents h·b = 1 m²".
std::string FillText(const SectionView& view, const Outline& outline)
{
    return platform::text::Format("it fills %.0f %% of its extents %s·%s = %g m²", outline.fill * 100.0,
                                  NameOf(view, outline.depth).c_str(), NameOf(view, outline.width).c_str(),
                                  outline.depth.value * outline.width.value);
}

void AddSolidRefusals(const SectionView& view, const Outline& outline, std::vector<std::string>& refusals)
{
    const double area = view.values[kArea];
    if (area > kLargestSolidArea)
        refusals.push_back(platform::text::Format(
            "%s is above the area of any solid steel bar (%g m² at most): %s, as only a solid bar does; "
            "%s--trust-units checks it as written",
            ValueText(view, kArea).c_str(), kLargestSolidArea, FillText(view, outline).c_str(),
            UnitGuess(area, 2, kSmallestSolidArea, kLargestSolidArea).c_str()));
    const bool deep = outline.depth.value >= outline.width.value;
    const Extent& thickness = deep ? outline.width : outline.depth;
    const Extent& breadth = deep ? outline.depth : outline.width;
    if (breadth.value < kFlatAspect * thickness.value || thickness.value <= kThickestFlat) return;
    refusals.push_back(platform::text::Format(
        "%s is above the thickness of any steel flat (%g m at most): %s and is %.3g times as wide as thick, as "
        "only a flat is; %s--trust-units checks it as written",
        ExtentText(view, thickness).c_str(), kThickestFlat, FillText(view, outline).c_str(),
        breadth.value / thickness.value, UnitGuess(thickness.value, 1, kThinnestPlate, kThickestFlat).c_str()));
}

// A round tube of diameter h and wall t has A = π (h − t) t.
void AddTubeRefusals(const SectionView& view, std::vector<std::string>& refusals)
{
    const auto& v = view.values;
    if (!Usable(v[kArea]) || !Usable(v[kH])) return;
    for (std::size_t wall : {kTw, kTf}) {
        const double t = v[wall];
        if (!Usable(t) || 2.0 * t >= v[kH] || t <= kThickestTubeWall) continue;
        const double ring = std::numbers::pi * (v[kH] - t) * t;
        if (!AgreeWithinRounding(v[kArea], ring)) continue;
        refusals.push_back(platform::text::Format(
            "%s is above the wall of any steel tube (%g m at most): %s lies within 5 %% of π·(%s − %s)·%s = %g m², as "
            "a round tube's area does; %s--trust-units checks it as written",
            ValueText(view, wall).c_str(), kThickestTubeWall, ValueText(view, kArea).c_str(), view.names[kH],
            view.names[wall], view.names[wall], ring, UnitGuess(t, 1, kThinnestPlate, kThickestTubeWall).c_str()));
        return;
    }
}

}  // namespace

void AddSteelFamilyRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (material != SectionMaterial::Steel) return;
    const std::optional<Outline> outline = OutlineOf(view);
    // A fill beyond the rectangle is refused as a proportion the section cannot have.
    if (outline && outline->fill >= kSolidFill && outline->fill <= kRoundingRoom)
        AddSolidRefusals(view, *outline, refusals);
    AddTubeRefusals(view, refusals);
}

}  // namespace codecheck
