/*
 * Gathers what the lateral-buckling check needs of the member as a whole, then its moment
 * resistance.
 */
#include "modules/steelnl/checklib/ltb_member.h"

#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {

bool LocateLtbMember(const NLIB_Model& model, LtbMember* member)
{
    const LocatedPoint located = LocatePoint(model, 0);
    // On failure the caller's record is left untouched.
    if (!located.section || !located.material) return false;
    member->Section = located.section;
    member->Material = located.material;
    // Falls back to point 1, so the resistance is asked for a valid 1-based number.
    member->Point = located.number > 0 ? located.number : 1;
    return true;
}

float LtbMomentResistance(const NLIB_Context* context, const NLIB_Model& model, const LtbMember& member)
{
    float moment[2] = {0.0f, 0.0f};
    BendingResistances(context, model.Sections, model.Materials, &model.Geometry, member.Point, moment);
    // Only the resistance about y matters here.
    return moment[0];
}

}  // namespace nenlib
