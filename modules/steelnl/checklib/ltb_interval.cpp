/*
 * Evaluates one bracing interval, from cheap tests to the full calculation. IntervalStatus first
 * decides from lengths, shape and forces whether the critical moment applies, and only then does
 * CheckInterval derive the end moments and call CriticalMomentLtb. The caller must have stored the
 * interval's length in LtbLengthAtPoint and in the side's Work entry, as both are read here.
 * Results go back through the model and the status.
 */
#include "modules/steelnl/checklib/ltb_interval.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/compression_chord.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/critical_moment.h"
#include "modules/steelnl/checklib/lateral_buckling.h"
#include "modules/steelnl/checklib/ltb_member.h"
#include "modules/steelnl/checklib/ltb_moments.h"
#include "modules/steelnl/checklib/nlib_numeric.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr float kIntervalPointTolerance = 0.0001f;     // mm
constexpr float kSpanEndRounding = 1e-6f;              // of Length2: lengths for y and z equal as typed
constexpr float kBoxAspectLimit = 3.0f;        // a box this compact does not buckle laterally
constexpr float kChordSpanDepthRatio = 5.0f;   // Lref / H below it: compression chord
constexpr float kFullLength = 0.999f;

struct IntervalSpan {
    float x1;
    float x2;
};

// Divides Length2 into equal parts: interval 2 of 3 on 9000 mm runs from 3000 to 6000. A count of
// 0 is treated as 1 to avoid dividing by zero.
IntervalSpan IntervalAbscissae(const NLIB_Model& model, int16_t interval, int16_t count)
{
    const float L = model.Member.Length2;
    const float n = std::max<float>(count, 1.0f);
    return {static_cast<float>(interval - 1) / n * L, static_cast<float>(interval) / n * L};
}

// Computed from the end moments and span loads, so it gives a value at interval ends where no
// calculation point lies.
float SpanMoment(const NLIB_Model& model, float x)
{
    const float MA = HeaderForces(model, kEndPointA).My;
    const float MB = HeaderForces(model, kOtherEndPoint).My;
    return MomentAtX(MA, MB, SpanUniformLoad(model), SpanPointLoad(model), model.Member.Length2, x);
}

// Unlike the side's lateral-buckling length, this one is not overwritten per interval by the code
// here.
float ReferenceLength(const NLIB_Model& model, int16_t side)
{
    return model.Member.Work[side == 0 ? kWorkLtbReference1 : kWorkLtbReference2];
}

float SideLtbLength(const NLIB_Model& model, int16_t side)
{
    return model.Member.Work[side == 0 ? kWorkLtbLength1 : kWorkLtbLength2];
}

// Steps before the critical moment: whether the interval is checked by it at all.
int16_t IntervalStatus(const NLIB_Model& model, const NLIB_Section& section, float Lref)
{
    const NLIB_MemberData& member = model.Member;
    // With Lref = 6000 mm, an interval under 60 mm needs no check. The second test covers a
    // reference length of practically zero.
    if (member.LtbLengthAtPoint < 0.01f * Lref || Lref < 0.01f) return kLtbNotNeeded;
    const bool box = section.Type == kTypeBox;
    if (box) {
        // Both ratios are tested, so orientation does not matter: 300 x 150 gives 2 and is exempt,
        // 400 x 100 gives 4 and goes on.
        if (section.H / section.B < kBoxAspectLimit && section.B / section.H < kBoxAspectLimit) return kLtbNotNeeded;
    } else if (model.Activity.BendingZ == 1 && model.Activity.BendingY != 1) {
        // Bending about z alone exempts other shapes; a box never reaches this test.
        return kLtbNotNeeded;
    }
    const bool iShape = SectionHasProperty(section.Type, kPropTwoFlangesOneWeb) == 1;
    // Comes after the exemptions, so an unsupported shape is reported only when a check is really
    // needed.
    if (!iShape && !box) return kLtbNotCheckable;
    // With H = 300 mm, Lref = 1400 gives 4.67 and the chord check; Lref = 1500 gives exactly 5 and
    // goes on.
    if (Lref / section.H < kChordSpanDepthRatio) return kLtbCompressionChord;
    const float x = SectionWebFlangeParameter(section, iShape, Lref);
    // Only a section that is not rolled can switch here, and it must exceed both the web
    // slenderness and the web parameter limit.
    if (section.Fabrication != kFabricationRolled && section.H / section.T1 > kSlenderWebRatio &&
        x > kWebParameterLimit)
        return kLtbCompressionChord;
    return kLtbChecked;
}

// Fork supports when the side's lateral-buckling length spans the member and the reference length.
int16_t EndCode(const NLIB_Model& model, int16_t side, float Lref)
{
    // The 0.1 % margin absorbs rounding: on 6000 mm a length of 5995 still counts as full, while
    // 5990 is braced.
    const float length = SideLtbLength(model, side);
    const bool braced = length < kFullLength * model.Member.Length2 || length < kFullLength * Lref;
    return braced ? kLtbEndBraced : kLtbEndFork;
}

