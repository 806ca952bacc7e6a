// What a timber check cannot be made from: stored codes outside their maps, quantities that must
// be positive and are not, and values too large to be physical. Each stops the run with its bit,
// so the point is not checkable instead of passing on a value that was made up.
#include <cmath>
#include <iterator>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_curve_lists.h"
#include "common/timberfw/ec5_input_limits.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

constexpr LONG kCurveTypeTapered = 0;
constexpr LONG kCurveTypeDoubleTapered = 1;
// The two bits of one axis of LEffectBits: at most one of them is set.
constexpr SHORT kLEffectY = 0x1 | 0x4;
constexpr SHORT kLEffectZ = 0x2 | 0x8;

// A stored code and the closed range of codes the check has a rule for.
struct CodeRange {
    LONG value;
    LONG lowest;
    LONG highest;
};

bool InRange(const CodeRange& code) { return code.lowest <= code.value && code.value <= code.highest; }

bool OneBitAtMost(SHORT bits, SHORT mask) { return (bits & mask) != mask; }

// The curved-beam values the beam's rule reads: a tapered beam its angle only (0 is a prismatic
// one), a double tapered beam its apex depth and kvol, a curved one its radius and lamination too.
bool CurveValuesUsable(const MEMB_Definition& d)
{
    const LONG type = CurveInt(d, kCurveType, kCurveTypeTapered);
    const double angle = CurveValue(d, kCurveAngle);
    if (!(angle >= 0.0) || !IsPhysicalMagnitude(angle)) return false;
    if (type == kCurveTypeTapered) return true;
    if (!IsPositiveQuantity(CurveValue(d, kCurveHap)) || !IsPositiveQuantity(CurveValue(d, kCurveKvol))) return false;
    return type == kCurveTypeDoubleTapered ||
           (IsPositiveQuantity(CurveValue(d, kCurveRayon)) && IsPositiveQuantity(CurveValue(d, kCurveLamThick)));
}

// A negative length factor the calculation object could not turn into a length: the member
// length it is relative to is 0.
bool RelativeLengthWithoutMember(const MEMB_Definition& d)
{
    if (IsPositiveQuantity(d.MemberLength)) return false;
    for (double factor : d.LengthFactor)
        if (factor < 0.0) return true;
    return false;
}

}  // namespace

void EC5_CalcEngine::CheckDefinitionData()
{
    const MEMB_Definition& d = *definition_;
    const CodeRange codes[] = {
        {d.TimbClass, 1, 3},
        {CurveInt(d, kCurveDoVerify), 0, 1},
        {d.LaterBuck, 0, 3},
        {d.MoisFull, 0, 1},
        {d.CodeData.IsPipe, 0, 1},
        {d.CodeData.IsDrectSolid, 0, 1},
        // 0 reads as permanent, the safe side.
        {GetForcesInfo(kInfoLoadDuration), 0, 5},
        {GetMemberInt(kDatumMaterialKind), kSolidTimber, kOtherMaterial},
        {GetMemberInt(kDatumWoodType), 0, 2},
    };
    // A net section is at most the gross one.
    bool valid = !(d.NetSectionFactor > 1.0) && std::isfinite(d.NetSectionFactor) && OneBitAtMost(d.LEffectBits, kLEffectY) && OneBitAtMost(d.LEffectBits, kLEffectZ) &&
                 !RelativeLengthWithoutMember(d) && IsDesignFactor(d.gammaM0) &&
                 IsPositiveQuantity(CurveValue(d, kCurveSystemCoeff, record_.Kls));
    for (const CodeRange& code : codes) valid = valid && InRange(code);
    if (CurveInt(d, kCurveDoVerify) == 1) valid = valid && CurveValuesUsable(d);
    if (!valid) record_.CheckFlags |= kFlagDefinitionInvalid;
}

// The tapered and curved checks (DoVerify 1 under a moment about y) exist for glued laminated
// timber only: a beam of that shape in another material would pass on its straight-member checks
// alone, so it is not checkable and says why.
void EC5_CalcEngine::CheckTaperedMaterial()
{
    // A material kind outside its codes has stopped the run already, with its own reason.
    if (RunStopped(record_.CheckFlags) || materialKind_ == kGlulam || CurveInt(*definition_, kCurveDoVerify) != 1)
        return;
    if (std::fabs(point_.My) > timbercommon::kZeroTolerance) record_.CheckFlags |= kFlagTaperNotGlulam;
}

// Fire duration and protection time are times, the charring rate a speed: none is negative, and
// the duration and a rate the user gives are above 0.
void EC5_CalcEngine::CheckFireData()
{
    const MEMB_Definition& d = *definition_;
    const bool userRate = (d.FireBits & kFireUserRate) != 0;
    const bool valid = IsPositiveQuantity(d.Fire_resist) && d.Fire_surfprot >= 0.0 &&
                       IsPhysicalMagnitude(d.Fire_surfprot) && (!userRate || IsPositiveQuantity(d.Fire_speedval));
    if (!valid) record_.CheckFlags |= kFlagDefinitionInvalid;
}

// Characteristic values are never negative, and no value is beyond a physical magnitude; a value
// of 0 under a demand stops the run where the ratio is formed. The admissible ratio is a design
// factor.
void EC5_CalcEngine::CheckDesignValues()
{
    const double values[] = {material_.fmk,  material_.ft0k,  material_.fc0k, material_.fvk,   material_.E0mean,
                             material_.E005, material_.Gmean, material_.ft90k, material_.fc90k, material_.rhok,
                             record_.Ft0d,   record_.Fc0d,    record_.FmYd,    record_.FmZd,    record_.Fvd,
                             record_.Fc90d,  record_.Ft90d,   section_.E005d,  section_.Gd};
    for (double value : values)
        if (!(value >= 0.0) || !IsPhysicalMagnitude(value)) record_.CheckFlags |= kFlagDesignDataInvalid;
    // The case's admissible ratio, by the rule of every module's design factors.
    if (!IsDesignFactor(record_.RatioLimit)) record_.CheckFlags |= kFlagDesignDataInvalid;
}

}  // namespace timberfw
