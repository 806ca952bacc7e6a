// The member's section, material and point as the stability checks read them (point 0).
#pragma once

#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// The records of point 0; the point record also lies within the geometry's PointCount.
using MemberSection = LocatedPoint;

MemberSection LocateMemberSection(const NLIB_Section* sections, const NLIB_Material* materials,
                                  const NLIB_Geometry& geometry);

inline MemberSection LocateMemberSection(const NLIB_Model& model)
{
    return LocateMemberSection(model.Sections, model.Materials, model.Geometry);
}

}  // namespace nenlib
