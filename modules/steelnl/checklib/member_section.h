// The member's first section, material and point as the stability checks read them, the forces
// of the header's special points, and the guarded ratio of a demand over a resistance.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// The section, material and point that LocatePointSegment gives for point 0; a part that cannot
// be found is null, and pointNo (1-based) is 0 then.
struct MemberSection {
    const NLIB_Section* section = nullptr;
    const NLIB_Material* material = nullptr;
    const NLIB_Point* point = nullptr;
    int16_t pointNo = 0;
};

MemberSection LocateMemberSection(const NLIB_Section* sections, const NLIB_Material* materials,
                                  const NLIB_Geometry& geometry);

inline MemberSection LocateMemberSection(const NLIB_Model& model)
{
    return LocateMemberSection(model.Sections, model.Materials, model.Geometry);
}

// The force record of a 1-based point number; a record of zeros for a number without one.
const NLIB_PointForces& PointForcesOf(const NLIB_Model& model, int16_t point);

// The force record of a header entry (EndPointA, SpanPointY, ...).
inline const NLIB_PointForces& HeaderForces(const NLIB_Model& model, HeaderEntry entry)
{
    return PointForcesOf(model, model.Header[entry]);
}

// The ratio that a check stores when it cannot be evaluated although there is a demand: it
// fails, never passes.
inline constexpr float kUnevaluableRatio = 999.0f;

// |demand| / resistance: 0 without demand, kUnevaluableRatio when the resistance is not above
// 1e-12 or the quotient is not finite.
float DemandRatio(float demand, float resistance);

}  // namespace nenlib
