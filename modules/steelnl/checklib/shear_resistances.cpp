// The shear resistances by section shape, as areas that the point's shear strength multiplies.
#include <iterator>

#include "modules/steelnl/checklib/point_strengths.h"
#include "modules/steelnl/checklib/resistance_point.h"
#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

// Result of a shape rule, in mm² and not yet multiplied by a strength. The rules fill it by
// position, so the order of the members matters.
struct ShearAreas {
    float elastic[2];  // direction y, direction z
    float plastic[2];
    float shearArea;
    bool hasShearArea;
};

using ShearAreaRule = ShearAreas (*)(const NLIB_Section&);

ShearAreas RolledShapeAreas(const NLIB_Section& s)
{
    // In direction y the two flanges carry the shear, elastically at 2/3 of their area because the
    // peak stress in a rectangle is 1.5 times the mean. B = 100 and T2 = 10 give 1333 elastic and
    // 2000 plastic.
    const float av = RolledShearArea(s);
    return {{4.0f / 3.0f * s.B * s.T2, (s.H - 2.0f * s.T2) * s.T1}, {2.0f * s.B * s.T2, av}, av, true};
}

ShearAreas AngleOrTee(const NLIB_Section& s)
{
    // The flange is counted without the web thickness, so the corner they share goes to the web
    // alone.
    const float flange = (s.B - s.T1) * s.T2;
    const float web = s.H * s.T1;
    return {{2.0f / 3.0f * flange, 2.0f / 3.0f * web}, {flange, web}, web, true};
}

ShearAreas Channel(const NLIB_Section& s)
{
    // As for an angle, but with two flanges, which turns 2/3 into 4/3.
    const float flange = (s.B - s.T1) * s.T2;
    const float web = s.H * s.T1;
    return {{4.0f / 3.0f * flange, (s.H - 2.0f * s.T2) * s.T1}, {2.0f * flange, web}, web, true};
}

// The walls parallel to the shear carry it, in proportion to their length.
ShearAreas BoxAreas(const NLIB_Section& s)
{
    // With B = 100, H = 200 and an area of 3000, direction y gets 1000 and direction z 2000.
    const float y = s.Area * GuardedRatio(s.B, s.B + s.H);
    const float z = s.Area * GuardedRatio(s.H, s.H + s.B);
    return {{y, z}, {y, z}, 0.0f, false};
}

ShearAreas TubeAreas(const NLIB_Section& s)
{
    // The peak shear in a thin ring is twice the mean, hence half the area; the plastic share is
    // 2/pi, about 0.64.
    const float elastic = s.Area / 2.0f;
    const float plastic = 2.0f * s.Area / 3.14159265f;
    return {{elastic, elastic}, {plastic, plastic}, 0.0f, false};
}

ShearAreas General(const NLIB_Section& s)
{
    // The factor of a solid rectangle, used for plastic as well as elastic.
    const float area = 2.0f / 3.0f * s.Area;
    return {{area, area}, {area, area}, 0.0f, false};
}

struct ShearRow {
    int16_t type;
    ShearAreaRule rule;
};

// The shapes of their own; the rolled I/H shapes go by their properties, the rest by General.
constexpr ShearRow kShearRows[] = {
    {kTypeAngle1, AngleOrTee}, {kTypeAngle2, AngleOrTee}, {kTypeChannel, Channel}, {kTypeTee1, AngleOrTee},
    {kTypeTee2, AngleOrTee},   {kTypeBox, BoxAreas},           {kTypeTube, TubeAreas},
};

ShearAreaRule RuleOf(int16_t type)
{
    // The property test comes before the table, and General closes the search, so the result is
    // never null and can be called directly.
    if (HasRolledShapeRules(type)) return RolledShapeAreas;
    for (const ShearRow& row : kShearRows) {
        if (row.type == type) return row.rule;
    }
    return General;
}

}  // namespace

void ShearResistances(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Material* materials,
                      const NLIB_Geometry* geometry, int16_t point, float elastic[2], float plastic[2],
                      float* shearArea)
{
    // Zeroed before the lookup, so an unlocated point leaves zero resistances.
    elastic[0] = elastic[1] = plastic[0] = plastic[1] = 0.0f;
    ResistancePoint at;
    if (!LocateResistancePoint(sections, materials, geometry, point, &at)) return;
    const ShearAreas areas = RuleOf(at.section->Type)(*at.section);
    const float tau = ShearStrengthInUse(context, *at.point);
    const bool classFour = IsClass4(*at.point);
    for (int i = 0; i < 2; ++i) {
        elastic[i] = areas.elastic[i] * tau;
        // Class 4 gets no plastic reserve: both pairs come from the elastic areas.
        plastic[i] = (classFour ? areas.elastic[i] : areas.plastic[i]) * tau;
    }
    // Shapes without a shear area leave the caller's value untouched, so the caller has to
    // initialise it.
    if (areas.hasShearArea && shearArea) *shearArea = areas.shearArea;
}

}  // namespace nenlib
