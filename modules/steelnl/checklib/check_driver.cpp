/*
 * Takes one member through classification, buckling-curve choice, the stability checks and then
 * the cross-section checks at its points, gathering lines and results in the shared model. Later
 * steps read what earlier ones store: the curves and the largest compression must be in the
 * results before the stability checks, and the lateral-buckling factor is read after them. Around
 * the point checks the forces are changed in place, first by the end moments and then by dividing
 * My, and both changes are undone in reverse order.
 */
#include "modules/steelnl/checklib/check_driver.h"

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/driver_section_classes.h"
#include "modules/steelnl/checklib/driver_stability.h"
#include "modules/steelnl/checklib/end_moment_adjustment.h"
#include "modules/steelnl/checklib/force_activity.h"
#include "modules/steelnl/checklib/force_case.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_defaults.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/run_point_checks.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {

constexpr int16_t kMsgMomentsDividedByLtb = 41;
constexpr int16_t kClauseMomentsDividedByLtb = 22249;
constexpr float kLtbFactorFloor = 0.0001f;
constexpr float kBendingMemberAxialShare = 0.1f;
constexpr int16_t kSummaryModes[2] = {11, 12};

// The member has a section, a material and a point, and every point the checks visit has its
// records.
bool Checkable(const NLIB_Model& model, const LocatedPoint& member)
{
    // The loops below index points and forces up to PointCount without further tests, so arrays
    // shorter than that are refused here.
    const int points = model.Geometry.PointCount;
    return member.section && member.material && member.point && member.index < points &&
           CountPointArray(model.Geometry.Points) >= points && CountForceArray(model.Member.Forces) >= points &&
           CountPointFlagArray(model.Activity.PointLoaded) >= points;
}

// A bending member has its end moments put into the end points around the checks.
int16_t BendingMemberFlag(const NLIB_Context* context, const NLIB_Model& model, int16_t forceCase,
                          int16_t memberPoint, float compression)
{
    switch (forceCase) {
    case kCaseBendingY:
    case kCaseTensionBending:
    case kCaseBiaxialBending:
        return 1;
    case kCaseCompressionBending: {
        const float Nu = AxialResistance(context, model.Sections, model.Materials, &model.Geometry, memberPoint);
        // Compression is negative here, hence the sign change. With Nu = 1000 a force of -80 gives
        // 100 > 80 and the flag is 1; at -100 the two are equal and the flag is 0.
        return kBendingMemberAxialShare * Nu > -compression ? 1 : 0;
    }
    default:
        return 0;
    }
}

// Without a bending member the end moments about the section's axis take no part.
void ClearEndMoments(NLIB_Model& model, const NLIB_Section& section)
{
    // Axis 1 or 2 becomes index 0 or 1; another value leaves the moments of both axes as they are.
    // The driver does not put the cleared moments back.
    const int k = section.Axis - 1;
    if (k < 0 || k > 1) return;
    model.Member.EndMoment[0][k] = model.Member.EndMoment[1][k] = 0.0f;
    (k == 0 ? model.Activity.EndBendingY : model.Activity.EndBendingZ) = 0;
}

// With lateral buckling reducing the bending member's resistance, the point checks see My / omega.
bool MomentsDividedByLtbFactor(const NLIB_Model& model)
{
    // A factor of 1 has nothing to divide, and one at or below 0.0001 would blow the moments up; a
    // NaN fails the comparisons and also leaves them alone.
    const float f = model.Member.LtbFactor;
    return model.Activity.BendingY && model.Activity.Compression && f > kLtbFactorFloor && f < 1.0f;
}

void DividePointMoments(NLIB_Model& model, float factor)
{
    for (int i = 0; i < model.Geometry.PointCount; ++i) model.Member.Forces[i].My /= factor;
}

// Undoes DividePointMoments with the same factor, to within float rounding: 40 / 0.8 = 50, then 50
// × 0.8 = 40.
void MultiplyPointMoments(NLIB_Model& model, float factor)
{
    for (int i = 0; i < model.Geometry.PointCount; ++i) model.Member.Forces[i].My *= factor;
}

void PointChecks(const NLIB_Context* context, NLIB_Model* model)
{
    for (int16_t p = 1; p <= model->Geometry.PointCount; ++p)
        if (model->Geometry.Points[p - 1].SegmentNo >= 1) RunPointChecks(context, model, p);
}

bool SummaryWanted(const NLIB_Model& model)
{
    const int16_t mode = model.Header[kSummaryMode];
    return mode == kSummaryModes[0] || mode == kSummaryModes[1];
}

}  // namespace

bool CheckDriver(const NLIB_Context* context, NLIB_Model* model)
{
    if (!IsNenVariant(context) || !model) return false;
    NLIB_MemberData& member = model->Member;
    member.BendingMemberFlag = 0;
    const LocatedPoint located = LocatePoint(*model, 0);
    if (!Checkable(*model, located)) return false;
    // Neutral start values: the interaction check multiplies Mu,y by the smallest factor, so a
    // zero left here would make its y ratios unevaluable.
    member.Work[kWorkLtbFactorMin] = 1.0f;
    member.LtbFactor = 1.0f;
    InitMemberResults(context, &model->Results);

    ClassifySegments(context, model);
    const NLIB_Section& section = *located.section;
    if (SectionHasProperty(section.Type, kPropBucklingCheckable) == 1)
        for (int16_t axis = 1; axis <= 2; ++axis)
            model->Results.BucklingCurve[axis - 1] =
                SelectBucklingCurve(context, model->Sections, model->Materials, &model->Geometry, axis);
    const float compression = LargestCompression(context, model->Header, &model->Geometry, &member, &model->Activity);
    model->Results.MaxCompression = compression;
    const int16_t forceCase = ForceCaseCode(model->Activity);
    member.BendingMemberFlag = BendingMemberFlag(context, *model, forceCase, located.number, compression);
    if (member.BendingMemberFlag == 0) ClearEndMoments(*model, section);

    RunStabilityChecks(context, model, forceCase);
    CheckWebsAtSupports(context, model);

    const bool bendingMember = member.BendingMemberFlag == 1;
    if (bendingMember) ApplyEndMomentAdjustment(context, model->Header, &model->Geometry, &member);
    const bool divided = MomentsDividedByLtbFactor(*model);
    // A copy, so that the multiplication below uses the divisor of this step even if
    // member.LtbFactor changes in between.
    const float ltbFactor = member.LtbFactor;
    if (divided) {
        DividePointMoments(*model, ltbFactor);
        AddMessage(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardStability,
                   kClauseMomentsDividedByLtb, 0, kMsgMomentsDividedByLtb);
    }
    PointChecks(context, model);
    ReclassifyPlateByPlatePoints(context, model);
    // The summary is filled while the point moments are still adjusted and divided.
    if (SummaryWanted(*model)) FillResistanceSummary(context, model);
    if (divided) MultiplyPointMoments(*model, ltbFactor);
    if (bendingMember) RevertEndMomentAdjustment(context, model->Header, &model->Geometry, &member);
    return true;
}

}  // namespace nenlib
