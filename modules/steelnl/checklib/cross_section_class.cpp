/*
 * Rates how far a cross-section can be stressed before its plates buckle locally, 1 being the
 * stockiest class and 4 the most slender. ClassifyCrossSection prepares the points of the range,
 * gathers forces, stresses, dominant axis and threshold moments of the first one in a
 * PlateLoading, and copies the resulting plate values back to the whole range. Between these steps
 * the decision narrows: shapes with a fixed class leave first, then sections without compression,
 * and the rest go to the plate rules of their shape. PlateValues is passed by reference along that
 * path to collect alpha, psi and kSigma.
 */
#include "modules/steelnl/checklib/cross_section_class.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/plate_classes.h"
#include "modules/steelnl/checklib/point_stresses.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

// A yield strength at or below this ends the classification with -1, before epsilon or any limit
// is based on it.
constexpr float kSmallestFy = 0.000001f;
constexpr float kNoCompression = -0.001f;  // N/mm²: a corner stress at or above it is not compressed
constexpr float kModulusPresent = 0.001f;
constexpr float kAxialPresent = 50.0f;     // N

// Rolled shapes that are class 1 whatever their forces, up to a grade class.
struct ClassOneShape {
    int16_t type;
    // Inclusive: a grade class equal to this one still qualifies.
    int16_t highestGradeClass;
};
constexpr ClassOneShape kClassOneShapes[] = {
    {3, 2},  // "HEA" up to grade 275
    {4, 3},  // "HEB"
    {5, 3},  // "HEM"
};

bool ClassOneByShape(int16_t type, int16_t gradeClass)
{
    return std::any_of(std::begin(kClassOneShapes), std::end(kClassOneShapes), [&](const ClassOneShape& shape) {
        // Grade class 0, used when the material index is invalid, never matches, so such a section
        // goes through the stress and plate rules.
        return shape.type == type && gradeClass >= 1 && gradeClass <= shape.highestGradeClass;
    });
}

// Axis 2 when bending about z gives the larger stress, else axis 1.
int16_t DominantAxis(const NLIB_Section& section, const NLIB_PointForces& forces)
{
    const float wy = section.Props[kPropWelY1];
    const float wz = section.Props[kPropWelZ1];
    // Compares My / wy with Mz / wz: 60e6 / 600e3 = 100 against 15e6 / 100e3 = 150 selects axis 2.
    // A tie, or a modulus too small to divide by, leaves axis 1.
    if (wy > kModulusPresent && wz > kModulusPresent && std::fabs(forces.Mz) / wz > std::fabs(forces.My) / wy) return 2;
    return 1;
}

// I and H shapes, channels and boxes: the worst of web, internal plate and outstands (0 where a
// shape has no such plate or its web is not classified).
int16_t FlangedClass(const PlateLoading& loading, PlateValues& values)
{
    const int16_t type = loading.section->Type;
    int16_t web = 0;
    int16_t internal = 0;
    int16_t outstand = 0;
    if (type == kTypeBox) {
        // A box has no outstands to rate, so its class comes from these two plates whatever the
        // axis.
        web = WebClass(loading, values);
        internal = InternalPlateClass(loading);
    } else if (type == kTypeChannel) {
        // Bent about z a channel's web is an internal plate between its flanges.
        if (loading.axis == 1) web = WebClass(loading, values);
        else internal = InternalPlateClass(loading);
        outstand = OutstandClass(loading, values);
    } else {
        // Bent mainly about z, an I shape's web matters only under compression with that bending.
        const bool compressedAndBentZ =
            loading.forces.Fx < -kAxialPresent && std::fabs(loading.forces.Mz) > loading.activeMoment[1];
        // activeMoment[1] is the threshold about z. With axis 2 and Fx = -40 N the web is skipped,
        // since the force does not pass the 50 N limit.
        if (loading.axis == 1 || compressedAndBentZ) web = WebClass(loading, values);
        outstand = OutstandClass(loading, values);
    }
    // The higher number is the more slender plate, so the 0 of a skipped plate never governs.
    return std::max({web, internal, outstand});
}

int16_t ClassOfShape(const PlateLoading& loading, PlateValues& values)
{
    const int16_t type = loading.section->Type;
    // Tested before the switch, because the property covers several type numbers that would
    // otherwise fall to the default.
    if (SectionHasProperty(type, kPropTwoFlangesOneWeb) == 1 || type == kTypeChannel || type == kTypeBox) {
        return FlangedClass(loading, values);
    }
    switch (type) {
    case kTypeAngle1:
    case kTypeAngle2:
    case kTypeTee1:
    case kTypeTee2:
        return LegsClass(loading, values);
    case kTypeTube:
        return TubeClass(loading);
    case kTypeFlatBar:
        return FlatBarClass(loading, values);
    case kTypeRoundBar:
        return 1;
    default:
        // A shape without plate rules gets class 3, which LateralMomentResistance, for one, treats
        // as elastic.
        return 3;
    }
}

