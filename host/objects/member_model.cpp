#include "host/objects/member_model.h"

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

}  // namespace host
