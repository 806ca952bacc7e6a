// The tapered-beam step of a point over the pure rule of pn_tapered.
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_steps.h"
#include "modules/woodpol/calc/pn_tapered.h"

namespace woodpol {

void TaperedBeamCheck(PnPoint& p)
{
    CODE_Result& r = p.r;
    // Reads strengths and SigmaMy1 from the record, so those must be final by now.
    const PN_TaperedBeamResult t = CheckTaperedBeam(
        {p.shape, p.forces.My, r.SigmaMy1, r.FmYD, r.Fc90D, r.Ft90D, p.def.CurveType, p.def.CurveAngle});
    // A rule that did not run is no refusal: the record stays as it was.
    if (!t.Ran) return;
    if (t.NotCheckable) {
        p.Refuse(t.AngleInvalid ? kReasonInvalidTaperAngle : kReasonInvalidTaperedBeam);
        return;
    }
    r.TaperAngle = t.TaperAngle;
    // Replaces the provisional value, equal to FvD, that StoreDesignStrengths stored.
    r.FmAlphaCD = t.FmAlphaCD;
    r.FmAlphaTD = t.FmAlphaTD;
    r.SigmaTaperStraight = t.SigmaTaperStraight;
    r.SigmaTaperEdge = t.SigmaTaperEdge;
    r.RatioTaper1 = t.RatioTaper1;
    r.RatioTaper2 = t.RatioTaper2;
    r.RatioTaper = t.RatioTaper;
}

}  // namespace woodpol
