// Moment resistances reduced for axial force and shear (NEN 6770 11.3.3), with the shear-reduced
// moment and axial resistances they start from.
#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/resistance_point.h"
#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr float kTubeFactor = 1.04f;
constexpr float kTubeExponent = 1.7f;
constexpr float kRolledLowShearY = 0.5f;  // bending about y of an I/H shape
constexpr float kLowShear = 0.25f;        // every other shear test
constexpr int16_t kStatusNoInteractionRule = 6;

struct Interaction {
    float shearMoment[2];
    float shearAxial[2];
    float axialMoment[2];
    int16_t status;
};

bool LowShear(float share, float plasticShear, float shear) { return share * plasticShear >= std::fabs(shear); }

// The linear rule of the web: M is kept up to n = a N / 2 and falls to 0 at n = N.
float LinearRule(float n, float resistance, float webRatio, float moment)
{
    if (n <= webRatio * resistance * 0.5f) return moment;
    if (n >= resistance) return kResistanceFloor;
    return (1.0f - n / resistance) * moment / (1.0f - 0.5f * webRatio);
}

// The parabolic rule of bending about the weak axis: M is kept up to n = a N.
float ParabolicRule(float n, float resistance, float webRatio, float moment)
{
    if (n <= webRatio * resistance) return moment;
    if (n >= resistance) return kResistanceFloor;
    const float excess = (n / resistance - webRatio) / (1.0f - webRatio);
    return (1.0f - excess * excess) * moment;
}

Interaction RolledShape(const PointResistances& r)
{
    const NLIB_Section& s = *r.at.section;
    const float fy = r.at.point->Fy;
    const float n = std::fabs(r.forces.Fx);
    Interaction out{};
    const float rhoY = ShearReductionFactor(r.forces.Fy, r.plasticShear[0], &out.status);
    const float aw = WebRatioOf(s.Area, s.B, s.T2);
    const float d = WebShearReduction(r.forces.Fz, r.plasticShear[1], kUnboundedQuotient);
    const float ared = std::max(0.0f, (1.0f - d) * aw);
    const float av = r.shearArea;
    out.shearMoment[0] = Floored(r.moment[0] - d * fy * GuardedRatio(av * av, 4.0f * s.T1));
    out.shearMoment[1] = Floored(r.moment[1] * rhoY);
    out.shearAxial[0] = Floored(r.axial - d * fy * av);
    out.shearAxial[1] = Floored(r.axial - (1.0f - rhoY) * fy * s.B * s.T2 * 2.0f);

    const float my = LowShear(kRolledLowShearY, r.plasticShear[1], r.forces.Fz)
                         ? LinearRule(n, r.axial, aw, r.moment[0])
                         : LinearRule(n, out.shearAxial[0], ared, out.shearMoment[0]);
    const float mz = LowShear(kLowShear, r.plasticShear[0], r.forces.Fy)
                         ? ParabolicRule(n, r.axial, aw, r.moment[1])
                         : ParabolicRule(n, out.shearAxial[1], aw, out.shearMoment[1]);
    out.axialMoment[0] = std::min(Floored(my), r.moment[0]);
    out.axialMoment[1] = std::min(Floored(mz), r.moment[1]);
    return out;
}

// The shear of axis i of a tube or box (0: about y with Fz, 1: about z with Fy), its plastic
// resistance and its reduction factor rho; the flag of axis z is the one reported.
struct AxisShear {
    float shear;
    float plastic;
    float rho;
};

AxisShear ShearOfAxis(const PointResistances& r, int i, Interaction& out)
{
    const float shear = i == 0 ? r.forces.Fz : r.forces.Fy;
    const float plastic = r.plasticShear[1 - i];
    int16_t flag = 0;
    const float rho = ShearReductionFactor(shear, plastic, &flag);
    if (i == 1) out.status = flag;
    return {shear, plastic, rho};
}

// Tube and box take the same steps for (about y with Fz) and (about z with Fy).
Interaction Tube(const PointResistances& r)
{
    const float n = std::fabs(r.forces.Fx);
    Interaction out{};
    for (int i = 0; i < 2; ++i) {
        const auto [shear, vpl, rho] = ShearOfAxis(r, i, out);
        out.shearMoment[i] = rho * r.moment[i];
        out.shearAxial[i] = rho * r.axial;
        const bool low = LowShear(kLowShear, vpl, shear);
        const float resistance = low ? r.axial : out.shearAxial[i];
        const float moment = low ? r.moment[i] : out.shearMoment[i];
        const float mn = kTubeFactor * (1.0f - std::pow(GuardedRatio(n, resistance), kTubeExponent)) * moment;
        out.axialMoment[i] = std::min(Floored(mn), moment);
    }
    return out;
}

Interaction Box(const PointResistances& r)
{
    const NLIB_Section& s = *r.at.section;
    const float fy = r.at.point->Fy;
    const float n = std::fabs(r.forces.Fx);
    const float aw = WebRatioOf(s.Area, s.B, s.T1);
    Interaction out{};
    for (int i = 0; i < 2; ++i) {
        const auto [shear, vpl, rho] = ShearOfAxis(r, i, out);
        const float ared = aw * rho;
        out.shearAxial[i] = Floored(r.axial - (1.0f - rho) * fy * s.T1 * s.H * 2.0f);
        out.shearMoment[i] = Floored(r.moment[i] - s.H * s.H * (1.0f - rho) * fy * s.T1 * 0.5f);
        const float mn = LowShear(kLowShear, vpl, shear)
                             ? LinearRule(n, r.axial, aw, r.moment[i])
                             : LinearRule(n, out.shearAxial[i], ared, out.shearMoment[i]);
        out.axialMoment[i] = std::min(Floored(mn), r.moment[i]);
    }
    return out;
}

}  // namespace

void InteractionMomentResistances(const NLIB_Context* context, const NLIB_Section* sections,
                                  const NLIB_Material* materials, const NLIB_Geometry* geometry,
                                  const NLIB_MemberData* member, NLIB_MemberResults* /*results*/, int16_t point,
                                  float shearMoment[2], float shearAxial[2], float axialMoment[2], int16_t* status)
{
    PointResistances r;
    const bool located = GatherPointResistances(context, sections, materials, geometry, member, point, &r);
    const int16_t type = located ? r.at.section->Type : 0;
    Interaction out{{kResistanceFloor, kResistanceFloor}, {kResistanceFloor, kResistanceFloor},
                    {kResistanceFloor, kResistanceFloor}, kStatusNoInteractionRule};
    if (located && HasRolledShapeRules(type)) {
        out = RolledShape(r);
    } else if (located && type == kTypeTube) {
        out = Tube(r);
    } else if (located && type == kTypeBox) {
        out = Box(r);
    }
    for (int i = 0; i < 2; ++i) {
        shearMoment[i] = out.shearMoment[i];
        shearAxial[i] = out.shearAxial[i];
        axialMoment[i] = out.axialMoment[i];
    }
    if (status) *status = out.status;
}

}  // namespace nenlib
