/*
 * Finds the governing bracing interval of the compressed side in two passes. Pass 1 evaluates the
 * intervals one by one and keeps the highest ratio; pass 2 repeats only the kept interval, now
 * with the bracing-spacing check, so the model ends with that interval's values. The steps share
 * state through the model: the interval lengths in Member.Work and LtbLengthAtPoint go in,
 * LtbFactor and LtbCurve come out. Check lines are added once, after both passes.
 */
#include "modules/steelnl/checklib/lateral_buckling.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/compression_chord.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/ltb_interval.h"
#include "modules/steelnl/checklib/ltb_member.h"
#include "modules/steelnl/checklib/ltb_moments.h"
#include "modules/steelnl/checklib/nlib_messages.h"
#include "modules/steelnl/checklib/section_properties.h"

namespace nenlib {
namespace {

constexpr float kMinLength = 11.0f;             // mm: shorter members do not buckle laterally
constexpr float kSignificantPointLoad = 0.01f;  // N
constexpr float kKeepMargin = 1.0001f;          // a later interval must exceed the kept one by 0.01 %

enum : int16_t {
    kNen6770 = 26770,
    kNen6771 = 26771,
    kClauseLtb = 22231,
    kClauseChordColumn = 22251,
    kClauseChordBending = 22252,
    kFormulaLtb = 22483,
    kFormulaChordColumn = 22402,
    kFormulaChordBending = 22493,
    kClauseChordNote = 20057,
    kFormulaChordNote = 20106,
};

// What an interval gave, and what the lines of the governing one need.
struct IntervalOutcome {
    // Interval stays 0 until an interval has been evaluated; real intervals count from 1.
    int16_t Interval = 0;
    int16_t Side = 0;
    int16_t Status = kLtbNotNeeded;
    // Selects the lines AddGoverningLines writes; 0 means there is nothing to report.
    int16_t Clause2 = 0;
    // Keeps its sign; only the ratio is meant to work with the magnitude.
    float Moment = 0.0f;
    float Ratio = 0.0f;
    // This and both components are filled only by the compression-chord check and stay 0
    // otherwise.
    float ChordSlenderness = 0.0f;
    float Component1 = 0.0f;
    float Component2 = 0.0f;
};

// Leaves the model as if there were no reduction: a factor of 1.0, and the reason as a negative
// curve number, so status 8 gives LtbCurve -8.
void NotChecked(NLIB_Model* model, int16_t status, int16_t* out)
{
    model->Member.LtbFactor = 1.0f;
    model->Results.LtbCurve = static_cast<int16_t>(-status);
    *out = status;
}

// Each side with intervals is at least as long as one of them.
void SetLtbLengths(NLIB_MemberData& member)
{
    // An unset standard and NEN 6770 keep the lengths they came with. For the others a side
    // without intervals is left alone too, as its interval length has no meaning.
    if (member.StandardId == 0 || member.StandardId == kNen6770) return;
    if (member.LtbIntervals[0] >= 1)
        member.Work[kWorkLtbLength1] = std::max(member.Work[kWorkLtbLength1], member.Work[kWorkBracingInterval1]);
    if (member.LtbIntervals[1] >= 1)
        member.Work[kWorkLtbLength2] = std::max(member.Work[kWorkLtbLength2], member.Work[kWorkBracingInterval2]);
    member.LtbLengthAtPoint = std::max(member.Work[kWorkLtbLength1], member.Work[kWorkLtbLength2]);
}

// The result indexes LtbIntervals and selects the Work entries of a side, so it must be 0 or 1.
int16_t CompressedSideOf(const NLIB_Model& model)
{
    const float MA = HeaderForces(model, kEndPointA).My;
    const float MB = HeaderForces(model, kOtherEndPoint).My;
    const float q = SpanUniformLoad(model);
    const float F = SpanPointLoad(model);
    // F = 10000 N on L = 5000 mm adds 10000 * 2 / 5000 = 4 N/mm, and both F L / 4 and q L² / 8
    // give 12.5e6 Nmm. The division relies on the kMinLength test made before the passes start.
    const float L = model.Member.Length;
    // The point load as the uniform load of the same mid-span moment.
    const float qeff = std::fabs(F) > kSignificantPointLoad ? F * 2.0f / L + q : q;
    return CompressedSide(MA, MB, qeff, L);
}

// Stores the interval's length in the model first, because EvaluateLateralBuckling reads it from
// there, and then turns the returned status into a ratio and a clause. The lengths from
// SetLtbLengths are overwritten for this side.
IntervalOutcome EvaluateInterval(const NLIB_Context* context, NLIB_Model* model, int16_t side, int16_t interval,
                                 int16_t count, int16_t pass, float Mu)
{
    NLIB_MemberData& member = model->Member;
    IntervalOutcome outcome;
    outcome.Interval = interval;
    outcome.Side = side;
    float Mmax = 0.0f;
    float Mmin = 0.0f;
    IntervalMoments(context, model, interval, count, &Mmax, &Mmin);
    // The governing moment is the one of larger magnitude with its own sign; on a tie the positive
    // one is kept.
    outcome.Moment = std::fabs(Mmin) > std::fabs(Mmax) ? Mmin : Mmax;
    const float intervalLength = member.Work[side == 0 ? kWorkBracingInterval1 : kWorkBracingInterval2];
    member.LtbLengthAtPoint = intervalLength;
    member.Work[side == 0 ? kWorkLtbLength1 : kWorkLtbLength2] = intervalLength;
    EvaluateLateralBuckling(context, model, side, interval, count, pass, &outcome.Status);

    switch (outcome.Status) {
    case kLtbChecked:
    case kLtbBracingGroup1:
    case kLtbBracingGroup2:
    case kLtbBracingGroup3:
        outcome.Ratio = DemandRatio(outcome.Moment, Mu * member.LtbFactor);  // |M| / (Mu ω)
        outcome.Clause2 = kClauseLtb;
        break;
    case kLtbCompressionChord:
        // The chord check supplies its own ratio and clause, so LtbFactor plays no part in this
        // branch.
        CheckCompressionChord(context, model, side, interval, count, &outcome.ChordSlenderness, &outcome.Component1,
                              &outcome.Component2, &outcome.Ratio, &outcome.Clause2);
        if (outcome.Clause2 == 0) {  // no chord to check: H not above twice its centroid distance
            outcome.Status = kLtbNotNeeded;
            model->Results.LtbCurve = -kLtbNotNeeded;
        }
        break;
    case kLtbNotCheckable:
        // The ratio stays 0, so an interval that can be evaluated with a higher ratio takes over
        // as governing.
        outcome.Clause2 = kClauseLtb;
        break;
    case kLtbPointBeyondSpan:  // at the cap: the point is not checkable, never passed
        outcome.Ratio = kUnevaluableRatio;
        outcome.Clause2 = kClauseLtb;
        break;
    // Not needed: ratio 0 and clause 0, which still beats the starting value of best but yields no
    // check line.
    default:
        break;
    }
    return outcome;
}

void AddChordNote(const NLIB_Context* context, NLIB_Model* model, int16_t message)
{
    AddMessage(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kNen6770, kClauseChordNote,
               kFormulaChordNote, message);
}

// Chooses by clause rather than by status, since a compression-chord status can end in either the
// column or the bending clause. Must run after pass 2, which may still change the status.
void AddGoverningLines(const NLIB_Context* context, NLIB_Model* model, const IntervalOutcome& kept, float ratio)
{
    int16_t* count = &model->CheckLineCount;
    NLIB_CheckLine** lines = &model->CheckLines;
    switch (kept.Clause2) {
    case kClauseChordColumn:
        AddChordNote(context, model, 8);
        AddChordNote(context, model, 4);
        model->Results.ChordSlenderness = kept.ChordSlenderness;
        AddCheckLine(context, count, lines, 0, 0.0f, kNen6771, kClauseChordColumn, kFormulaChordColumn, 1000.0f, 2,
                     kept.Component1, kept.Component2, 0.0f, ratio);
        break;
    case kClauseChordBending:
        AddChordNote(context, model, 88);
        model->Results.ChordSlenderness = kept.ChordSlenderness;
        AddCheckLine(context, count, lines, 0, 0.0f, kNen6771, kClauseChordBending, kFormulaChordBending, 0.0f, 3,
                     kept.Component1, 0.0f, kept.Component2, ratio);
        break;
    case kClauseLtb:
        // Nothing was calculated, so no ratio is shown; the caller learns of it through the
        // status.
        if (kept.Status == kLtbNotCheckable) break;
        AddCheckLine(context, count, lines, 0, 0.0f, kNen6771, kClauseLtb, kFormulaLtb, 0.0f, 0, 0.0f, 0.0f, 0.0f,
                     ratio);
        if (kept.Status == kLtbPointBeyondSpan)
            AddMessage(context, count, lines, 0, 0.0f, kNen6771, kClauseLtb, kFormulaLtb, kMsgPointBeyondLtbSpan);
        // Bracing spacing exceeded: messages 15, 16, 17 for the groups 1, 2, 3.
        if (kept.Status >= kLtbBracingGroup1 && kept.Status <= kLtbBracingGroup3)
            AddMessage(context, count, lines, 0, 0.0f, kNen6771, kClauseLtb, kFormulaLtb,
                       static_cast<int16_t>(kept.Status + 10));
        break;
    default:
        break;
    }
}

}  // namespace

// Early exits settle the cases without an interval check; the rest goes through the two passes.
// Each path sets the status.
void CheckLateralBuckling(const NLIB_Context* context, NLIB_Model* model, int16_t* status)
{
    if (!IsNenVariant(context)) {
        *status = kLtbNotNeeded;
        return;
    }
    NLIB_MemberData& member = model->Member;
    NLIB_MemberResults& results = model->Results;
    // Cleared before the exits below, so that a member that is not checked does not keep these two
    // results from an earlier run.
    results.LtbLoadCase = 0;
    results.LtbMomentRatio = 0.0f;
    LtbMember first{};
    if (!LocateLtbMember(*model, &first) ||
        (SectionHasProperty(first.Section->Type, kPropLtbApplies) == 1 &&
         SectionHasProperty(first.Section->Type, kPropLtbCheckable) != 1))
        return NotChecked(model, kLtbNotCheckable, status);
    // Besides skipping very short members, this keeps Length away from zero for the division in
    // CompressedSideOf.
    if (member.Length < kMinLength) return NotChecked(model, kLtbNotNeeded, status);
    SetLtbLengths(member);
    // Taken once, as the resistance depends on the member's section and point and not on the
    // interval.
    const float Mu = LtbMomentResistance(context, *model, first);

    // Below zero, so that a first interval with ratio 0 is still kept and its status reported.
    float best = -0.01f;
    IntervalOutcome kept;
    bool anyKept = false;
    for (int16_t pass = 1; pass <= 2; ++pass) {
        const int16_t side = CompressedSideOf(*model);
        const int16_t count = member.LtbIntervals[side];
        // Pass 2 needs a kept interval that exists on the side found now; otherwise the result of
        // pass 1 stands.
        if (pass == 2 && (!anyKept || kept.Interval > count)) break;
        const int16_t firstInterval = pass == 1 ? 1 : kept.Interval;
        const int16_t lastInterval = pass == 1 ? count : kept.Interval;
        for (int16_t interval = firstInterval; interval <= lastInterval; ++interval) {
            const IntervalOutcome outcome = EvaluateInterval(context, model, side, interval, count, pass, Mu);
            // A kept ratio of 0.8 sets best to 0.80008, so a later 0.80005 does not replace it and
            // near-equal intervals leave the first one governing. Pass 2 replaces the outcome
            // regardless, to take over the status with the bracing check.
            if (outcome.Ratio > best || pass == 2) {
                best = outcome.Ratio * kKeepMargin;
                kept = outcome;
                anyKept = true;
            }
            // Tracks the lowest factor over the intervals, which need not belong to the governing
            // one. The minimum is only lowered here, so it must hold its starting value on entry.
            if (pass == 1 && member.LtbFactor < member.Work[kWorkLtbFactorMin]) {
                member.Work[kWorkLtbFactorMin] = member.LtbFactor;
                results.LtbGoverning.FirstPassInterval = interval;
            }
        }
    }
    // A side without intervals has nothing to check.
    if (!anyKept) return NotChecked(model, kLtbNotNeeded, status);

    AddGoverningLines(context, model, kept, best);
    results.LtbGoverning.Interval[0] = kept.Interval;
    results.LtbGoverning.Interval[1] = kept.Interval;
    results.LtbGoverning.LtbSide = kept.Side;
    results.LtbGoverning.Moment = kept.Moment;
    *status = kept.Status;
}

}  // namespace nenlib
