#include "modules/steeluk/calc/bs_driver.h"

#include "common/codefw/calc/buckling_axes.h"
#include "common/codefw/calc/buckling_left_out.h"
#include "common/codefw/calc/check_arithmetic.h"
#include "common/modulecore/physical_range.h"
#include "common/steelsect/section_groups.h"
#include "modules/steeluk/calc/bs_material.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/calc/result_stream.h"

namespace steeluk {
namespace {

static_assert(((kFlagSlendernessLimit | kFlagNoMemberBuckling | kFlagNoLateralBuckling | kFlagLtbNoMoment |
                kFlagLtbNoCompressedFlange | kFlagLtbNotSusceptible | kFlagUnsupportedShape | kFlagLtbSkippedShape |
                kFlagLtbNoFamilyRule | kFlagSlenderWebShear | kFlagSlenderFlangeRange | kFlagNoEffectiveSection |
                kFlagMomentChecksNotEvaluable) &
               codefw::kLeftOutFlagMask) == 0);

// The shapes without a rule, and those without a family: their classes and ratios would carry
// no meaning.
bool IsRejectedShape(SHORT shape)
{
    return steelsect::IsUnsupportedShape(shape) || steelsect::MapShapeToFamily(shape) == steelsect::kNoFamily;
}

// The record as a point not checkable leaves it: reset, with the ratio limit (unless it is no
// number), the flags of the sections no rule covers, Status -2 and the reason.
int NotCheckable(CODE_Result& r, LONG reason)
{
    const double ratioLimit = r.RatioLimit;
    const LONG shapeFlags = r.Flags & (kFlagUnsupportedShape | kFlagSlenderFlangeRange | kFlagNoEffectiveSection);
    r.Reset();
    if (modulecore::IsPhysicalMagnitude(ratioLimit)) r.RatioLimit = ratioLimit;
    r.Flags = shapeFlags;
    r.Status = kStatusNotCheckable;
    r.SetNotCheckableReason(reason);
    return kStatusNotCheckable;
}

// An axis that buckles needs a length to buckle over: a segment length of none would make its
// slenderness 0 and its strength the section's.
void CheckSegmentLength(BsPoint& p, SHORT active, int lengthId)
{
    if (active == 1 && !modulecore::IsPositiveQuantity(p.in.GetValue(lengthId))) p.Refuse(kReasonBucklingLength);
}

bool SecondMomentsGiven(const steelsect::SectionData& s)
{
    return modulecore::IsPositiveQuantity(s.Iy) && modulecore::IsPositiveQuantity(s.Iz);
}

// Without My at the point the lateral-torsional check is not made, unless the moment of the
// lateral segment gave it a ratio, or asked for one that could not be evaluated beside a shear
// failure: mLT MLT / Mb counts in the verdict, so it is shown as made.
// Without a moment that is the reason named, not the flanges it leaves uncompressed.
void FlagNoLateralMoment(CODE_Result& r, double My)
{
    const bool lateralNotEvaluable =
        (r.Flags & kFlagMomentChecksNotEvaluable) != 0 && codefw::IsPresent(r.FactorMLT * r.MomentLT);
    if (codefw::IsPresent(My) || r.UfbMy > 0.0 || lateralNotEvaluable) return;
    r.Flags |= kFlagNoLateralBuckling | kFlagLtbNoMoment;
    r.Flags &= ~kFlagLtbNoCompressedFlange;
}

}  // namespace

int CheckMember(codefw::CheckAccessors& in, const BS59_MembParams& def, CODE_Result& r)
{
    r.Reset();
    BsPoint p(in, def, r);
    p.shape = in.GetSectionShape();
    if (IsRejectedShape(p.shape)) {
        r.Flags |= kFlagUnsupportedShape;
        return NotCheckable(r, kReasonUnsupportedShape);
    }
    if (in.HasCaseData()) r.RatioLimit = in.GetCaseReal2();
    ReadPointData(p);
    r.WebThickness = p.sec.tw;
    r.FlangeThickness = p.sec.tf;
    r.Element3Thickness = p.sec.tf2;
    if (!modulecore::IsDesignFactor(r.RatioLimit)) p.Refuse(kReasonInvalidRatioLimit);
    FixBucklingAxes(p);
    if (p.Refused()) return NotCheckable(r, p.reason);

    r.Status = RunChecks(p);
    if (p.Refused() && FailsInShear(p)) r.Status = ShearFailure(p);
    else if (p.Refused()) return NotCheckable(r, p.reason);
    // Whatever a step made of its data, no number that is none stands as a result.
    if (!ResultsFinite(r)) return NotCheckable(r, kReasonNotEvaluable);
    FinishPoint(p);
    return r.Status;
}

void FixBucklingAxes(BsPoint& p)
{
    CODE_Result& r = p.r;
    p.BuckFactorY = codefw::PointBucklingFactor(p.in.GetValue(kValueBuckFactorY), p.def.CoefY);
    p.BuckFactorZ = codefw::PointBucklingFactor(p.in.GetValue(kValueBuckFactorZ), p.def.CoefZ);
    // A factor below 1e-6 of an axis asked to buckle would switch it off without a word.
    if (!modulecore::IsPhysicalMagnitude(p.BuckFactorY) || !modulecore::IsPhysicalMagnitude(p.BuckFactorZ) ||
        codefw::IsMadeUpBucklingFactor(p.BuckFactorY, p.def.SuppCondY, kNoBucklingType) ||
        codefw::IsMadeUpBucklingFactor(p.BuckFactorZ, p.def.SuppCondZ, kNoBucklingType)) {
        p.Refuse(kReasonInvalidBuckFactor);
        return;
    }
    // Every section the checks take bends about both axes: a second moment not above 1 mm^4 was
    // not given, and would switch buckling about its axis off.
    if (!SecondMomentsGiven(p.sec) || !SecondMomentsGiven(p.secFlagged)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    // An axis left out on purpose is said so by the verification lines, never passed in silence.
    r.Flags |= codefw::LeftOutFlags(codefw::BucklingLeftOut(p.BuckFactorY, p.def.SuppCondY, kNoBucklingType),
                                    codefw::BucklingLeftOut(p.BuckFactorZ, p.def.SuppCondZ, kNoBucklingType));
    r.BucklingY = codefw::SwitchBucklingAxis(p.BuckFactorY, p.secFlagged.Iy, p.def.SuppCondY == kNoBucklingType);
    r.BucklingZ = codefw::SwitchBucklingAxis(p.BuckFactorZ, p.secFlagged.Iz, p.def.SuppCondZ == kNoBucklingType);
    r.FactorY = p.BuckFactorY;
    r.FactorZ = p.BuckFactorZ;
    CheckSegmentLength(p, r.BucklingY, kValueSegmentLengthY);
    CheckSegmentLength(p, r.BucklingZ, kValueSegmentLengthZ);
}

int RunChecks(BsPoint& p)
{
    CODE_Result& r = p.r;
    p.sectionGroup = steelsect::SectionGroup(p.shape);
    r.SectionFamily = steelsect::MapShapeToFamily(p.shape);
    r.ForceCase = DetermineStressState(p);
    SetMaterialValues(p);
    SetEpsilon(p);
    ElasticSectionModuli(p);
    PlasticSectionProperties(p);
    ClassifySection(p);
    r.Aeff = p.sec.A;
    r.SeffY = r.Zy;
    r.ZeffY = r.SeffY;
    r.SeffZ = r.Zz;
    r.ZeffZ = r.SeffZ;
    const bool bending = codefw::IsPresent(p.forces.My) || codefw::IsPresent(p.forces.Mz);
    if (r.SectionClass == 3 && bending)
        SemiCompactModulus(p);
    else if (r.SectionClass == 4)
        SlenderEffectiveSection(p);
    CompressedFlangeAndLength(p);
    LateralTorsionalBuckling(p);
    SectionResistances(p);
    CompressiveStrength(p);
    const double ufs = SectionStrengthRatio(p);
    const double ufb = MemberBucklingRatio(p);
    r.Ratio = ufs > ufb ? ufs : ufb;
    return r.Ratio <= r.RatioLimit ? kStatusPassed : kStatusFailed;
}

void FinishPoint(BsPoint& p)
{
    CODE_Result& r = p.r;
    // The limit holds LE / r, whatever the reduction of a slender section's slenderness for pc.
    const codefw::AxisSlenderness y{r.BucklingY, p.slendernessY};
    const codefw::AxisSlenderness z{r.BucklingZ, p.slendernessZ};
    if (p.in.HasCaseData() && codefw::LimitSlendernessReached(p.forces.N, p.in.GetCaseReal1(), y, z)) {
        r.Flags |= kFlagSlendernessLimit;
        if (p.in.GetCaseInt1() != 0) r.Status = kStatusLimitFailed;
    }
    // Tension as the force case counts it: an axial force within 1e-6 N of zero is none.
    const bool tension = p.forces.N < -codefw::kPresentMagnitude;
    if (tension || (r.BucklingY == 0 && r.BucklingZ == 0)) r.Flags |= kFlagNoMemberBuckling;
    FlagNoLateralMoment(r, p.forces.My);
    r.SlendernessY = r.LambdaY;
    r.SlendernessZ = r.LambdaZ;
}

SHORT DetermineStressState(BsPoint& p)
{
    CODE_Result& r = p.r;
    return steelsect::DetermineFibreStressState(
        p.forces.Normal(), p.sec, p.shape,
        {&r.StressSpare1, &r.StressSpare2, &r.SigmaNc, &r.SigmaNt, &r.SigmaMy1, &r.SigmaMz1, &r.SigmaMy2, &r.SigmaMz2,
         &r.SigmaMy1Scaled, &r.SigmaMz1Scaled, &r.SigmaMy2Scaled, &r.SigmaMz2Scaled});
}

}  // namespace steeluk
