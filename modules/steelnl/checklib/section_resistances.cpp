/*
 * Turns a point's yield strengths and its section's area and moduli into axial and bending
 * resistances, and combines stresses into one equivalent stress. Each resistance routine first
 * locates the point and its section; if that fails, the axial ones return 0 and the bending one
 * leaves its fallback value in both moments.
 */
#include "modules/steelnl/checklib/section_resistances.h"

#include <cmath>

#include "modules/steelnl/checklib/point_strengths.h"
#include "modules/steelnl/checklib/resistance_point.h"

namespace nenlib {

float PlasticAxialResistance(const NLIB_Context* /*context*/, const NLIB_Section* sections,
                             const NLIB_Material* materials, const NLIB_Geometry* geometry, int16_t point)
{
    ResistancePoint at;
    if (!LocateResistancePoint(sections, materials, geometry, point, &at)) return 0.0f;
    return at.point->Fy * at.section->Area;
}

float AxialResistance(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Material* materials,
                      const NLIB_Geometry* geometry, int16_t point)
{
    ResistancePoint at;
    if (!LocateResistancePoint(sections, materials, geometry, point, &at)) return 0.0f;
    return YieldStrengthInUse(context, *at.point) * at.section->Area;
}

void BendingResistances(const NLIB_Context* /*context*/, const NLIB_Section* sections, const NLIB_Material* materials,
                        const NLIB_Geometry* geometry, int16_t point, float moment[2])
{
    // Set before the lookup, so an unlocated point and a class outside 1 to 4 both end with this
    // value.
    moment[0] = moment[1] = kNoClassResistance;
    ResistancePoint at;
    if (!LocateResistancePoint(sections, materials, geometry, point, &at)) return;
    const NLIB_Point& p = *at.point;
    const float* props = at.section->Props;
    switch (p.Class) {
    case 1:
    case 2:
        moment[0] = p.Fy * props[kPropWplY];
        moment[1] = p.Fy * props[kPropWplZ];
        break;
    case 3:
        moment[0] = p.Fy * props[kPropWelY1];
        moment[1] = p.Fy * props[kPropWelZ1];
        break;
    case 4:
        // Class 4 keeps the elastic moduli of class 3 and lowers the strength instead.
        moment[0] = p.FyReduced * props[kPropWelY1];
        moment[1] = p.FyReduced * props[kPropWelZ1];
        break;
    default:
        break;
    }
}

float VonMisesStress(float s1, float s2, float tau)
{
    // Stresses of opposite sign raise the result: 100 and -100 without shear give sqrt(30000),
    // about 173, while 100 and 100 give 100.
    return std::sqrt(s1 * s1 + s2 * s2 - s1 * s2 + 3.0f * tau * tau);
}

}  // namespace nenlib
