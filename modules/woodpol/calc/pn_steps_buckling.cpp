// The buckling steps of a point: the slenderness with built-up members, flexural buckling and
// lateral buckling, each over the pure rules of pn_buckling and pn_lateral_buckling.
#include "modules/woodpol/calc/pn_buckling.h"
#include "modules/woodpol/calc/pn_lateral_buckling.h"
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_steps.h"

namespace woodpol {
namespace {

// Value ids of the lateral-buckling lengths and of the point's place along the member.
constexpr int kValueLateralLengthUpper = 31;
constexpr int kValueLateralLengthLower = 32;
constexpr int kValueLateralCoefUpper = 35;
constexpr int kValueLateralCoefLower = 36;
constexpr int kValuePosition = 37;

// Bits of the definition's built-up settings.
constexpr SHORT kPackedZ = 0x2;    // FourrType: packed built-up member in z
constexpr SHORT kFastenerZ1 = 0x2;  // LEffect: connectors of kind 1 in z
constexpr SHORT kFastenerZ2 = 0x8;  // kind 2 in z

// Kind 1 is tested first: with both marks its row applies.
short FastenerKindZ(SHORT lEffect)
{
    if ((lEffect & kFastenerZ1) != 0) return 1;
    return (lEffect & kFastenerZ2) != 0 ? 2 : 0;
}

// The braces are filled by position, so this order has to match the member order of PnConnectors.
// Several neighbours are plain numbers, and a swap would still compile.
PnConnectors ConnectorsOf(PnPoint& p)
{
    const MembDefRecord& d = p.def;
    return {d.IntBracesY,       d.IntBracesZ,         d.IntBracesFlags,
            d.SystemLengthY,    d.SystemLengthZ,      p.in.GetMemberLength(),
            p.in.GetValue(kValuePosition)};
}

// Part of this comes from the record, not the definition: LengthY and LengthZ must already be
// stored there. ResPiece1Member and ResPiece2Member are written by ResidualFireSection, so in a
// fire case that step has to run before the slenderness.
PnSlendernessInput SlendernessInputOf(PnPoint& p)
{
    const MembDefRecord& d = p.def;
    const PnSection& m = p.member;
    PnSlendernessInput in;
    in.LengthY = p.r.LengthY;
    in.LengthZ = p.r.LengthZ;
    in.CoefY = p.in.GetValue(kValueCoefficientY);
    in.CoefZ = p.in.GetValue(kValueCoefficientZ);
    in.A = m.A;
    in.Iy = m.Iy;
    in.Iz = m.Iz;
    in.b = m.b;
    in.h = m.h;
    in.Shape = p.shape;
    in.ComposeY = (d.FireFlags & kComposeY) != 0;
    in.ComposeZ = (d.FireFlags & kComposeZ) != 0;
    in.FourrTypeZ = (d.FourrType & kPackedZ) != 0;
    // Reduces the LEffect bits to one kind: 0x2 gives 1, 0x8 gives 2, 0xA gives 1 because kind 1
    // wins, and a word with neither bit gives 0.
    in.LEffectZ = FastenerKindZ(d.LEffect);
    in.LoadDuration = p.in.GetValue(kValueDurationClass);
    in.FireCase = p.r.FireCase != 0;
    in.ResPiece1Member = p.r.ResPiece1Member;
    in.ResPiece2Member = p.r.ResPiece2Member;
    return in;
}

// Needs the results of earlier steps: Wy from StoreSectionModuli, and E, G and FmYD from
// StoreDesignStrengths. When FireDesignStrengths has run, the same fields hold the fire values, so
// they reach this rule with no fire branch here.
PnLateralInput LateralInputOf(PnPoint& p)
{
    const MembDefRecord& d = p.def;
    const PnSection& m = p.member;
    PnLateralInput in;
    in.Shape = p.shape;
    in.SigmaMy1 = p.r.SigmaMy1;
    in.LoadLevel = d.LoadLevel;
    in.UppFlange = d.UppFlange;
    in.LowFlange = d.LowFlange;
    in.UppFlangeCoef = d.UppFlangeCoef;
    in.LowFlangeCoef = d.LowFlangeCoef;
    in.MemberLength = p.in.GetMemberLength();
    in.RefLengthUpper = p.in.GetValue(kValueLateralLengthUpper);
    in.RefLengthLower = p.in.GetValue(kValueLateralLengthLower);
    in.CoefUpper = p.in.GetValue(kValueLateralCoefUpper);
    in.CoefLower = p.in.GetValue(kValueLateralCoefLower);
    in.b = m.b;
    in.h = m.h;
    in.Iy = m.Iy;
    in.Iz = m.Iz;
    in.ItHost = m.It;
    in.Wy = p.r.Wy;
    // E is the stiffness of the design set, which DesignStrengths takes from E005; the mean value
    // goes in separately as E0mean.
    in.E = p.strength.E;
    in.G = p.strength.G;
    in.E0mean = p.material.E0mean;
    in.fmk = p.material.fmk;
    in.FmYD = p.r.FmYD;
    return in;
}

}  // namespace

// On a fault the point is refused before anything is copied, so the record keeps the slenderness
// values and flags it had. StoreBuckling reads LambdaY and LambdaZ from the record and therefore
// has to follow this step.
void StoreSlenderness(PnPoint& p)
{
    const PnSlenderness s = Slenderness(SlendernessInputOf(p), ConnectorsOf(p));
    if (s.Fault != PnFault::kNone) {
        p.Refuse(ReasonOfFault(s.Fault));
        return;
    }
    CODE_Result& r = p.r;
    r.LambdaY = s.LambdaY;
    r.LambdaZ = s.LambdaZ;
    r.ConnectorSpacingY = s.ConnectorSpacingY;
    r.ConnectorSpacingZ = s.ConnectorSpacingZ;
    // Flags are added with OR because other steps put their own bits in the same word; an
    // assignment would erase them.
    r.Flags |= s.Flags;
}

void StoreBuckling(PnPoint& p)
{
    CODE_Result& r = p.r;
    // The slenderness values come from the record, while E comes from p.strength, so both
    // StoreSlenderness and the step that sets the strengths must have run. The list is positional.
    const PnBuckling b = CheckBuckling(
        {r.LambdaY, r.LambdaZ, p.strength.E, p.material.fc0k, p.material.TimberKind, r.BucklingY, r.BucklingZ});
    if (b.Fault != PnFault::kNone) {
        p.Refuse(ReasonOfFault(b.Fault));
        return;
    }
    r.SigmaCritY = b.SigmaCritY;
    r.SigmaCritZ = b.SigmaCritZ;
    r.LambdaRelY = b.LambdaRelY;
    r.LambdaRelZ = b.LambdaRelZ;
    r.BetaC = b.BetaC;
    r.KY = b.KY;
    r.KZ = b.KZ;
    r.KcY = b.KcY;
    r.KcZ = b.KcZ;
    r.Kc = b.Kc;
}

// Kcrit stored here is the factor that RunStressCaseChecks later passes on for bending about y, so
// this step has to come before those checks.
void StoreLateralBuckling(PnPoint& p)
{
    const PnLateralBuckling l = CheckLateralBuckling(LateralInputOf(p));
    if (l.Fault != PnFault::kNone) {
        p.Refuse(ReasonOfFault(l.Fault));
        return;
    }
    CODE_Result& r = p.r;
    r.LengthLT = l.LengthLT;
    r.LambdaRelM = l.LambdaRelM;
    r.McritLT = l.McritLT;
    r.SigmaMcrit = l.SigmaMcrit;
    r.Kcrit = l.Kcrit;
    r.Flags |= l.Flags;
}

}  // namespace woodpol