// Takes the span moments at both interval ends, orders them by magnitude and passes their ratio
// on; the same end code serves both ends.
void CheckInterval(const NLIB_Context* context, NLIB_Model* model, int16_t side, int16_t interval, int16_t count,
                   float Lref)
{
    const int16_t endCode = EndCode(*model, side, Lref);
    const IntervalSpan span = IntervalAbscissae(*model, interval, count);
    const float m1 = SpanMoment(*model, span.x1);
    const float m2 = SpanMoment(*model, span.x2);
    const float M1 = LargerMagnitude(m1, m2);
    const float M2 = SmallerMagnitude(m1, m2);
    // Dividing by the larger moment keeps the ratio within -1 and 1: ends of 100 and 40 give 0.4.
    // Without a noticeable end moment it is set to 0 instead of dividing by almost nothing.
    const float psi = std::fabs(M1) > kNoEndMoment ? M2 / M1 : 0.0f;
    const NLIB_MemberData& member = model->Member;
    CriticalMomentLtb(context, model, M1, psi, SpanUniformLoad(*model), SpanPointLoad(*model),
                      member.LoadLevelFactor, endCode, endCode, member.Length, Lref, member.LtbLengthAtPoint);
    model->Results.LtbStandard = 26771;
}

}  // namespace

float IntervalEndTolerance(const NLIB_MemberData& member, int16_t interval, int16_t count)
{
    if (interval < count) return kIntervalPointTolerance;
    // For Length2 = 12000 mm the last end allows 0.012 mm; an inner boundary keeps 0.0001 mm.
    return std::max(kIntervalPointTolerance, kSpanEndRounding * member.Length2);
}

bool CalcPointBeyondLtbSpan(const NLIB_Model& model)
{
    const LocatedPoint located = LocatePoint(model, model.Header[kCalcPoint]);
    // Without a point record there is no place to compare, so the point is not reported as beyond
    // the span.
    if (!located.point) return false;
    const NLIB_MemberData& member = model.Member;
    const int16_t last = std::max<int16_t>(member.LtbIntervals[0], member.LtbIntervals[1]);
    // Written as a negated comparison so that an X that is not a number also counts as beyond the
    // span.
    return !(located.point->X <= member.Length2 + IntervalEndTolerance(member, last, last));
}

void IntervalMoments(const NLIB_Context* /*context*/, const NLIB_Model* model, int16_t interval, int16_t count,
                     float* Mmax, float* Mmin)
{
    const IntervalSpan span = IntervalAbscissae(*model, interval, count);
    // Starting from zero keeps high at or above 0 and low at or below 0, even when the moments all
    // have one sign.
    float high = std::max({0.0f, SpanMoment(*model, span.x1), SpanMoment(*model, span.x2)});
    float low = std::min({0.0f, SpanMoment(*model, span.x1), SpanMoment(*model, span.x2)});
    const NLIB_Geometry& geometry = model->Geometry;
    const float endTolerance = IntervalEndTolerance(model->Member, interval, count);
    // Forces runs parallel to Points, so it needs a record for each of the PointCount points;
    // without Forces only the span moments count.
    for (int p = 0; model->Member.Forces && p < geometry.PointCount; ++p) {
        const float x = geometry.Points[p].X;
        // A point on an inner boundary falls within tolerance of both neighbours and counts for
        // each.
        if (x < span.x1 - kIntervalPointTolerance || x > span.x2 + endTolerance) continue;
        high = std::max(high, model->Member.Forces[p].My);
        low = std::min(low, model->Member.Forces[p].My);
    }
    *Mmax = high;
    *Mmin = low;
}

void EvaluateLateralBuckling(const NLIB_Context* context, NLIB_Model* model, int16_t side, int16_t interval,
                             int16_t count, int16_t pass, int16_t* status)
{
    // The whole reference length of the side, as opposed to the length of this interval.
    const float Lref = ReferenceLength(*model, side);
    LtbMember member{};
    *status = LocateLtbMember(*model, &member) ? IntervalStatus(*model, *member.Section, Lref)
                                                 : static_cast<int16_t>(kLtbNotCheckable);
    // The interval's moments would miss those of a point that lies in no interval.
    const bool needsMoments = *status == kLtbChecked || *status == kLtbCompressionChord;
    // Tested only for statuses that use the moments, so an exempt or uncheckable interval keeps
    // its own status.
    if (needsMoments && CalcPointBeyondLtbSpan(*model)) *status = kLtbPointBeyondSpan;
    if (*status == kLtbChecked) {
        CheckInterval(context, model, side, interval, count, Lref);
        // Runs after the critical moment and may replace the status; a bracing-group status then
        // skips the reset below and keeps the calculated LtbFactor.
        if (pass == 2) CheckBracingSpacing(context, model, side, status);
    }
    if (*status == kLtbNotNeeded || *status == kLtbCompressionChord || *status == kLtbNotCheckable ||
        *status == kLtbPointBeyondSpan) {
        model->Member.LtbFactor = 1.0f;
        model->Results.LtbCurve = static_cast<int16_t>(*status == kLtbPointBeyondSpan ? -kLtbNotCheckable : -*status);
    }
}

}  // namespace nenlib
