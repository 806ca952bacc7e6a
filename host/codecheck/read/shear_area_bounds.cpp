#include "host/codecheck/read/shear_area_bounds.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// The largest η of the welded form (EN 1993-1-5, steels up to S460).
constexpr double kMostEta = 1.2;

// What the web and what the flanges carry at most, with the three forms along the web.
struct ShearBounds {
    double depthWeb;   // h·tw
    double rolled;     // A − Σ b·tf + (tw + 2r)·Σ tf/2
    double welded;     // η·hw·tw
    double alongWeb;   // the largest of the three
    double alongFlanges;  // A − hw·tw
};

std::optional<ShearBounds> BoundsOf(const SectionView& view)
{
    const auto& v = view.values;
    for (std::size_t needed : {kArea, kH, kB, kTw, kTf})
        if (!Usable(v[needed])) return std::nullopt;
    double flangeArea = v[kB] * v[kTf];
    double flangeThickness = v[kTf];
    if (view.flanges == 2 || (Usable(v[kB2]) && Usable(v[kTf2]))) {
        const double b2 = ValueOr(view, kB2, v[kB]);
        const double tf2 = ValueOr(view, kTf2, v[kTf]);
        flangeArea += b2 * tf2;
        flangeThickness += tf2;
    }
    const double hw = v[kH] - flangeThickness;
    // Flanges deeper than the section are the plate bounds' to refuse.
    if (!(hw > 0.0)) return std::nullopt;
    const double r = ValueOr(view, kR, 0.0);
    ShearBounds bounds{};
    bounds.depthWeb = v[kH] * v[kTw];
    bounds.rolled = v[kArea] - flangeArea + (v[kTw] + 2.0 * r) * flangeThickness / 2.0;
    bounds.welded = kMostEta * hw * v[kTw];
    bounds.alongWeb = std::max({bounds.depthWeb, bounds.rolled, bounds.welded});
    bounds.alongFlanges = v[kArea] - hw * v[kTw];
    if (!std::isfinite(bounds.alongWeb) || !std::isfinite(bounds.alongFlanges)) return std::nullopt;
    return bounds;
}

// The relations broken, each with its bound: "no I or tee has a shear area along its web ...".
std::string BrokenText(const SectionView& view, const ShearBounds& bounds)
{
    std::string text;
    if (AboveBound(view, kAvz, bounds.alongWeb))
        text = platform::text::Format(
            "no I or tee has a shear area along its web (Avz, of Vz) above %g m², the largest of h·tw = %g m², "
            "A − Σ b·tf + (tw + 2r)·Σ tf/2 = %g m² (the area less the flanges beside the web) and 1.2·hw·tw = %g "
            "m² (hw = h − Σ tf, the web between the flanges)",
            bounds.alongWeb, bounds.depthWeb, bounds.rolled, bounds.welded);
    if (AboveBound(view, kAvy, bounds.alongFlanges))
        text += platform::text::Format(
            "%s along its flanges (Avy, of Vy) above A − hw·tw = %g m² (the area less the web between the flanges)",
            text.empty() ? "no I or tee has a shear area" : ", nor one", bounds.alongFlanges);
    return text;
}

}  // namespace

void AddShearAreaRefusals(const SectionView& view, std::vector<std::string>& refusals)
{
    if (view.flanges == 0) return;
    const std::optional<ShearBounds> bounds = BoundsOf(view);
    if (!bounds) return;
    const std::string broken = BrokenText(view, *bounds);
    if (broken.empty()) return;
    const std::vector<std::size_t> areas = GivenOf(view, {kAvy, kAvz});
    std::vector<std::size_t> named{kArea, kH, kB, kTw, kTf};
    for (std::size_t taken : GivenOf(view, {kB2, kTf2, kR})) named.push_back(taken);
    const std::string swapped =
        EachWithinTheOthers(view, kAvy, bounds->alongFlanges, kAvz, bounds->alongWeb)
            ? "Avy and Avz look swapped: Avz is the web's, of Vz, and Avy the flanges', of Vy; "
            : "the file takes m²; ";
    refusals.push_back(platform::text::Format("%s cannot belong with %s: %s; %s--trust-units checks it as written",
                                              ValuesText(view, areas).c_str(), ValuesText(view, named).c_str(),
                                              broken.c_str(), swapped.c_str()));
}

}  // namespace codecheck
