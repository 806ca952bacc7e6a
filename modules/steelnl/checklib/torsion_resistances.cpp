// The torsion resistances at a point: the St Venant share of the torque and the resistances of
// the St Venant shear, the warping shear and the flange bending.
#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/moment_diagram_loads.h"
#include "modules/steelnl/checklib/resistance_point.h"
#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

// Open shapes without warping resistance of note and the closed shapes carry torsion in St Venant
// shear alone.
constexpr int16_t kStVenantOnlyTypes[] = {kTypeAngle1, kTypeAngle2, kTypeTee1, kTypeTee2, kTypeBox, kTypeTube};

// Between these torsion parameters the St Venant share rises linearly from 0 to 1.
constexpr float kWarpingOnlyParameter = 0.7f;
constexpr float kStVenantOnlyParameter = 15.0f;
constexpr float kShareSlope = 0.06993007f;  // 1 / (15 - 0.7)

bool CarriesStVenantOnly(int16_t type)
{
    return std::find(std::begin(kStVenantOnlyTypes), std::end(kStVenantOnlyTypes), type) !=
           std::end(kStVenantOnlyTypes);
}

// c = L sqrt(G It / (E Iw)); a section without warping constant (Iw = 0, It > 0) is unbounded.
float TorsionParameterOf(const NLIB_Section& section, const NLIB_Material* material, float length)
{
    const float g = material ? material->G : 0.0f;
    const float e = material ? material->E : 0.0f;
    const float stiffnessRatio = GuardedRatio(g * section.Props[kPropIt], e * section.Props[kPropIw]);
    if (stiffnessRatio >= kUnboundedQuotient) return kUnboundedQuotient;
    return std::fabs(length) * std::sqrt(stiffnessRatio);
}

float StVenantShareOf(float parameter)
{
    if (parameter < kWarpingOnlyParameter) return 0.0f;
    if (parameter >= kStVenantOnlyParameter) return 1.0f;
    return (parameter - kWarpingOnlyParameter) * kShareSlope;
}

}  // namespace

void TorsionResistances(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Material* materials,
                        const NLIB_Geometry* geometry, const NLIB_MemberData* member, NLIB_MemberResults* results,
                        int16_t point)
{
    ResistancePoint at;
    if (!results || !LocateResistancePoint(sections, materials, geometry, point, &at)) return;
    const NLIB_Section& section = *at.section;
    if (CarriesStVenantOnly(section.Type)) {
        results->StVenantShare = 1.0f;
    } else {
        results->TorsionParameter = TorsionParameterOf(section, at.material, member ? member->Length : 0.0f);
        results->StVenantShare = StVenantShareOf(results->TorsionParameter);
    }
    const NLIB_Point& p = *at.point;
    const float* moduli = section.TorsionModuli;
    switch (p.Class) {
    case 1:
    case 2:
    case 3: {
        const int first = p.Class == 3 ? kElasticStVenant : kPlasticStVenant;
        const float tau = ShearYieldStrength(context, p.Fy);
        results->TorsionResistanceSv = tau * moduli[first];
        results->TorsionResistanceW = tau * moduli[first + 1];
        results->TorsionResistanceF = p.Fy * moduli[first + 2];
        break;
    }
    case 4:
        results->TorsionResistanceSv = p.ShearYield * moduli[kElasticStVenant];
        results->TorsionResistanceW = p.ShearYield * moduli[kElasticWarpingShear];
        results->TorsionResistanceF = p.FyReduced * moduli[kElasticFlange];
        break;
    default:
        break;
    }
}

}  // namespace nenlib
