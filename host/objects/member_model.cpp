#include "host/objects/member_model.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {
// Segment ends are file values; a point on a support belongs to the first segment that ends there.
constexpr double kEndTolerance = 1e-9;

const SegmentValues& WholeMember()
{
    static const SegmentValues whole{};
    return whole;
}
}  // namespace

const SegmentValues* FindSegment(const MemberModel& model, LONG subject, double x)
{
    auto found = model.subjects.find(subject);
    if (found == model.subjects.end() || found->second.empty()) return &WholeMember();
    if (x < 0.0) x = 0.0;
    for (const SegmentValues& segment : found->second)
        if (x >= segment.from - kEndTolerance && x <= segment.to + kEndTolerance) return &segment;
    return nullptr;
}

StreamValues ValuesToSend(const DefinitionParameter& parameter)
{
    if (parameter.typed) return *parameter.typed;
    if (parameter.whole) return {{*parameter.whole}, {parameter.value}};
    return {{}, {parameter.value}};
}

double PlaceOfPoint(const MemberModel& model, std::size_t index)
{
    if (index >= model.points.size()) return 0.0;
    const double given = model.points[index].position;
    if (given >= 0.0) return given;
    const std::size_t count = model.points.size();
    return count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0.0;
}

LONG ItemNineOf(const MemberModel& model)
{
    auto given = model.pointInfo.find(9);
    return given != model.pointInfo.end() ? given->second : model.itemNumber;
}

std::optional<double> ShearForceAt(const MemberModel& model, double x)
{
    // A place within the zero tolerance of a point is at the point.
    constexpr double kSamePlace = 1e-12;
    std::vector<std::pair<double, double>> along;
    along.reserve(model.points.size());
    for (std::size_t i = 0; i < model.points.size(); ++i)
        along.emplace_back(PlaceOfPoint(model, i), model.points[i].forces.shearZ);
    std::stable_sort(along.begin(), along.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Beyond the points no shear force is known: none is made up there.
    if (along.empty() || x < along.front().first - kSamePlace || x > along.back().first + kSamePlace)
        return std::nullopt;
    if (x <= along.front().first) return along.front().second;
    for (std::size_t i = 1; i < along.size(); ++i) {
        const auto& [x0, v0] = along[i - 1];
        const auto& [x1, v1] = along[i];
        if (x <= x1) return x1 - x0 > 0.0 ? v0 + (v1 - v0) * (x - x0) / (x1 - x0) : v1;
    }
    return along.back().second;
}

double ValueAtPoint(const std::vector<double>& along, LONG point, LONG count)
{
    if (along.empty()) return 0.0;
    if (along.size() == 1 || count <= 1) return along.front();
    const double place = static_cast<double>(point - 1) / static_cast<double>(count - 1);
    const double at = place * static_cast<double>(along.size() - 1);
    const std::size_t below = std::min(static_cast<std::size_t>(at), along.size() - 2);
    const double fraction = at - static_cast<double>(below);
    return along[below] + (along[below + 1] - along[below]) * fraction;
}

}  // namespace host
