#include "modules/steelno/calc/ns_driver.h"

#include <cmath>

#include "common/codefw/calc/buckling_axes.h"
#include "common/codefw/calc/buckling_left_out.h"
#include "common/codefw/calc/check_arithmetic.h"
#include "common/modulecore/physical_range.h"
#include "common/steelsect/section_groups.h"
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

static_assert(((kFlagSlendernessLimit | kFlagNoFlexuralBuckling | kFlagNoLateralBuckling | kFlagUnsupportedShape |
                kFlagNoEffectiveSection) &
               codefw::kLeftOutFlagMask) == 0);

// An axis asked for buckling (not the no-buckling type, a factor other than exactly 0, which
// means no buckling about it) whose factor is below 1e-6 or whose system length is none: it
// would be switched off without a word.
bool MadeUpBucklingAxis(double factor, double systemLength, SHORT buckType)
{
    if (codefw::BucklingLeftOut(factor, buckType, kNoBucklingType) != codefw::LeftOut::No) return false;
    return codefw::IsMadeUpBucklingFactor(factor, buckType, kNoBucklingType) ||
           !(std::fabs(systemLength) > codefw::kInertiaZero);
}

// The flags of the limit slenderness, about both axes, and the status when the case stops on it.
void ApplySlendernessLimit(NsPoint& p)
{
    CODE_Result& r = p.r;
    if (!p.in.HasCaseData()) return;
    if (!codefw::LimitSlendernessReached(p.forces.N, p.in.GetCaseReal1(), {r.BuckActiveY, r.LambdaY},
                                         {r.BuckActiveZ, r.LambdaZ}))
        return;
    r.CheckFlags |= kFlagSlendernessLimit;
    if (p.in.GetCaseInt1() != 0) r.Status = kStatusLimitFailed;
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
    return CheckResetPoint(in, def, r);
}

int CheckResetPoint(codefw::CheckAccessors& in, const MembDefRecord& def, CODE_Result& r)
{
    NsPoint p(in, def, r);
    p.shape = in.GetSectionShape();
    if (steelsect::IsUnsupportedShape(p.shape)) {
        r.CheckFlags |= kFlagUnsupportedShape;
        return NotCheckable(r, kReasonUnsupportedShape);
    }
    ReadPointData(p);
    if (in.HasCaseData()) r.RatioLimit = in.GetCaseReal2();
    CheckPointInputs(p);
    if (p.Refused()) return NotCheckable(r, p.reason);

    const NS_MembParams& params = def.params;
    p.BuckFactorY = codefw::PointBucklingFactor(in.GetValue(kValueBuckFactorY), params.CoefY);
    p.BuckFactorZ = codefw::PointBucklingFactor(in.GetValue(kValueBuckFactorZ), params.CoefZ);
    if (!std::isfinite(p.BuckFactorY) || !std::isfinite(p.BuckFactorZ)) return NotCheckable(r, kReasonInvalidBuckFactor);
    if (MadeUpBucklingAxis(p.BuckFactorY, in.GetValue(kValueSystemLengthY), params.SuppCondY) ||
        MadeUpBucklingAxis(p.BuckFactorZ, in.GetValue(kValueSystemLengthZ), params.SuppCondZ))
        return NotCheckable(r, kReasonBucklingLength);
    r.CheckFlags |= codefw::LeftOutFlags(codefw::BucklingLeftOut(p.BuckFactorY, params.SuppCondY, kNoBucklingType),
                                         codefw::BucklingLeftOut(p.BuckFactorZ, params.SuppCondZ, kNoBucklingType));
    r.BuckActiveY = codefw::SwitchBucklingAxis(p.BuckFactorY, p.secFlagged.Iy, params.SuppCondY == kNoBucklingType);
    r.BuckActiveZ = codefw::SwitchBucklingAxis(p.BuckFactorZ, p.secFlagged.Iz, params.SuppCondZ == kNoBucklingType);
    r.BuckFactorY = p.BuckFactorY;
    r.BuckFactorZ = p.BuckFactorZ;
    CheckLengthsResolve(p);
    if (p.Refused()) return NotCheckable(r, p.reason);

    r.Status = RunChecks(p);
    if (p.Refused()) return NotCheckable(r, p.reason);
    // Whatever a step made of its data, no number that is none stands as a result.
    if (!ResultsFinite(r)) return NotCheckable(r, kReasonNotEvaluable);

    ApplySlendernessLimit(p);
    if (p.forces.N <= -codefw::kFactorZero || (r.BuckActiveY == 0 && r.BuckActiveZ == 0))
        r.CheckFlags |= kFlagNoFlexuralBuckling;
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
    FlagElasticPlasticModuli(p);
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

SHORT DetermineStressState(NsPoint& p)
{
    CODE_Result& r = p.r;
    return steelsect::DetermineFibreStressState(
        p.forces.Normal(), p.sec, p.shape,
        {&r.Reserved1, &r.Reserved2, &r.SigmaN, &r.SigmaNTension, &r.SigmaMyTop, &r.SigmaMzLeft, &r.SigmaMyBottom,
         &r.SigmaMzRight, &r.SigmaMyTopB, &r.SigmaMzLeftB, &r.SigmaMyBottomB, &r.SigmaMzRightB});
}

}  // namespace steelno
