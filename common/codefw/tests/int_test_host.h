// Host data objects over a member model for the tests of the host data access.
#pragma once

#include <memory>

#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"

namespace inttest {

inline host::SegmentValues Segment(double from, double to, double factor = 0.0)
{
    host::SegmentValues segment;
    segment.from = from;
    segment.to = to;
    segment.factor = factor;
    return segment;
}

// One point at x on a member; its host objects over model.
inline host::MemberHostObjects HostOver(std::shared_ptr<host::MemberModel> model)
{
    return host::CreateMemberHostObjects(std::move(model));
}

inline std::shared_ptr<host::MemberModel> OnePointAt(double x)
{
    auto model = std::make_shared<host::MemberModel>();
    model->points.resize(1);
    model->points[0].position = x;
    return model;
}

}  // namespace inttest
