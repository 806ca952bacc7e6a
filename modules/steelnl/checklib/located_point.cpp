/*
 * Turns a point number into pointers to its records. LocatePointSegment supplies the indices and
 * each is tested separately, so a missing section still leaves the material and point usable.
 */
#include "modules/steelnl/checklib/located_point.h"

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/point_location.h"

namespace nenlib {
namespace {

constexpr NLIB_PointForces kNoForces{};

bool Within(int16_t index, int count) { return index >= 0 && index < count; }

}  // namespace

LocatedPoint LocatePoint(const NLIB_Section* sections, const NLIB_Material* materials, const NLIB_Geometry* geometry,
                         int16_t point)
{
    LocatedPoint located;
    if (!geometry) return located;
    // An index left at -1 fails Within, so its record stays null.
    int16_t sectionIndex = -1, materialIndex = -1, pointIndex = -1;
    LocatePointSegment(geometry, point, &sectionIndex, &materialIndex, &pointIndex);
    if (Within(sectionIndex, CountSectionArray(sections))) located.section = &sections[sectionIndex];
    if (Within(materialIndex, CountMaterialArray(materials))) located.material = &materials[materialIndex];
    if (Within(pointIndex, CountPointArray(geometry->Points))) {
        located.point = &geometry->Points[pointIndex];
        located.index = pointIndex;
        located.number = static_cast<int16_t>(pointIndex + 1);
    }
    return located;
}

// Returns a reference into Forces or to the shared zero record, so callers need no null test but
// must not outlive the member's array.
const NLIB_PointForces& PointForcesOf(const NLIB_MemberData* member, int16_t point)
{
    if (!member || point < 1 || point > CountForceArray(member->Forces)) return kNoForces;
    return member->Forces[point - 1];
}

}  // namespace nenlib
