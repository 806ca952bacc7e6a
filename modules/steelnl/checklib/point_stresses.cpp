/*
 * Turns the forces at a point into normal stresses, and reads the buckling values of the member's
 * section. Both routines resolve the point through one shared lookup, which yields a section
 * record and, for the stresses, the 0-based index into the forces. Results start at zero, so a
 * failed lookup leaves zeros instead of old values.
 */
#include "modules/steelnl/checklib/point_stresses.h"

#include <algorithm>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/point_location.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

const NLIB_Section* SectionAt(const NLIB_Section* sections, const NLIB_Geometry* geometry, int16_t point,
                              int16_t* pointIndex)
{
    int16_t sectionIndex = -1;
    LocatePointSegment(geometry, point, &sectionIndex, nullptr, pointIndex);
    // The index is tested against the section count as well as against -1, so a geometry that
    // names a section beyond the array gives null instead of a stray pointer.
    return sectionIndex >= 0 && sectionIndex < CountSectionArray(sections) ? &sections[sectionIndex] : nullptr;
}

// Moment over the moduli of the two fibres; both 0 unless both moduli are above 0.
void BendingStresses(float moment, float w1, float w2, float& s1, float& s2)
{
    const bool defined = w1 > 0.0f && w2 > 0.0f;
    s1 = defined ? moment / w1 : 0.0f;
    // The second fibre lies across the axis, hence the opposite sign: a moment of 10 with moduli 2
    // and 5 gives 5 and -2.
    s2 = defined ? -moment / w2 : 0.0f;
}

}  // namespace

void ComputePointStresses(const NLIB_Context* /*context*/, const NLIB_Section* sections,
                          const NLIB_Material* /*materials*/, const NLIB_Geometry* geometry,
                          const NLIB_MemberData* member, int16_t point, NLIB_PointStresses* stresses)
{
    if (!stresses) return;
    *stresses = NLIB_PointStresses{};
    int16_t index = -1;
    const NLIB_Section* section = SectionAt(sections, geometry, point, &index);
    // The resolved index is used, not point - 1, because point 0 stands for a point that the
    // lookup chooses.
    if (!section || !member || index < 0 || index >= CountForceArray(member->Forces)) return;
    const NLIB_PointForces& f = member->Forces[index];
    NLIB_PointStresses& s = *stresses;
    s.N = section->Area > 0.0f ? f.Fx / section->Area : 0.0f;
    BendingStresses(f.My, section->Props[kPropWelY1], section->Props[kPropWelY2], s.My1, s.My2);
    BendingStresses(f.Mz, section->Props[kPropWelZ1], section->Props[kPropWelZ2], s.Mz1, s.Mz2);
    // Sorting the fibres first makes Corner[0] the lowest and Corner[3] the highest sum. With My 5
    // and -2, Mz 3 and -3 and N 1, the corners are -4, 2, 3 and 9.
    const float yMin = std::min(s.My1, s.My2), yMax = std::max(s.My1, s.My2);
    const float zMin = std::min(s.Mz1, s.Mz2), zMax = std::max(s.Mz1, s.Mz2);
    s.Corner[0] = yMin + zMin + s.N;
    s.Corner[1] = yMin + zMax + s.N;
    s.Corner[2] = yMax + zMin + s.N;
    s.Corner[3] = yMax + zMax + s.N;
}

void BucklingSectionValues(const NLIB_Context* /*context*/, const NLIB_Section* sections,
                           const NLIB_Geometry* geometry, const NLIB_MemberData* member, int16_t axis,
                           float* secondMoment, float* radius, float* length)
{
    float values[3] = {0.0f, 0.0f, 0.0f};
    const NLIB_Section* section = SectionAt(sections, geometry, 0, nullptr);
    if (section && member && (axis == 1 || axis == 2)) {
        const bool angle = section->Type == kTypeAngle1 || section->Type == kTypeAngle2;
        if (angle) {
            // Crossed means that axis 1 reads the z entry and axis 2 the y entry.
            values[0] = section->Props[axis == 1 ? kPropIzCrossed : kPropIyCrossed];
            values[1] = section->Props[axis == 1 ? kPropRadiusZCrossed : kPropRadiusYCrossed];
            values[2] = std::max(member->BucklingLengthY, member->BucklingLengthZ);
        } else {
            // This relies on the property order: the second moments fill the first two slots, y
            // before z, and the z radius directly follows the y radius.
            values[0] = section->Props[axis - 1];
            values[1] = section->Props[kPropRadiusY + axis - 1];
            values[2] = axis == 1 ? member->BucklingLengthY : member->BucklingLengthZ;
        }
    }
    if (secondMoment) *secondMoment = values[0];
    if (radius) *radius = values[1];
    if (length) *length = values[2];
}

}  // namespace nenlib
