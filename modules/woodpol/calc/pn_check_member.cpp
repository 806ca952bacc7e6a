#include "modules/woodpol/calc/pn_check_member.h"

#include "common/modulecore/physical_range.h"
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_steps.h"

namespace woodpol {
namespace {

// The shapes the checks take and their biaxial bending factor Km.
struct PnShapeRow {
    SHORT shape;
    double km;
};
constexpr PnShapeRow kPnShapes[] = {{31, 0.7}, {35, 0.7}, {42, 0.7}, {44, 0.7}, {45, 0.7},
                                    {51, 0.7}, {53, 0.7}, {55, 1.0}, {56, 1.0}};

bool IsLimitRatio(double value)
{
    return value >= 0.0 && modulecore::IsPhysicalMagnitude(value);
}

// The definition's factors the checks divide by.
void CheckDefinitionFactors(PnPoint& p)
{
    if (!modulecore::IsDesignFactor(p.def.gammaM0)) p.Refuse(kReasonInvalidPartialFactor);
    if (!modulecore::IsDesignFactor(p.def.Anetto)) p.Refuse(kReasonInvalidNetArea);
}

// The residual section of the fire situation; true when the fire checks cannot be made (shape
// 56, which has no fire check, a residual section gone or a corner radius too large for it).
bool FireSectionStops(PnPoint& p)
{
    if (p.shape == pn_shapes::kRound) {
        p.r.Flags |= kFlagFireShape56;
        return true;
    }
    ResidualFireSection(p);
    if (p.Refused()) return false;
    if ((p.r.Flags & kFlagsFireImpossible) != 0) return true;
    p.r.FireCase = 1;
    ReadResidualSection(p);
    return false;
}

// Steps 6 to 12: moduli, stress case, factors, lengths and slenderness with its limit.
void SectionAndSlendernessSteps(PnPoint& p, double km)
{
    CODE_Result& r = p.r;
    StoreSectionModuli(p);
    r.StressCase = ClassifyStressCase(p);
    r.Km = km;
    StoreModificationFactor(p);
    StoreSizeFactors(p);
    FixLengths(p);
    if (p.Refused()) return;
    StoreSlenderness(p);
    r.LambdaYCopy = r.LambdaY;
    r.LambdaZCopy = r.LambdaZ;
    CheckLimitSlenderness(p);
}

// Steps 13 to 18: design values, buckling, net area, the checks of the stress case and the
// tapered beam.
void StrengthSteps(PnPoint& p)
{
    CODE_Result& r = p.r;
    StoreDesignStrengths(p);
    if (p.Refused()) return;
    if (p.fire) FireDesignStrengths(p);
    SetBucklingFlags(p);
    if ((r.Flags & kFlagNoFlexuralBuckling) == 0) StoreBuckling(p);
    if ((r.Flags & kFlagNoLateralBuckling) == 0) StoreLateralBuckling(p);
    if (p.Refused()) return;
    ApplyNetArea(p);
    RunStressCaseChecks(p);
    TaperedBeam(p);
}

// Steps 6 to 18 of the point, over checked data; a step that refuses the point ends them.
void RunSteps(PnPoint& p, double km)
{
    SectionAndSlendernessSteps(p, km);
    if (!p.Refused()) StrengthSteps(p);
}

}  // namespace

int MarkNotCheckable(CODE_Result& r, LONG reason)
{
    const double limitRatio = r.LimitRatio;
    r.Reset();
    if (IsLimitRatio(limitRatio)) r.LimitRatio = limitRatio;
    r.Status = kStatusNotCheckable;
    r.SetNotCheckableReason(reason);
    return kStatusNotCheckable;
}

int MarkStopped(CODE_Result& r, LONG flag)
{
    MarkNotCheckable(r, codefw::kReasonNone);
    r.Flags = flag;
    return kStatusNotCheckable;
}

double ShapeKm(SHORT shape)
{
    for (const PnShapeRow& row : kPnShapes)
        if (row.shape == shape) return row.km;
    return 0.0;
}

int CheckMember(PnAccessors& in)
{
    CODE_Result& r = in.GetResult();
    r.Reset();
    const MembDefRecord* def = in.GetDefinition();
    if (def == nullptr) return MarkNotCheckable(r, codefw::kReasonUnreadDefinition);
    PnPoint p(in, *def, r);
    p.shape = in.GetSectionShape();
    const double km = ShapeKm(p.shape);
    if (km == 0.0) {
        r.Flags |= kFlagUnsupportedShape;
        r.Status = kStatusNotCheckable;
        return kStatusNotCheckable;
    }
    r.LimitRatio = in.GetLimitRatio();
    if (!IsLimitRatio(r.LimitRatio)) p.Refuse(kReasonInvalidRatioLimit);
    ReadMaterial(p);
    CheckDefinitionFactors(p);
    ReadForces(p);
    if (p.Refused()) return MarkNotCheckable(r, p.reason);

    p.fire = in.GetFireSituation() != 0;
    if (p.fire && FireSectionStops(p)) {
        r.Status = kStatusFailed;
        return kStatusFailed;
    }
    if (!p.fire) ReadHostSection(p);
    CheckSectionValues(p);
    if (TaperedBeamStops(p)) return MarkStopped(r, kFlagTaperNotGlulam);
    if (p.Refused()) return MarkNotCheckable(r, p.reason);

    RunSteps(p, km);
    if (p.Refused()) return MarkNotCheckable(r, p.reason);
    r.Status = GoverningRatio(r);
    return r.Status;
}

}  // namespace woodpol
