// The general elastic stress check: normal, shear and comparison (von Mises) stress at a point.
#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/point_check_support.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/point_stresses.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {

// A torsional moment up to this adds no torsion stresses, N·mm.
constexpr float kTorsionThreshold = 1000.0f;
// A rolled I under an axial force of at most 0.1 Nu may reach 1.2 fy in its comparison stress.
constexpr float kSmallAxialShare = 0.1f;
constexpr float kRolledComparisonFactor = 1.2f;

struct TorsionStresses {
    float St = 0.0f;       // τt, St Venant shear
    float Warping = 0.0f;  // τw, warping shear
    float Flange = 0.0f;   // σw, warping normal stress
};

// The resistances of the torsion check turned into stresses at the strengths in use.
TorsionStresses TorsionStressesAt(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at)
{
    TorsionStresses t;
    const float torsion = std::fabs(at.Forces->Mx);
    if (torsion <= kTorsionThreshold || !HasProperty(*at.Section, kPropTorsionCheckApplies)) return t;
    if (!HasProperty(*at.Section, kPropTorsionCheckPossible)) {
        AddPointMessage(context, model, at, kTorsionClauses, kMsgTorsionNotSupported);
        return t;
    }
    ComputeTorsionResistances(context, model, at);
    const NLIB_MemberResults& r = model->Results;
    const float share = r.StVenantShare;
    const float fy = YieldStrengthInUse(context, *at.Point);
    const float tau = ShearStrengthInUse(context, *at.Point);
    t.St = QuotientOrInfinity(torsion, r.TorsionResistanceSv) * tau * share;
    if (share < 1.0f) {
        t.Flange = QuotientOrInfinity(std::fabs(at.Forces->WarpingMoment), r.TorsionResistanceF) * fy * (1.0f - share);
        t.Warping = QuotientOrInfinity(torsion, r.TorsionResistanceW) * tau * (1.0f - share);
    }
    AddTorsionMessages(context, model, at);
    return t;
}

struct Comparison {
    float Sigma;
    float Tau;
    float Stress;  // von Mises
};

// The y-bending stress at height h above the fibre of side 2, on the line between the sides.
float BendingStressAtHeight(const NLIB_PointStresses& s, float h, float depth)
{
    return s.My2 + (s.My1 - s.My2) * QuotientOrInfinity(h, depth);
}

// Shear stress in the web at distance d from the centroid: Fz (S − tw d² / 2) / (I tw).
float WebShearStress(const NLIB_Section& section, float shear, float d)
{
    const float firstMoment = section.Props[kPropHalfWplY] - section.T1 * d * d / 2.0f;
    return QuotientOrInfinity(std::fabs(shear) * firstMoment, section.Props[kPropIy] * section.T1);
}

// The larger von Mises stress of the two web ends of an I (the second on a tie).
Comparison WebEndComparison(const NLIB_Section& section, const NLIB_PointForces& f, const NLIB_PointStresses& s,
                            float flange)
{
    const float rootEdge = section.T2 + section.R1;
    const float sigma1 = BendingStressAtHeight(s, section.H - rootEdge, section.H) + flange + s.N;
    const float sigma2 = BendingStressAtHeight(s, rootEdge, section.H) + flange + s.N;
    const float tau1 = WebShearStress(section, f.Fz, section.H - section.EZ - rootEdge);
    const float tau2 = WebShearStress(section, f.Fz, section.EZ - rootEdge);
    const Comparison end1{sigma1, tau1, VonMisesStress(sigma1, 0.0f, tau1)};
    const Comparison end2{sigma2, tau2, VonMisesStress(sigma2, 0.0f, tau2)};
    return end1.Stress > end2.Stress ? end1 : end2;
}

void AddComparisonLine(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, const Comparison& c)
{
    const NLIB_Point& p = *at.Point;
    const bool rolledI =
        HasProperty(*at.Section, kPropTwoFlangesOneWeb) && at.Section->Fabrication == kFabricationRolled;
    ClauseTriple clauses = kComparisonStressClauses;
    float strength = YieldStrengthInUse(context, p);
    if (rolledI && !IsClass4(p)) {
        const float nu = AxialResistance(context, model->Sections, model->Materials, &model->Geometry, at.Number);
        const bool smallAxial = kSmallAxialShare * nu >= std::fabs(at.Forces->Fx);
        strength = smallAxial ? kRolledComparisonFactor * p.Fy : p.Fy;
        if (smallAxial) clauses = kComparisonStressRolledClauses;
    }
    AddPointLine(context, model, at, clauses, 1.0f, 3, c.Sigma, 0.0f, c.Tau, DemandRatio(c.Stress, strength));
}

}  // namespace

void CheckElasticStresses(const NLIB_Context* context, NLIB_Model* model, int16_t point, int16_t axis)
{
    const CheckedPoint at = LocateCheckedPoint(model, point);
    if (!at.Valid) return;
    NLIB_PointStresses s{};
    ComputePointStresses(context, model->Sections, model->Materials, &model->Geometry, &model->Member, point, &s);
    AddWeakAxisMessage(context, model, at, kCheckElasticStresses, axis);
    const TorsionStresses t = TorsionStressesAt(context, model, at);

    const NLIB_Point& p = *at.Point;
    const NLIB_PointForces& f = *at.Forces;
    const float fy = YieldStrengthInUse(context, p);
    const float tauStrength = ShearStrengthInUse(context, p);
    const float sigma = std::max(std::fabs(s.Corner[0]), std::fabs(s.Corner[3])) + t.Flange;
    AddPointRatio(context, model, at, kNormalStressClauses, DemandRatio(sigma, fy));

    float elastic[2] = {0.0f, 0.0f}, plastic[2] = {0.0f, 0.0f}, shearArea = 0.0f;
    ShearResistances(context, model->Sections, model->Materials, &model->Geometry, point, elastic, plastic,
                     &shearArea);
    const float shareOfShear =
        std::max(QuotientOrInfinity(std::fabs(f.Fy), elastic[0]), QuotientOrInfinity(std::fabs(f.Fz), elastic[1]));
    const float tau = shareOfShear * tauStrength + t.Warping + t.St;
    AddPointRatio(context, model, at, kShearStressClauses, DemandRatio(tau, tauStrength));

    const Comparison c = HasProperty(*at.Section, kPropTwoFlangesOneWeb)
                             ? WebEndComparison(*at.Section, f, s, t.Flange)
                             : Comparison{sigma, tau, VonMisesStress(sigma, 0.0f, tau)};
    AddComparisonLine(context, model, at, c);
}

}  // namespace nenlib
