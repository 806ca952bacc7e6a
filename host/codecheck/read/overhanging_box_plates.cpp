#include "host/codecheck/read/overhanging_box_plates.h"

#include <cmath>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// b6 + 2·b8 (b6 alone where b8 is not given) and the span it lies in.
struct FlangeParts {
    double sum;
    double least;  // 0 where b8 is not given
    double most;
};

FlangeParts PartsOf(const SectionView& view)
{
    const auto& v = view.values;
    if (!Usable(v[kB8])) return {v[kB6], 0.0, v[kB]};
    const double t12 = ValueOr(view, kT12, v[kTw]);
    return {v[kB6] + 2.0 * v[kB8], v[kB] - v[kTw] - t12, v[kB]};
}

std::string PartsText(const SectionView& view)
{
    const char* const* n = view.names;
    if (!Usable(view.values[kB8])) return n[kB6];
    return platform::text::Format("%s + 2·%s", n[kB6], n[kB8]);
}

std::string LeastText(const SectionView& view)
{
    const char* const* n = view.names;
    const char* t12 = Usable(view.values[kT12]) ? n[kT12] : n[kTw];
    return platform::text::Format("%s − %s − %s", n[kB], n[kTw], t12);
}

}  // namespace

void AddOverhangingBoxRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (!IsOverhangingBoxShape(view.shapeIndex) || material == SectionMaterial::Timber) return;
    const auto& v = view.values;
    if (!Usable(v[kB6]) || !Usable(v[kB]) || !Usable(v[kTw])) return;
    const FlangeParts parts = PartsOf(view);
    if (!std::isfinite(parts.sum) || !std::isfinite(parts.least)) return;
    const bool above = parts.sum > parts.most * kRoundingRoom;
    const bool below = parts.sum * kRoundingRoom < parts.least;
    if (!above && !below) return;
    const std::vector<std::size_t> values = GivenOf(view, {kB6, kB8});
    std::vector<std::size_t> named{kB};
    if (below) {
        named.push_back(kTw);
        for (std::size_t taken : GivenOf(view, {kT12})) named.push_back(taken);
    }
    const std::string bound = above ? std::string(view.names[kB]) : LeastText(view);
    refusals.push_back(platform::text::Format(
        "%s cannot belong with %s: no box with overhanging flanges has its flange's part between the webs and its "
        "two overhangs, %s = %g m, %s %s = %g m (each to a web's middle, b6 + 2·b8 = b, or clear of the webs, "
        "b − tw − t12); the file takes m; --trust-units checks it as written",
        ValuesText(view, values).c_str(), ValuesText(view, named).c_str(), PartsText(view).c_str(), parts.sum,
        above ? "above" : "below", bound.c_str(), above ? parts.most : parts.least));
}

}  // namespace codecheck
