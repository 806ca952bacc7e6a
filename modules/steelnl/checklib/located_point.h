// The records of one calculation point (section, material, point record) as LocatePointSegment
// finds them, and the force record of a point.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// A part that cannot be found is null; without a point record index is -1 and number 0.
struct LocatedPoint {
    const NLIB_Section* section = nullptr;
    const NLIB_Material* material = nullptr;
    const NLIB_Point* point = nullptr;
    int16_t index = -1;  // 0-based
    int16_t number = 0;  // 1-based
};

// The records of 1-based point `point`; point 0 stands for the member (see LocatePointSegment).
// Each index is checked against the length of its array.
LocatedPoint LocatePoint(const NLIB_Section* sections, const NLIB_Material* materials, const NLIB_Geometry* geometry,
                         int16_t point);

inline LocatedPoint LocatePoint(const NLIB_Model& model, int16_t point)
{
    return LocatePoint(model.Sections, model.Materials, &model.Geometry, point);
}

// The force record of a 1-based point number; a record of zeros for a number without one.
const NLIB_PointForces& PointForcesOf(const NLIB_MemberData* member, int16_t point);

inline const NLIB_PointForces& PointForcesOf(const NLIB_Model& model, int16_t point)
{
    return PointForcesOf(&model.Member, point);
}

// The force record of a header entry (EndPointA, SpanPointY, ...).
inline const NLIB_PointForces& HeaderForces(const NLIB_Model& model, HeaderEntry entry)
{
    return PointForcesOf(model, model.Header[entry]);
}

}  // namespace nenlib
