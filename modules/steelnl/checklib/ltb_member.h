// What the lateral-buckling routines read of the member as a whole: its first section, material
// and point, the moment resistance about y there, and the span loads.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

struct LtbMember {
    const NLIB_Section* Section;
    const NLIB_Material* Material;
    int16_t Point;  // 1-based
};

// The member's section, material and point (LocatePoint of point 0; point 1 when it has no point
// record); false when the member has no section or material.
bool LocateLtbMember(const NLIB_Model& model, LtbMember* member);

// Mu,y: BendingResistances about y at the member's point.
float LtbMomentResistance(const NLIB_Context* context, const NLIB_Model& model, const LtbMember& member);

// The span loads of the moment diagram: q = EquivalentLoad1 (N/mm), F = EquivalentLoad2 (N).
inline float SpanUniformLoad(const NLIB_Model& model) { return model.Member.EquivalentLoad1; }
inline float SpanPointLoad(const NLIB_Model& model) { return model.Member.EquivalentLoad2; }

}  // namespace nenlib
