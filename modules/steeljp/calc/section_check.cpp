/*
 * Fills the section ratios of the record and returns the larger of the governing normal and shear
 * ratios. SectionCheck writes the ratio field of the current stress state only, then the
 * equivalent-stress, shear and width-thickness values, and two helpers pick the governing ratios
 * and note which case each came from. The width-thickness ratios do not enter the returned value;
 * above 1.0 they set a flag. Stresses, allowable stresses and limits must already be in the
 * record.
 */
#include "modules/steeljp/calc/section_check.h"

#include <cmath>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"

namespace steeljp {
namespace {

// The state's own section ratio field, in the order of sectionCase 1..8 (states 0, 4, 1, 2, 3,
// 5, 6, 7), then the equivalent stress (9).
struct StateRatio {
    SHORT state;
    double CODE_Result::*field;
};

// The position, not the state number, gives sectionCase: state 5 stands sixth, so a governing
// ufsNMy is reported as 6. Reordering the rows changes the reported case.
constexpr StateRatio kStateRatios[] = {
    {0, &CODE_Result::ufsNt},  {4, &CODE_Result::ufsNc},  {1, &CODE_Result::ufsMy},
    {2, &CODE_Result::ufsMz},  {3, &CODE_Result::ufsMyMz}, {5, &CODE_Result::ufsNMy},
    {6, &CODE_Result::ufsNMz}, {7, &CODE_Result::ufsNMyMz},
};

// The largest of the state ratios and the equivalent-stress ratio, and which one it is.
double GoverningNormalRatio(CODE_Result& res)
{
    double governing = res.*kStateRatios[0].field;
    res.sectionCase = governing > 0.0 ? 1 : 0;
    SHORT sectionCase = 1;
    for (const StateRatio& r : kStateRatios) {
        if (res.*r.field > governing) {
            governing = res.*r.field;
            res.sectionCase = sectionCase;
        }
        ++sectionCase;
    }
    // After the eight rows the counter stands at 9, the case of the equivalent stress. A tie keeps
    // the state's own ratio.
    if (res.ufsEq > governing) {
        governing = res.ufsEq;
        res.sectionCase = sectionCase;
    }
    return governing;
}

double GoverningShearRatio(CODE_Result& res)
{
    res.shearCase = res.ufsQy > 0.0 ? 1 : 0;
    // With ufsQy 0.4 and ufsQz 0.6 the case is 2; equal ratios leave it at 1.
    if (res.ufsQz > res.ufsQy) {
        res.shearCase = 2;
        return res.ufsQz;
    }
    return res.ufsQy;
}

double SlendernessCheck(CheckState& state, double ratio, double limit)
{
    if (limit == 0.0) return 0.0;  // no limit for this section or stress distribution
    const double r = state.check.Ratio(ratio, limit, NotCheckable::AllowableStress);
    if (r > 1.0) state.res.flags |= kFlagWidthThickness;
    return r;
}

}  // namespace

double SectionCheck(CheckState& state)
{
    CODE_Result& res = state.res;
    for (const StateRatio& r : kStateRatios)
        if (r.state == res.stressState) res.*r.field = CombinedStressRatio(state);
    res.ufsEq = EquivalentStressRatio(state);
    res.ufsQy = ShearRatio(state, 1);
    res.ufsQz = ShearRatio(state, 2);
    res.webCheck = WebRatioCheck(state);
    res.flangeCheck = FlangeRatioCheck(state);
    const double normal = GoverningNormalRatio(res);
    const double shear = GoverningShearRatio(res);
    return normal > shear ? normal : shear;
}

double ShearRatio(CheckState& state, SHORT axis)
{
    const CODE_Result& res = state.res;
    const double tau = std::fabs(axis == 1 ? res.tauY : res.tauZ);
    const double torsion = std::fabs(axis == 1 ? res.tauTorY : res.tauTorZ);
    // Without shear or torsion the answer is 0 before fs is looked at, so an unusable fs does not
    // matter at such a point.
    if (!IsPresent(tau) && !IsPresent(torsion)) return 0.0;
    return state.check.Ratio(tau + torsion, res.fs, NotCheckable::AllowableStress);
}

double WebRatioCheck(CheckState& state)
{
    return SlendernessCheck(state, state.res.webRatio, state.res.webRatioMax);
}

double FlangeRatioCheck(CheckState& state)
{
    return SlendernessCheck(state, state.res.flangeRatio, state.res.flangeRatioMax);
}

}  // namespace steeljp