int16_t ClassOfLoading(const PlateLoading& loading, int16_t gradeClass, PlateValues& values)
{
    const int16_t type = loading.section->Type;
    // Comes before the stress test, so these shapes stay class 1 even when fully compressed.
    if (ClassOneByShape(type, gradeClass)) return 1;
    const float* c = loading.stresses.Corner;
    // Compression is negative, so the smallest corner stress decides: -0.0005 counts as
    // uncompressed, -0.5 leads to the plate rules.
    if (*std::min_element(c, c + 4) >= kNoCompression) {
        // Angles do not get class 1 even when no corner is compressed.
        return type == kTypeAngle1 || type == kTypeAngle2 ? 3 : 1;
    }
    return ClassOfShape(loading, values);
}

}  // namespace

int16_t ClassFromLimits(float ratio, float limit1, float limit2, float limit3)
{
    // Limits are inclusive and must ascend: a ratio of 10 against 9, 10 and 14 gives 2. A NaN
    // ratio fails each comparison and ends in class 4.
    if (ratio <= limit1) return 1;
    if (ratio <= limit2) return 2;
    if (ratio <= limit3) return 3;
    return 4;
}

// Gives 1 at fy = 235 and about 0.81 at 355, so stronger steel gets tighter limits; a strength
// that is not positive gives 0.
float SteelEpsilon(float fy) { return fy > 0.0f ? std::sqrt(235.0f / fy) : 0.0f; }

float PlateBucklingFactor(float psi)
{
    if (psi < -0.999999f) return 0.85f;
    if (psi >= -0.000001f && psi <= 0.000001f) return 0.57f;
    if (psi >= 0.999999f) return 0.43f;
    // The curve meets the fixed values at psi = -1, 0 and 1, so there is no jump between branches;
    // psi = 0.5 gives 0.57 - 0.105 + 0.0175 = 0.4825.
    return 0.57f - 0.21f * psi + 0.07f * psi * psi;
}

int16_t ClassifyCrossSection(const NLIB_Context* context, const int16_t /*header*/[kHeaderCount],
                             const NLIB_Section* sections, const NLIB_Section* /*initialSections*/,
                             const NLIB_Material* materials, int16_t sectionIndex, int16_t materialIndex,
                             NLIB_Geometry* geometry, const NLIB_MemberData* member, int16_t point)
{
    if (!geometry || sectionIndex < 0 || sectionIndex >= CountSectionArray(sections)) return -1;
    const int count = StoredPointCount(*geometry);
    if (point < 0 || point > count || count <= 0) return -1;
    // Point 3 gives first = last = 2, while point 0 spans the whole array with its first entry as
    // the one classified.
    const int first = point > 0 ? point - 1 : 0;
    const int last = point > 0 ? point - 1 : count - 1;
    for (int i = first; i <= last; ++i) {
        NLIB_Point& p = geometry->Points[i];
        // Old plate values are cleared before the fy test, so a -1 return does not leave those of
        // the failing point behind.
        p.Alpha = p.Psi = p.KSigma = 0.0f;
        if (p.Fy <= kSmallestFy) return -1;
        p.Epsilon = SteelEpsilon(p.Fy);
    }

    PlateLoading loading{};
    loading.section = &sections[sectionIndex];
    // Without member data, or with fewer force entries than points, the forces stay zero.
    if (member && first < CountForceArray(member->Forces)) loading.forces = member->Forces[first];
    loading.fy = geometry->Points[first].Fy;
    // Relies on the loop above having just stored Epsilon.
    loading.epsilon = geometry->Points[first].Epsilon;
    loading.axis = DominantAxis(*loading.section, loading.forces);
    ComputePointStresses(context, sections, materials, geometry, member, static_cast<int16_t>(first + 1),
                         &loading.stresses);
    const bool hasMaterial = materialIndex >= 0 && materialIndex < CountMaterialArray(materials);
    const int16_t gradeClass = hasMaterial ? materials[materialIndex].GradeClass : 0;
    const NLIB_Material* material = hasMaterial ? &materials[materialIndex] : nullptr;
    for (int axis = 1; axis <= 2; ++axis)
        loading.activeMoment[axis - 1] = ActiveMomentOn(loading.section, material, axis);

    PlateValues values;
    const int16_t sectionClass = ClassOfLoading(loading, gradeClass, values);
    // Every point of the range receives the plate values of the first, not values from its own
    // forces.
    for (int i = first; i <= last; ++i) {
        NLIB_Point& p = geometry->Points[i];
        p.Alpha = values.alpha;
        p.Psi = values.psi;
        p.KSigma = values.kSigma;
    }
    return sectionClass;
}

}  // namespace nenlib
