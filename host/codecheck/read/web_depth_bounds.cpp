#include "host/codecheck/read/web_depth_bounds.h"

#include <cmath>
#include <optional>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// The web's straight part, h less the flanges and a root radius at each, with the values it is
// taken from as the view names them.
struct StraightWeb {
    double depth = 0.0;
    std::string formula;  // "h − tf − tf2 − 2·r"
    std::vector<std::size_t> named;
};

// The sections whose web depths are held here, by the flanges across the web: an I has two, a tee
// and a pair of angles laid as one one (a box's: box_clear_plates.h).
struct WebbedSection {
    int flanges = 0;
    const char* kind = "";
};

std::optional<WebbedSection> WebbedSectionOf(const SectionView& view)
{
    if (view.flanges == 2) return WebbedSection{2, "I"};
    if (view.flanges == 1) return WebbedSection{1, "tee"};
    if (IsHostPairAsTee(view.shapeIndex)) return WebbedSection{1, "pair of angles laid as a tee"};
    return std::nullopt;
}

std::optional<StraightWeb> StraightWebOf(const SectionView& view, const WebbedSection& section)
{
    const auto& v = view.values;
    if (!Usable(v[kH]) || !Usable(v[kTf])) return std::nullopt;
    const char* const* n = view.names;
    const bool twoFlanges = section.flanges == 2;
    const bool secondPlate = Usable(v[kTf2]) && (twoFlanges || Usable(v[kB2]));
    StraightWeb web{v[kH] - v[kTf], std::string(n[kH]) + " − " + n[kTf], {kH, kTf}};
    if (secondPlate) {
        web.depth -= v[kTf2];
        web.formula += std::string(" − ") + n[kTf2];
        web.named.push_back(kTf2);
    } else if (twoFlanges) {
        web.depth -= v[kTf];
        web.formula = std::string(n[kH]) + " − 2·" + n[kTf];
    }
    if (Usable(v[kR])) {
        web.depth -= (twoFlanges ? 2.0 : 1.0) * v[kR];
        web.formula += std::string(twoFlanges ? " − 2·" : " − ") + n[kR];
        web.named.push_back(kR);
    }
    // Flanges deeper than the section are the plate bounds' to refuse.
    if (!std::isfinite(web.depth) || !(web.depth > 0.0)) return std::nullopt;
    return web;
}

// A web depth slipped by a power of ten, and the unit that slip reads it in.
struct Slip {
    double factor;
    const char* story;
};

constexpr Slip kSlips[] = {
    {10.0, "a depth in cm divided by 1000 as if in mm"},
    {100.0, "a depth in m divided again as if in cm"},
    {1000.0, "a depth in m divided again as if in mm"},
};

// "× 1000 it is 1.2 m, between that and h: a depth in m divided again as if in mm? the file takes
// m; " where a slip brings the value between the bounds, else "the file takes m; ".
std::string SlipGuess(const SectionView& view, double value, double lowest)
{
    const double highest = view.values[kH] * kRoundingRoom;
    for (const Slip& slip : kSlips) {
        const double read = value * slip.factor;
        if (read * kRoundingRoom >= lowest && read <= highest)
            return platform::text::Format("× %g it is %g m, between that and %s: %s? the file takes m; ", slip.factor,
                                          read, view.names[kH], slip.story);
    }
    return "the file takes m; ";
}

}  // namespace

void AddWebDepthRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    const std::optional<WebbedSection> section = WebbedSectionOf(view);
    if (!section || material == SectionMaterial::Timber) return;
    const std::optional<StraightWeb> web = StraightWebOf(view, *section);
    if (!web) return;
    for (std::size_t depth : {kHw, kH4}) {
        const double value = view.values[depth];
        if (*view.names[depth] == '\0' || !Usable(value) || value * kRoundingRoom >= web->depth) continue;
        refusals.push_back(platform::text::Format(
            "%s cannot belong with %s: no steel %s has a web depth below its straight part between the flanges%s, "
            "%s = %g m; %s--trust-units checks it as written",
            ValueText(view, depth).c_str(), ValuesText(view, web->named).c_str(), section->kind,
            Usable(view.values[kR]) ? " and root radii" : "", web->formula.c_str(), web->depth,
            SlipGuess(view, value, web->depth).c_str()));
    }
}

}  // namespace codecheck
