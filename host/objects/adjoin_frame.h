// The frame around one member as the reference host models it for buckling from adjoining
// members: in the plane of each buckling axis, the member's end nodes with their releases and
// supports, and the members adjoining each end as chains of elements walked from the node
// outwards. Values are SI (m, N/m², m⁴); angles in radians.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/com/types.h"

namespace host {

inline constexpr LONG kSupportDirections = 3;  // 1 and 2 the plane directions, 3 the rotation

// One element of an adjoining member: from the previous far point (first: the node) to its own.
struct AdjoinElementValues {
    double x = 0.0;  // far point in the plane
    double y = 0.0;
    double modulus = 0.0;
    double inertia = 0.0;  // about the buckling axis
    LONG chainEnd = 0;     // 1: the member ends at this far point
    LONG auxCode = 0;
    LONG startRelease = 0;  // 1: hinged
    LONG endRelease = 0;
    LONG endFixity = 0;  // 2: fixed far end
    std::array<LONG, kSupportDirections> support{};  // nonzero: restrained at the far point
};

using AdjoinChainValues = std::vector<AdjoinElementValues>;

// One end node of the member and what adjoins it there.
struct AdjoinNodeValues {
    double x = 0.0;
    double y = 0.0;
    LONG release = 0;  // 1: the member is hinged at this end
    LONG support = 0;  // 0 none, 1 pinned, 2 fixed
    std::vector<AdjoinChainValues> members;
};

// The member in the plane of one buckling axis.
struct AdjoinPlaneValues {
    LONG aligned = 1;    // the section's principal axes lie along the plane's axes
    double angle = 0.0;  // between them when they do not
    LONG spans = 1;      // spans of the frame in the plane
    AdjoinNodeValues start;
    AdjoinNodeValues end;
};

// The planes the host models, by its axis code: 1 about y, 2 about z.
struct AdjoinFrameValues {
    std::map<LONG, AdjoinPlaneValues> planes;
};

}  // namespace host
