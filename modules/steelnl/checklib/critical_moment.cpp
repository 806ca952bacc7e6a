#include "modules/steelnl/checklib/critical_moment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/steelnl/checklib/ltb_member.h"
#include "modules/steelnl/checklib/ltb_moments.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/moment_factors.h"
#include "modules/steelnl/checklib/nlib_numeric.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kMinCriticalMoment = 0.01f;  // N·mm
constexpr float kPlateauSlenderness = 0.4f;

// Between bracings the length grows with the moment gradient: 1.4 − 0.8 ψ within 1.0 and 1.4.
float EffectiveLength(float l0, float psi, int16_t endCodeA, int16_t endCodeB)
{
    if (endCodeA != kLtbEndBraced && endCodeB != kLtbEndBraced) return l0;
    return l0 * std::min(std::max(1.4f - 0.8f * psi, 1.0f), 1.4f);
}

// Rolled sections and boxes buckle on curve a, welded sections on curve c.
int16_t LtbCurve(const NLIB_Section& section)
{
    return section.Fabrication == kFabricationRolled || section.Type == kTypeBox ? kCurveA : kCurveC;
}

}  // namespace

float LtbBracketFactor(float C1, float C2, float k, float l, float Lref)
{
    const float t = kPi * k / l;
    return Lref * C1 * kPi / l * (std::sqrt(1.0f + t * t * (1.0f + C2 * C2)) + t * C2);
}

float LtbReductionFactor(int16_t curve, float lambda)
{
    return lambda > kPlateauSlenderness ? BucklingReductionFactor(curve, lambda) : 1.0f;
}

void CriticalMomentLtb(const NLIB_Context* context, NLIB_Model* model, float M1, float psi, float q, float F,
                       float loadLevelFactor, int16_t endCodeA, int16_t endCodeB, float length, float Lref,
                       float l0)
{
    LtbMember member{};
    if (!LocateLtbMember(*model, &member)) return;
    const NLIB_Section& section = *member.Section;
    const NLIB_Material& material = *member.Material;
    NLIB_MemberResults& results = model->Results;

    const float Mu = LtbMomentResistance(context, *model, member);
    const float l = EffectiveLength(l0, psi, endCodeA, endCodeB);
    const float v = WebSlendernessFactor(section, Lref);
    float C1 = 1.0f;
    float C2 = 0.0f;
    MomentFactors(context, model, M1, psi, q, F, loadLevelFactor, length, Lref, l0, &C1, &C2);

    const float EIz = material.E * section.Props[kPropIz];
    const float GIt = material.G * section.Props[kPropIt];
    // Without a torsion constant (or Iz) k and C are unbounded and Mcr cannot be found: it takes
    // its floor, so the interval fails instead of carrying NaN; k and C are then reported as 0.
    const bool stiff = EIz > 0.0f && GIt > 0.0f;
    const float k = stiff ? FiniteOr(std::sqrt(EIz / GIt) * section.H / 2.0f, 0.0f) : 0.0f;
    const float C = stiff ? FiniteOr(LtbBracketFactor(C1, C2, k, l, Lref), 0.0f) : 0.0f;
    const float Mcr = std::max(FiniteOr(std::sqrt(EIz * GIt) * C * v / Lref, 0.0f), kMinCriticalMoment);
    const float lambda = FlooredSlenderness(std::sqrt(Mu / Mcr));
    const int16_t curve = LtbCurve(section);

    model->Member.LtbC1 = C1;
    model->Member.LtbC2 = C2;
    model->Member.LtbFactor = LtbReductionFactor(curve, lambda);
    results.LtbCurve = curve;
    results.LtbMomentRatio = psi;
    results.LtbEffectiveLength = l;
    results.LtbKred = v;
    results.LtbTorsionParameter = k;
    results.LtbC = C;
    results.LtbCriticalMoment = Mcr;
    results.LtbSlenderness = lambda;
}

}  // namespace nenlib
