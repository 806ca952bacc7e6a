#include "host/codecheck/read/cruciform_plates.h"

#include <array>
#include <cmath>

#include "platform/text/text.h"

namespace codecheck {
namespace {

constexpr LONG kCruciformShape = 51;

// A sum of plates across the cruciform, each plate so many times; kNone after the last.
struct PlateSum {
    std::array<std::size_t, 3> plates;
    std::array<double, 3> times;
    const char* what;
    const char* formula;
};

constexpr PlateSum kPlateSums[] = {
    {{kP32, kP37, kNone}, {1.0, 2.0, 0.0}, "the H's depth", "32 + 2·37"},
    {{kP34, kP36, kP39}, {2.0, 1.0, 2.0}, "the tees' span", "2·34 + 36 + 2·39"},
};

struct Extent {
    std::size_t first;
    std::size_t second;
    const char* formula;
};

constexpr Extent kExtents[] = {{kY1, kY2, "ey1 + ey2"}, {kZ1, kZ2, "ez1 + ez2"}};

void AddPlateSumRefusal(const SectionView& view, const PlateSum& sum, std::vector<std::string>& refusals)
{
    const auto& v = view.values;
    std::vector<std::size_t> named;
    double across = 0.0;
    for (std::size_t i = 0; i < sum.plates.size() && sum.plates[i] != kNone; ++i) {
        if (!Usable(v[sum.plates[i]])) return;
        named.push_back(sum.plates[i]);
        across += sum.times[i] * v[sum.plates[i]];
    }
    if (!std::isfinite(across)) return;
    std::string extents;
    for (const Extent& extent : kExtents) {
        if (!Usable(v[extent.first]) || !Usable(v[extent.second])) continue;
        const double size = v[extent.first] + v[extent.second];
        if (!std::isfinite(size) || AgreeWithinRounding(across, size)) return;
        named.push_back(extent.first);
        named.push_back(extent.second);
        extents += platform::text::Format("%s%s = %g m", extents.empty() ? "" : " or ", extent.formula, size);
    }
    if (extents.empty()) return;  // no extent to hold it to
    refusals.push_back(platform::text::Format(
        "%s: no steel cruciform (an H and two tees) has %s %s = %g m other than one of its extents within 5 %%, "
        "%s; the file takes m; --trust-units checks it as written",
        ValuesText(view, named).c_str(), sum.what, sum.formula, across, extents.c_str()));
}

}  // namespace

void AddCruciformPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (view.shapeIndex != kCruciformShape || material == SectionMaterial::Timber) return;
    for (const PlateSum& sum : kPlateSums) AddPlateSumRefusal(view, sum, refusals);
}

}  // namespace codecheck
