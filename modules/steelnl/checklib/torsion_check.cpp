// The torsion check at a point: St Venant, warping-shear and flange shares of the resistance.
#include <cmath>

#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/point_check_support.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {

// The flange bimoment of an I is taken as a quarter of |Mx| L unless geometry flag 5 or 6 asks
// for the full value.
constexpr float kPartialWarpingFactor = 0.25f;

// Torque times member length, zero for a section without two flanges and one web. With a torque of
// 2e6 N·mm and a length of 4000 mm the full value is 8e9; without either flag set to 1 it is 2e9.
float WarpingMomentOf(const NLIB_Model& model, const NLIB_Section& section, float torsion)
{
    if (!HasProperty(section, kPropTwoFlangesOneWeb)) return 0.0f;
    const bool full = model.Geometry.Flags[kFlagFullWarpingA] == 1 || model.Geometry.Flags[kFlagFullWarpingB] == 1;
    const float moment = std::fabs(torsion) * model.Member.Length;
    return full ? moment : moment * kPartialWarpingFactor;
}

}  // namespace

// A section without two flanges and one web gets its own message first; the message on the shares
// follows for every section that comes here.
void AddTorsionMessages(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at)
{
    if (!HasProperty(*at.Section, kPropTwoFlangesOneWeb)) {
        AddPointMessage(context, model, at, kTorsionClauses, kMsgTorsionWithoutWarping);
    }
    AddPointMessage(context, model, at, kTorsionClauses, kMsgTorsionShares);
}

// Returns true only if a check line was added; a point that cannot be located, or a section type
// the check does not support, gives false.
bool CheckTorsion(const NLIB_Context* context, NLIB_Model* model, int16_t point)
{
    const CheckedPoint at = LocateCheckedPoint(model, point);
    if (!at.Valid) return false;
    if (HasFirstNotSecond(*at.Section, kPropTorsionCheckApplies, kPropTorsionCheckPossible)) {
        AddPointMessage(context, model, at, kTorsionClauses, kMsgTorsionNotSupported);
        return false;
    }
    // Has to come before the results are read below: the share and the three resistances there
    // belong to the point computed last.
    ComputeTorsionResistances(context, model, at);
    const float torsion = std::fabs(at.Forces->Mx);
    at.Forces->WarpingMoment = WarpingMomentOf(*model, *at.Section, torsion);

    const NLIB_MemberResults& r = model->Results;
    const float share = r.StVenantShare;
    const float c1 = QuotientOrInfinity(torsion * share, r.TorsionResistanceSv);
    float c2 = 0.0f, c3 = 0.0f;
    // At a share of 1 the warping terms stay 0 and their resistances, which may be 0, are not
    // divided by. At a share of 0.3 the St Venant term takes 30% of the torque and the other two
    // terms 70% each.
    if (share < 1.0f) {
        c2 = QuotientOrInfinity(at.Forces->WarpingMoment * (1.0f - share), r.TorsionResistanceF);
        c3 = QuotientOrInfinity(torsion * (1.0f - share), r.TorsionResistanceW);
    }
    AddTorsionMessages(context, model, at);
    bool added = false;
    AddPointLine(context, model, at, kTorsionClauses, 0.0f, 3, c1, c2, c3, c1 + c2 + c3, &added);
    return added;
}

}  // namespace nenlib
