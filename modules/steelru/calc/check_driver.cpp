/*
 * Takes one point through filters, switches and the ordered checks, and settles the status last.
 * Shape, input values and buckling lengths are tested before RunChecks, and BucklingSwitches must
 * precede it because its steps read the switches from the record. A refusal by a filter or by
 * RunChecks leaves through one exit that empties the record. A point that gets through may still
 * have its passed or failed status replaced by the limit status.
 */
#include "modules/steelru/calc/check_driver.h"

#include <cmath>

#include "modules/steelru/calc/check_driver_buckling.h"
#include "modules/steelru/calc/check_driver_limits.h"
#include "modules/steelru/calc/input_validate.h"
#include "modules/steelru/calc/limit_slenderness.h"
#include "modules/steelru/calc/section_tables.h"
#include "modules/steelru/calc/snip_reasons.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

// Everything found so far is dropped: nothing of a point not checked reads as a result.
int CheckDriverNotCheckable(LONG reason, CODE_Result& r)
{
    // Saved ahead of Reset, which would wipe them; of the flags only the unsupported-section bit
    // survives.
    const double limit = r.RatioLimit;
    const LONG flags = r.Flags & kFlagUnsupportedSection;
    r.Reset();
    r.RatioLimit = limit;
    r.Flags = flags;
    r.Status = kStatusNotCheckable;
    r.SetNotCheckableReason(reason);
    return kStatusNotCheckable;
}

}  // namespace

int CheckPoint(const PointInput& in, CODE_Result& r)
{
    const SectionValues& s = in.section;
    // Comes before the first early return, since the limit outlives a refusal; a NaN or infinite
    // limit leaves the record's own in place.
    if (std::isfinite(in.ratioLimit)) r.RatioLimit = in.ratioLimit;
    if (!IsShapeChecked(in.shape, s[kSecGap1], s[kSecGap2])) {
        r.Flags |= kFlagUnsupportedSection;
        return CheckDriverNotCheckable(kReasonUnsupportedShape, r);
    }
    if (const LONG reason = ValidatePointInput(in); reason != codefw::kReasonNone) {
        return CheckDriverNotCheckable(reason, r);
    }
    if (const LONG reason = BucklingLengthReason(in); reason != codefw::kReasonNone) {
        return CheckDriverNotCheckable(reason, r);
    }
    r.SectionProp10 = s[kSecWeb];
    r.SectionProp11 = s[kSecFlange];
    r.SectionProp13 = s[kSecFlange2];
    BucklingSwitches(in, r);
    const RunOutcome run = RunChecks(in, r);
    if (run.reason != codefw::kReasonNone) return CheckDriverNotCheckable(run.reason, r);
    r.Status = run.status;
    // Replaces a failed status as well, so -1 alone does not tell whether the ratio held.
    if ((r.Flags & kFlagLocalStability) != 0) r.Status = kStatusLimitFailed;
    // a limit kind outside its table sets no limits: nothing is compared, nothing reads as checked
    const bool limitsSet = LimitSlendernessKindKnown(in.forces.n, in.compressionLimitKind, in.tensionLimitKind);
    if (in.slendernessCheckOn && limitsSet && SlendernessLimitReached(in.forces.n, r)) r.Status = kStatusLimitFailed;
    const bool tension = formulas::IsTension(in.forces.n);
    if (tension || (r.BucklingOnY == 0 && r.BucklingOnZ == 0)) r.Flags |= kFlagNoFlexuralBuckling;
    if (std::fabs(in.forces.my) <= formulas::kAbsent && in.definition.LaterBuck != 0) r.Flags |= kFlagNoLateralBuckling;
    r.SlendernessY = r.LambdaY;
    r.SlendernessZ = r.LambdaZ;
    return r.Status;
}

}  // namespace steelru
