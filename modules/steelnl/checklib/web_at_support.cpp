// The web at a member end under a concentrated force, as a strut of the bearing length
// (NEN 6770), on curve c.
#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/member_section.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_settings.h"

namespace nenlib {
namespace {

constexpr int16_t kClauseWeb = 20063;
constexpr int16_t kFormulaWeb = 20125;
constexpr double kPiSquared = 9.869604401089358;

// Point numbers count from 1; a number outside the stored points gives 0 rather than a read beyond
// the array.
float PointX(const NLIB_Geometry& geometry, int16_t point)
{
    const int count = StoredPointCount(geometry);
    return point >= 1 && point <= count ? geometry.Points[point - 1].X : 0.0f;
}

}  // namespace

// With h 300 and a 400 the diagonal is 500 and the other length 450 + b. A b of 20 gives 470; a b
// of 80 would give 530 and is held to 500.
float BearingLength(float h, float a, float b)
{
    const float diagonal = std::sqrt(h * h + a * a);
    return std::min(diagonal, (a + diagonal) * 0.5f + b);
}

void CheckWebAtSupport(const NLIB_Context* context, NLIB_Model* model, int16_t endPoint)
{
    if (!IsNenVariant(context) || !model) return;
    const MemberSection m = LocateMemberSection(*model);
    if (!m.section) return;
    // Any point other than end A's writes to slot 1, so callers should pass only the two end
    // points.
    const int end = endPoint == model->Header[kEndPointA] ? 0 : 1;
    const NLIB_EndBearing& bearing = model->Member.EndBearing[end];
    const float H = m.section->H, tw = m.section->T1;
    const float fy = m.point ? m.point->Fy : 0.0f;
    const float E = m.material ? m.material->E : 0.0f;

    const float leff = BearingLength(H, bearing.A, bearing.B);
    const float Nw = leff * tw * fy;
    // Euler's force for a plate strip: I = leff tw³ / 12 and a buckling length of 2 H give pi² E
    // leff tw³ / (12 * 4 H²), hence the 48.
    const float Ncr = static_cast<float>(kPiSquared * E * leff * tw * tw * tw / (48.0 * H * H));
    // leff stands in both forces and cancels out, so it changes the resistance but not the
    // slenderness.
    const float lambda = std::sqrt(Nw / Ncr);
    const float omega = BucklingReductionFactor(kCurveC, lambda);

    NLIB_WebAtSupport& web = model->Results.WebAtSupport;
    web.Resistance[end] = Nw;
    web.Reduction[end] = omega;
    // A web without thickness or modulus gives no finite slenderness; the results then hold 0.
    web.RelativeSlenderness[end] = std::isfinite(lambda) ? lambda : 0.0f;
    web.CriticalForce[end] = std::isfinite(Ncr) ? Ncr : 0.0f;
    web.EffectiveLength[end] = leff;
    AddCheckLine(context, &model->CheckLineCount, &model->CheckLines, endPoint, PointX(model->Geometry, endPoint),
                 kStandardNen6770, kClauseWeb, kFormulaWeb, 0.0f, 0, 0.0f, 0.0f, 0.0f,
                 DemandRatio(bearing.F, omega * Nw));
}

}  // namespace nenlib
