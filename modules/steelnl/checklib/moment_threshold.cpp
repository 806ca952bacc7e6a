/*
 * Gives the magnitude from which a bending moment counts, falling back to the fixed size when
 * section, axis or resistance is unusable.
 */
#include "modules/steelnl/checklib/moment_threshold.h"

#include <algorithm>
#include <cmath>

namespace nenlib {
namespace {

constexpr float kNegligibleShare = 0.01f;

}  // namespace

float ActiveMomentOn(const NLIB_Section* section, float fy, int axis)
{
    if (!section || (axis != 1 && axis != 2)) return kActiveMoment;
    const float modulus = section->Props[axis == 1 ? kPropWelY1 : kPropWelZ1];
    const float resistance = modulus * fy;
    if (!std::isfinite(resistance) || !(modulus > 0.0f) || !(fy > 0.0f)) return kActiveMoment;
    // With Wel = 10000 mm³ and fy = 235 the share is 23500 N·mm, below 50000, so it becomes the
    // threshold.
    return std::min(kActiveMoment, kNegligibleShare * resistance);
}

float ActiveMomentOn(const NLIB_Section* section, const NLIB_Material* material, int axis)
{
    return ActiveMomentOn(section, material ? material->Fy : 0.0f, axis);
}

}  // namespace nenlib
