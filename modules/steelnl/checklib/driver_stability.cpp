/*
 * Runs the member stability checks that go with a force case, and the web checks at ends with a
 * concentrated force. The section found for point 0 is asked once which buckling families concern
 * it and which can be checked; these answers then steer the branches. A family that applies but
 * cannot be checked ends as a message line instead of a result. Around lateral buckling of a
 * bending member the end moments are put into the model's forces and taken out again, so the model
 * is changed for the length of that check.
 */
#include "modules/steelnl/checklib/driver_stability.h"

#include <algorithm>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/end_moment_adjustment.h"
#include "modules/steelnl/checklib/force_case.h"
#include "modules/steelnl/checklib/lateral_buckling.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/point_stresses.h"
#include "modules/steelnl/checklib/section_properties.h"

namespace nenlib {
namespace {

// A family the section type concerns but the library cannot check: its message and clauses.
struct UncheckedFamily {
    int16_t message;
    int16_t clause2;
    int16_t clause3;
};
constexpr UncheckedFamily kBucklingUnchecked = {71, 22202, 0};
constexpr UncheckedFamily kInteractionUnchecked = {71, 22241, 0};
constexpr UncheckedFamily kLtbUnchecked = {76, 22231, 0};
constexpr UncheckedFamily kTorsionalUnchecked = {74, 22209, 22414};
constexpr UncheckedFamily kFlexTorsionUnchecked = {73, 22213, 22417};

// Compression is negative, so a fibre at -0.8 leaves the lateral check out and one at -5 brings it
// in.
constexpr float kCompressedFibre = -1.0f;       // N/mm²
// Doubles as the result when no calculation point qualifies; being far above -1, it then leaves
// the lateral check out.
constexpr float kFibreTestStart = 99999.0f;
// Both bounds are excluded: with a length of 6000, X must lie between 60 and 5940, which keeps out
// points at the member ends.
constexpr float kSpanFraction[2] = {0.01f, 0.99f};
constexpr int16_t kEndConcentratedForce = 2;

// The line count and the line array go in by address, so that the message can be appended to the
// model's own list.
void AddUnchecked(const NLIB_Context* context, NLIB_Model* model, const UncheckedFamily& family)
{
    AddMessage(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardStability, family.clause2,
               family.clause3, family.message);
}

// Applies and Checkable are separate answers: applies without checkable gives a message, not
// applies gives nothing at all. The defaults are all false, so a member without a section passes
// through with neither check nor message.
struct SectionFamilies {
    int16_t type = 0;
    bool ltbApplies = false, ltbCheckable = false;
    bool bucklingApplies = false, bucklingCheckable = false;
    bool torsionalApplies = false, torsionalCheckable = false;
    bool flexTorsionApplies = false, flexTorsionCheckable = false;
};

SectionFamilies FamiliesOf(const NLIB_Model& model)
{
    const NLIB_Section* section = LocatePoint(model, 0).section;
    SectionFamilies f;
    if (!section) return f;
    const int16_t t = section->Type;
    auto has = [t](int16_t property) { return SectionHasProperty(t, property) == 1; };
    f.type = t;
    f.ltbApplies = has(kPropLtbApplies);
    f.ltbCheckable = has(kPropLtbCheckable);
    f.bucklingApplies = has(kPropBucklingApplies);
    f.bucklingCheckable = has(kPropBucklingCheckable);
    f.torsionalApplies = has(kPropTorsionalApplies);
    f.torsionalCheckable = has(kPropTorsionalCheckable);
    f.flexTorsionApplies = has(kPropFlexTorsionApplies);
    f.flexTorsionCheckable = has(kPropFlexTorsionCheckable);
    return f;
}

// Writes a factor of 1.0 and curve -8 along with the message, so that values from an earlier
// lateral check do not stay in the model.
void MarkLtbUnchecked(const NLIB_Context* context, NLIB_Model* model)
{
    AddUnchecked(context, model, kLtbUnchecked);
    model->Member.LtbFactor = 1.0f;
    model->Results.LtbCurve = -8;
}

void TorsionalFamilies(const NLIB_Context* context, NLIB_Model* model, const SectionFamilies& f)
{
    if (f.torsionalApplies) {
        if (f.torsionalCheckable) CheckTorsionalBuckling(context, model);
        else AddUnchecked(context, model, kTorsionalUnchecked);
    }
    if (f.flexTorsionApplies) {
        if (f.flexTorsionCheckable) CheckFlexuralTorsionalBuckling(context, model);
        else AddUnchecked(context, model, kFlexTorsionUnchecked);
    }
}

void LateralBucklingBlock(const NLIB_Context* context, NLIB_Model* model, const SectionFamilies& f)
{
    // Read once, so that applying and reverting stay paired even if the member record changes
    // during the check. The revert works from the adjusted values, so a check in between must
    // leave the end forces and bracing moments as it found them.
    const bool bendingMember = model->Member.BendingMemberFlag == 1;
    if (bendingMember) ApplyEndMomentAdjustment(context, model->Header, &model->Geometry, &model->Member);
    if (f.ltbApplies) {
        int16_t status = 0;
        if (f.ltbCheckable) CheckLateralBuckling(context, model, &status);
        else MarkLtbUnchecked(context, model);
    }
    if (bendingMember) RevertEndMomentAdjustment(context, model->Header, &model->Geometry, &model->Member);
}

// The smallest normal stress from N and My at the span's calculation points; 99999 when none
// lies within the span.
float SmallestSpanFibreStress(const NLIB_Context* context, const NLIB_Model& model)
{
    float smallest = kFibreTestStart;
    const float length = model.Member.Length;
    for (int entry : {kCalcPoint, kCalcPointY}) {
        const int16_t p = model.Header[entry];
        // A header entry outside 1 to PointCount names no point and would index outside the array.
        if (p < 1 || p > model.Geometry.PointCount) continue;
        const float x = model.Geometry.Points[p - 1].X;
        // The negated form also skips a point when X or the length is not a number.
        if (!(x > kSpanFraction[0] * length && x < kSpanFraction[1] * length)) continue;
        NLIB_PointStresses s{};
        ComputePointStresses(context, model.Sections, model.Materials, &model.Geometry, &model.Member, p, &s);
        // Each side's bending stress is combined with N: N = 10 with bending of 40 and -40 gives
        // 50 and -30, and -30 is kept.
        smallest = std::min(smallest, std::min(s.N + s.My1, s.N + s.My2));
    }
    return smallest;
}

void CompressionCase(const NLIB_Context* context, NLIB_Model* model, const SectionFamilies& f)
{
    // Column buckling is the gate for this case: if it does not apply or cannot be checked, the
    // torsional families are not reached either.
    if (!f.bucklingApplies) return;
    if (!f.bucklingCheckable) return AddUnchecked(context, model, kBucklingUnchecked);
    CheckColumnBuckling(context, model);
    TorsionalFamilies(context, model, f);
}

void CompressionBendingCase(const NLIB_Context* context, NLIB_Model* model, const SectionFamilies& f)
{
    if (!f.bucklingApplies) return;
    if (!f.bucklingCheckable) return AddUnchecked(context, model, kInteractionUnchecked);
    // Comes before the interaction check, so that the factor of 1.0 is already in the model when
    // that check runs.
    if (f.ltbApplies && !f.ltbCheckable) MarkLtbUnchecked(context, model);
    int16_t status = 0;
    CheckBucklingInteraction(context, model, &status);
    TorsionalFamilies(context, model, f);
}

}  // namespace

void RunStabilityChecks(const NLIB_Context* context, NLIB_Model* model, int16_t forceCase)
{
    const SectionFamilies f = FamiliesOf(*model);
    // The two compression cases return from the switch because they handle the torsional families
    // themselves; breaking out instead could run those checks twice.
    switch (forceCase) {
    case kCaseCompression:
        return CompressionCase(context, model, f);
    case kCaseCompressionBending:
        return CompressionBendingCase(context, model, f);
    case kCaseBendingY:
        LateralBucklingBlock(context, model, f);
        break;
    case kCaseTensionBending:
    case kCaseBiaxialBending:
        // Tension can keep the whole section out of compression, so lateral buckling is checked
        // only if a fibre within the span is really compressed.
        if (SmallestSpanFibreStress(context, *model) < kCompressedFibre) LateralBucklingBlock(context, model, f);
        break;
    default:
        return;
    }
    // Reached by the bending cases only. It reads the torsion flag, so the force activity must be
    // determined before this function is called.
    if (model->Activity.Torsion) TorsionalFamilies(context, model, f);
}

void CheckWebsAtSupports(const NLIB_Context* context, NLIB_Model* model)
{
    const SectionFamilies f = FamiliesOf(*model);
    if (!f.ltbApplies || !f.ltbCheckable) return;
    // The order must match EndFlag: index 0 belongs to end A's point, index 1 to the other end's
    // point.
    const int16_t endPoints[2] = {model->Header[kEndPointA], model->Header[kOtherEndPoint]};
    for (int end = 0; end < 2; ++end)
        if (model->Member.EndFlag[end] == kEndConcentratedForce) CheckWebAtSupport(context, model, endPoints[end]);
}

}  // namespace nenlib
