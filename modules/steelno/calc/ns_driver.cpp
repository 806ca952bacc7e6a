#include "modules/steelno/calc/ns_driver.h"

#include <cmath>

#include "common/codefw/calc/buckling_left_out.h"
#include "common/codefw/calc/check_arithmetic.h"
#include "common/codefw/calc/stress_state.h"
#include "common/modulecore/physical_range.h"
#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_check_ratio.h"
#include "modules/steelno/calc/ns_classification.h"
#include "modules/steelno/calc/ns_effective_section.h"
#include "modules/steelno/calc/ns_input_check.h"
#include "modules/steelno/calc/ns_interaction.h"
#include "modules/steelno/calc/ns_material.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/ns_resistance.h"
#include "modules/steelno/calc/result_stream.h"
#include "modules/steelno/definition/memb_def_codes.h"

namespace steelno {
namespace {

// The limit slenderness applies above this compression (N).
constexpr double kLimitCompression = 0.1;
// A buckling factor below this in magnitude switches the axis off.
constexpr double kFactorZero = 1e-6;
constexpr double kInertiaZero = 1e-12;
static_assert(((kFlagSlendernessLimit | kFlagNoFlexuralBuckling | kFlagNoLateralBuckling | kFlagUnsupportedShape |
                kFlagNoEffectiveSection) &
               codefw::kLeftOutFlagMask) == 0);

struct RejectedShapes {
    SHORT first;
    SHORT last;
};

// The shapes the checks have no rule for; beyond the host's last shape, 87, none is known.
constexpr RejectedShapes kRejectedShapes[] = {{43, 43}, {55, 55}, {62, 74}, {78, 81}, {85, 87}};
constexpr SHORT kLastHostShape = 87;

bool IsRejectedShape(SHORT shape)
{
    if (shape < 0 || shape > kLastHostShape) return true;
    for (const RejectedShapes& run : kRejectedShapes)
        if (shape >= run.first && shape <= run.last) return true;
    return false;
}

// The host's factor of an axis at the point, or the definition's where the host gives none; a
// negative factor (-1 braced, -2 sway) counts by its magnitude.
double BucklingFactor(double host, double definition)
{
    return std::fabs(codefw::TakenBucklingFactor(host, definition));
}

// Switches an axis off where it has no factor, no stiffness or no buckling type: its factor
// becomes 1.0. Answers BuckActive of the axis.
SHORT BucklingAxis(double& factor, double flaggedInertia, SHORT buckType)
{
    const bool off = std::fabs(factor) < kFactorZero || std::fabs(flaggedInertia) < kInertiaZero ||
                     buckType == kNoBucklingType;
    if (off) factor = 1.0;
    return off ? 0 : 1;
}

// An axis asked for buckling (not the no-buckling type, a factor other than exactly 0, which
// means no buckling about it) whose factor is below 1e-6 or whose system length is none: it
// would be switched off without a word.
bool MadeUpBucklingAxis(double factor, double systemLength, SHORT buckType)
{
    if (codefw::BucklingLeftOut(factor, buckType, kNoBucklingType) != codefw::LeftOut::No) return false;
    return factor < kFactorZero || !(std::fabs(systemLength) > kInertiaZero);
}

// The flags of the limit slenderness, about both axes, and the status when the case stops on it.
void ApplySlendernessLimit(NsPoint& p)
{
    CODE_Result& r = p.r;
    if (!(p.forces.N > kLimitCompression) || !p.in.HasCaseData()) return;
    const double limit = std::fabs(p.in.GetCaseReal1());
    const bool stop = p.in.GetCaseInt1() != 0;
    const bool reachedY = r.BuckActiveY == 1 && r.LambdaY >= limit;
    const bool reachedZ = r.BuckActiveZ == 1 && r.LambdaZ >= limit;
    if (!reachedY && !reachedZ) return;
    r.CheckFlags |= kFlagSlendernessLimit;
    if (stop) r.Status = kStatusLimitFailed;
}

// The record as a point not checkable leaves it: reset, with the ratio limit, the flags of the
// shape filter, Status -2 and the reason.
int NotCheckable(CODE_Result& r, LONG reason)
{
    const double ratioLimit = r.RatioLimit;
    const LONG shapeFlags = r.CheckFlags & kFlagUnsupportedShape;
    r.ResetResults();
    r.RatioLimit = ratioLimit;
    r.CheckFlags = shapeFlags;
    r.Status = kStatusNotCheckable;
    r.SetNotCheckableReason(reason);
    return kStatusNotCheckable;
}

// What the point has to stand on before any step: the case's ratio limit, the codes of the
// definition, and its section and material values.
void CheckPointInputs(NsPoint& p)
{
    if (!modulecore::IsDesignFactor(p.r.RatioLimit)) p.Refuse(kReasonInvalidRatioLimit);
    if (!HasKnownCodes(p.def.params)) p.Refuse(codefw::kReasonStoredCode);
    CheckSectionAndMaterial(p);
}

// The lengths the point's checks take from the definition (y buckling: Length1; z buckling and
// the base of the lateral-buckling length: Length2) must resolve to metres.
void CheckLengthsResolve(NsPoint& p)
{
    if (p.r.BuckActiveY == 1) ResolvedLength(p, 1);
    if (p.r.BuckActiveZ == 1 || p.def.params.LaterBuck != 0) ResolvedLength(p, 2);
}

}  // namespace

int CheckMember(codefw::CheckAccessors& in, const MembDefRecord& def, CODE_Result& r)
{
    r.ResetResults();
    r.SetNotCheckableReason(codefw::kReasonNone);
    NsPoint p(in, def, r);
    p.shape = in.GetSectionShape();
    if (IsRejectedShape(p.shape)) {
        r.CheckFlags |= kFlagUnsupportedShape;
        return NotCheckable(r, kReasonUnsupportedShape);
    }
    ReadPointData(p);
    if (in.HasCaseData()) r.RatioLimit = in.GetCaseReal2();
    CheckPointInputs(p);
    if (p.Refused()) return NotCheckable(r, p.reason);

    const NS_MembParams& params = def.params;
    p.BuckFactorY = BucklingFactor(in.GetValue(kValueBuckFactorY), params.CoefY);
    p.BuckFactorZ = BucklingFactor(in.GetValue(kValueBuckFactorZ), params.CoefZ);
    if (!std::isfinite(p.BuckFactorY) || !std::isfinite(p.BuckFactorZ)) return NotCheckable(r, kReasonInvalidBuckFactor);
    if (MadeUpBucklingAxis(p.BuckFactorY, in.GetValue(kValueSystemLengthY), params.SuppCondY) ||
        MadeUpBucklingAxis(p.BuckFactorZ, in.GetValue(kValueSystemLengthZ), params.SuppCondZ))
        return NotCheckable(r, kReasonBucklingLength);
    r.CheckFlags |= codefw::LeftOutFlags(codefw::BucklingLeftOut(p.BuckFactorY, params.SuppCondY, kNoBucklingType),
                                         codefw::BucklingLeftOut(p.BuckFactorZ, params.SuppCondZ, kNoBucklingType));
    r.BuckActiveY = BucklingAxis(p.BuckFactorY, p.secFlagged.Iy, params.SuppCondY);
    r.BuckActiveZ = BucklingAxis(p.BuckFactorZ, p.secFlagged.Iz, params.SuppCondZ);
    r.BuckFactorY = p.BuckFactorY;
    r.BuckFactorZ = p.BuckFactorZ;
    CheckLengthsResolve(p);
    if (p.Refused()) return NotCheckable(r, p.reason);

    r.Status = RunChecks(p);
    if (p.Refused()) return NotCheckable(r, p.reason);
    // Whatever a step made of its data, no number that is none stands as a result.
    if (!ResultsFinite(r)) return NotCheckable(r, kReasonNotEvaluable);

    ApplySlendernessLimit(p);
    if (p.forces.N <= -kFactorZero || (r.BuckActiveY == 0 && r.BuckActiveZ == 0)) r.CheckFlags |= kFlagNoFlexuralBuckling;
    // Without My no lateral check, unless a class-4 shift gave the case its lateral row.
    if (!codefw::IsPresent(p.forces.My) && !CaseHasLateralRows(r.ForceCase)) r.CheckFlags |= kFlagNoLateralBuckling;
    r.SlendernessYOut = r.LambdaY;
    r.SlendernessZOut = r.LambdaZ;
    return r.Status;
}

int RunChecks(NsPoint& p)
{
    CODE_Result& r = p.r;
    p.sectionGroup = SectionGroup(p);
    r.SectionFamily = MapShapeToFamily(p);
    r.ForceCase = DetermineStressState(p);
    SetMaterialValues(p);
    ElasticSectionModuli(p);
    PlasticSectionProperties(p);
    ClassifySection(p);
    r.Aeff = p.sec.A;
    r.WeffY = r.WelY;
    r.WeffZ = r.WelZ;
    if (r.SectionClass == 4) ComputeEffectiveSection(p);
    r.BetaA = AreaRatioBetaA(p);
    r.BetaW = ModulusRatioBetaW(p);
    SetupLateralBuckling(p);
    ComputeEquivalentMomentFactors(p);
    ComputeSectionResistances(p);
    CheckFlexuralBuckling(p);
    CheckLateralTorsionalBuckling(p);
    const double ufs = CheckSectionResistance(p);
    const double ufb = CheckMemberStability(p);
    r.Ratio = ufs > ufb ? ufs : ufb;
    return r.Ratio <= r.RatioLimit ? kStatusPassed : kStatusFailed;
}

SHORT ComputeFibreStresses(NsPoint& p)
{
    steelsect::FibreStresses s;
    const SHORT forceCase = steelsect::ComputeFibreStresses(p.forces.Normal(), p.sec, p.shape, s);
    CODE_Result& r = p.r;
    r.SigmaN = s.SigmaN;
    r.SigmaNTension = s.SigmaNTension;
    r.SigmaMyTop = s.SigmaMyTop;
    r.SigmaMzLeft = s.SigmaMzLeft;
    r.SigmaMyBottom = s.SigmaMyBottom;
    r.SigmaMzRight = s.SigmaMzRight;
    r.SigmaMyTopB = s.SigmaMyTopB;
    r.SigmaMzLeftB = s.SigmaMzLeftB;
    r.SigmaMyBottomB = s.SigmaMyBottomB;
    r.SigmaMzRightB = s.SigmaMzRightB;
    return forceCase;
}

SHORT DetermineStressState(NsPoint& p)
{
    CODE_Result& r = p.r;
    double* const stresses[] = {&r.Reserved1,  &r.Reserved2,     &r.SigmaN,        &r.SigmaNTension,
                                &r.SigmaMyTop, &r.SigmaMzLeft,   &r.SigmaMyBottom, &r.SigmaMzRight,
                                &r.SigmaMyTopB, &r.SigmaMzLeftB, &r.SigmaMyBottomB, &r.SigmaMzRightB};
    struct Classification final : codefw::StressClassification {
        explicit Classification(NsPoint& point) : point_(point) {}
        SHORT Classify() override { return ComputeFibreStresses(point_); }
        NsPoint& point_;
    } classification(p);
    return codefw::DetermineStressState(stresses, classification);
}

}  // namespace steelno
