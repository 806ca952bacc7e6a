/*
 * Gathers what the combined resistance formulas need at one point and holds the small formulas
 * they share. The gathering routine locates the point first and stops if that fails, then fills
 * one record with the forces and the axial, bending and shear resistances.
 */
#include "modules/steelnl/checklib/resistance_point.h"

#include <algorithm>

#include "modules/steelnl/checklib/moment_diagram_loads.h"
#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/section_properties.h"

namespace nenlib {

bool LocateResistancePoint(const NLIB_Section* sections, const NLIB_Material* materials,
                           const NLIB_Geometry* geometry, int16_t point, ResistancePoint* located)
{
    *located = LocatePoint(sections, materials, geometry, point);
    // A missing material is accepted here; a missing section or point clears the whole record, so
    // callers never see a half-filled one.
    if (located->section && located->point) return true;
    *located = ResistancePoint{};
    return false;
}

bool HasRolledShapeRules(int16_t type)
{
    return SectionHasProperty(type, kPropTwoFlangesOneWeb) == 1 && SectionHasProperty(type, kPropDoublySymmetric) == 1;
}

float RolledShearArea(const NLIB_Section& s) { return s.Area - 2.0f * s.B * s.T2 + (s.T1 + 2.0f * s.R1) * s.T2; }

float WebRatioOf(float area, float width, float thickness)
{
    constexpr float kWebRatioCap = 0.5f;
    // Area 100 with two flanges of 10 by 2 gives (100 - 40) / 100 = 0.6, which is capped to 0.5.
    return std::min(kWebRatioCap, area > 0.0f ? (area - 2.0f * width * thickness) / area : 0.0f);
}

float WebShearReduction(float shear, float plasticShear, float limit)
{
    const float excess = std::min(limit, 2.0f * GuardedRatio(shear, plasticShear) - 1.0f);
    // The sign is tested before squaring, since a negative excess would otherwise become a
    // reduction. A shear ratio of 0.75 gives an excess of 0.5 and a reduction of 0.25, if the
    // limit allows.
    return excess > 0.0f ? excess * excess : 0.0f;
}

bool GatherPointResistances(const NLIB_Context* context, const NLIB_Section* sections,
                            const NLIB_Material* materials, const NLIB_Geometry* geometry,
                            const NLIB_MemberData* member, int16_t point, PointResistances* resistances)
{
    PointResistances& r = *resistances;
    r = PointResistances{};
    if (!LocateResistancePoint(sections, materials, geometry, point, &r.at)) return false;
    r.forces = PointForcesOf(member, r.at.number);
    r.axial = AxialResistance(context, sections, materials, geometry, point);
    BendingResistances(context, sections, materials, geometry, point, r.moment);
    // Set before the shear call, which receives this field by address; in the opposite order its
    // result would be overwritten.
    r.shearArea = RolledShearArea(*r.at.section);
    float elastic[2];
    ShearResistances(context, sections, materials, geometry, point, elastic, r.plasticShear, &r.shearArea);
    return true;
}

}  // namespace nenlib
