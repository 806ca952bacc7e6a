// Compression with bending: the two interaction lines of NEN 6771, with the imperfection
// and the amplification of each axis, after the lateral-buckling check of the member.
#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/buckling_axis.h"
#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/end_moment_adjustment.h"
#include "modules/steelnl/checklib/lateral_buckling.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/member_section.h"
#include "modules/steelnl/checklib/nlib_numeric.h"
#include "modules/steelnl/checklib/nlib_settings.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {

constexpr int16_t kClauseInteraction = 22241;
constexpr int16_t kFormulaInteraction[2] = {22492, 22493};
constexpr int16_t kFormulaEulerForce = 22503;
constexpr int16_t kMessageEulerForce = 20;
constexpr int16_t kMomentShapeSway = 2;

constexpr float kLargestAxialForUnamplified = 1.0f;  // N: no amplification at or below it
constexpr float kUnamplified = 1e10f;
constexpr float kSmallestAmplification = 1.001f;
constexpr float kNearCritical = 1.002f;  // below it a term is replaced by max(2, |N| / NE)
constexpr float kTermCap = 2.0f;
constexpr float kSmallestShareNorm = 1e-10f;
constexpr float kFullLtbFactor = 0.999f;

// n = NE / |N| of an axis, or 1e10 when the axis carries no buckling force.
float AmplificationNumber(const NLIB_Context* context, NLIB_Model* model, int axis, float axial)
{
    if (!(std::fabs(axial) > kLargestAxialForUnamplified)) return kUnamplified;
    const float n = model->Results.EulerLoad[axis] / std::fabs(axial);
    if (n < kSmallestAmplification) {
        AddMessage(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardNen6771,
                   kClauseInteraction, kFormulaEulerForce, kMessageEulerForce);
        return kSmallestAmplification;
    }
    return n;
}

// n / (n - 1); 1 for an unbounded n.
float Amplification(float n) { return std::isfinite(n) ? n / (n - 1.0f) : 1.0f; }

// A term of the interaction: numerator / resistance, at most 2.
float Term(float numerator, float resistance)
{
    return std::min(DemandRatio(numerator, resistance), kTermCap);
}

void MomentShares(NLIB_Model* model)
{
    NLIB_MemberResults& r = model->Results;
    const bool sway = model->Geometry.Flags[kFlagMomentShapeY] == kMomentShapeSway &&
                      model->Geometry.Flags[kFlagMomentShapeZ] == kMomentShapeSway;
    r.MomentShare[0] = r.MomentShare[1] = 1.0f;
    if (!sway || !(model->Member.Work[kWorkLtbFactorMin] > kFullLtbFactor)) return;
    const float rho = std::sqrt(r.EquivalentMoment[0] * r.EquivalentMoment[0] +
                                r.EquivalentMoment[1] * r.EquivalentMoment[1]);
    if (!(rho > kSmallestShareNorm)) return;
    for (int axis = 0; axis < 2; ++axis) r.MomentShare[axis] = std::fabs(r.EquivalentMoment[axis]) / rho;
}

void RunLateralBuckling(const NLIB_Context* context, NLIB_Model* model, int16_t* ltbStatus)
{
    const bool bending = model->Member.BendingMemberFlag == 1;
    if (bending) ApplyEndMomentAdjustment(context, model->Header, &model->Geometry, &model->Member);
    int16_t unread = 0;
    CheckLateralBuckling(context, model, ltbStatus ? ltbStatus : &unread);
    if (bending) RevertEndMomentAdjustment(context, model->Header, &model->Geometry, &model->Member);
}

// Imperfection e0 = (lambda - lambda0) alpha Mu / Nc and amplification number n of both axes.
void AxisValues(const NLIB_Context* context, NLIB_Model* model, float Nc, const float Mu[2])
{
    NLIB_MemberResults& r = model->Results;
    for (int axis = 0; axis < 2; ++axis) {
        float alpha = 0.0f, lambda0 = 0.0f;
        BucklingCurveParameters(r.BucklingCurve[axis], &alpha, &lambda0);
        FlexuralBucklingValues(context, model, axis, Nc);
        r.Imperfection[axis] = FiniteOr((r.RelativeSlendernessYZ[axis] - lambda0) * alpha * Mu[axis] / Nc, 0.0f);
    }
    AddSlendernessMessages(context, model);
    const float axial[2] = {model->Member.AxialY, model->Member.AxialZ};
    for (int axis = 0; axis < 2; ++axis) r.Amplification[axis] = AmplificationNumber(context, model, axis, axial[axis]);
}

// The two lines: nt + ty1 + tz1 and nt + ty2 + tz2, the y moment divided by the smallest lateral-
// buckling factor c, each bending term at most 2.
void AddInteractionLines(const NLIB_Context* context, NLIB_Model* model, float Nc, const float Mu[2])
{
    const NLIB_MemberResults& r = model->Results;
    const float axial[2] = {model->Member.AxialY, model->Member.AxialZ};
    const float c = model->Member.Work[kWorkLtbFactorMin];
    const float Ay = Amplification(r.Amplification[0]);
    const float Az = Amplification(r.Amplification[1]);
    const float Meq[2] = {std::fabs(r.EquivalentMoment[0]), std::fabs(r.EquivalentMoment[1])};
    const float ky = r.MomentShare[0], kz = r.MomentShare[1];
    const float nt = DemandRatio(r.MaxCompression, Nc);
    float y1 = std::min((DemandRatio(Meq[0], Mu[0] * c) + DemandRatio(axial[0] * r.Imperfection[0], Mu[0])) * Ay,
                        kTermCap);
    float z1 = Term(Meq[1] * ky * Az, Mu[1]);
    float y2 = Term(Meq[0] * kz * Ay, Mu[0] * c);
    float z2 = Term((std::fabs(axial[1] * r.Imperfection[1]) + Meq[1]) * Az, Mu[1]);
    // Close to the Euler force the amplified term is replaced, in both lines, by at least 2.
    if (r.Amplification[0] < kNearCritical) y1 = y2 = std::max(kTermCap, DemandRatio(axial[0], r.EulerLoad[0]));
    if (r.Amplification[1] < kNearCritical) z1 = z2 = std::max(kTermCap, DemandRatio(axial[1], r.EulerLoad[1]));

    AddCheckLine(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardNen6771, kClauseInteraction,
                 kFormulaInteraction[0], 0.0f, 3, nt, y1, z1, nt + y1 + z1);
    AddCheckLine(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardNen6771, kClauseInteraction,
                 kFormulaInteraction[1], 0.0f, 3, nt, y2, z2, nt + y2 + z2);
}

}  // namespace

void CheckBucklingInteraction(const NLIB_Context* context, NLIB_Model* model, int16_t* ltbStatus)
{
    if (!IsNenVariant(context) || !model) return;
    const MemberSection m = LocateMemberSection(*model);
    const float Nc = AxialResistance(context, model->Sections, model->Materials, &model->Geometry, m.number);
    float Mu[2] = {0.0f, 0.0f};
    BendingResistances(context, model->Sections, model->Materials, &model->Geometry, m.number, Mu);
    AxisValues(context, model, Nc, Mu);
    RunLateralBuckling(context, model, ltbStatus);
    EquivalentMoments(context, model);
    MomentShares(model);
    AddInteractionLines(context, model, Nc, Mu);
}

}  // namespace nenlib
