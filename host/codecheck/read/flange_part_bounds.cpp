#include "host/codecheck/read/flange_part_bounds.h"

#include <cmath>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// A plate part of a flange and the flange it lies in: the first flange's b, the second's b2 (b
// where it is not given).
struct FlangePart {
    std::size_t part;
    std::size_t flange;
};

// "× 100 it is 0.1 m: written in cm? " where a power of ten brings the value between its bound
// and its flange's width.
std::string SlipGuess(double value, double lowest, double width)
{
    static constexpr struct {
        double factor;
        const char* unit;
    } kSlips[] = {{100.0, "cm"}, {1000.0, "mm"}};
    for (const auto& slip : kSlips) {
        const double read = value * slip.factor;
        if (read * kRoundingRoom >= lowest && read <= width * kRoundingRoom)
            return platform::text::Format("× %g it is %g m: written in %s? ", slip.factor, read, slip.unit);
    }
    return {};
}

}  // namespace

void AddFlangePartRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (view.flanges != 2 || material == SectionMaterial::Timber) return;
    const auto& v = view.values;
    if (!Usable(v[kTw])) return;
    const bool root = Usable(v[kR]);
    const std::size_t second = Usable(v[kB2]) ? kB2 : kB;
    for (const FlangePart& each : {FlangePart{kB8, kB}, FlangePart{kB9, second}}) {
        const double value = v[each.part];
        if (*view.names[each.part] == '\0' || !Usable(value) || !Usable(v[each.flange])) continue;
        const double lowest = (v[each.flange] - v[kTw] - (root ? 2.0 * v[kR] : 0.0)) / 2.0;
        if (!std::isfinite(lowest) || !(lowest > 0.0) || value * kRoundingRoom >= lowest) continue;
        std::vector<std::size_t> named{each.flange, kTw};
        if (root) named.push_back(kR);
        refusals.push_back(platform::text::Format(
            "%s cannot belong with %s: no steel I has a plate part of a flange below its outstand beyond the "
            "web%s, (%s − %s%s)/2 = %g m; %sthe file takes m; --trust-units checks it as written",
            ValueText(view, each.part).c_str(), ValuesText(view, named).c_str(), root ? " and root radii" : "",
            view.names[each.flange], view.names[kTw], root ? (std::string(" − 2·") + view.names[kR]).c_str() : "",
            lowest, SlipGuess(value, lowest, v[each.flange]).c_str()));
    }
}

}  // namespace codecheck
