#include <cmath>

#include "common/codefw/calc/check_arithmetic.h"
#include "modules/steelno/calc/ns_interaction.h"

namespace steelno {
namespace {

// Value ids of one moment diagram.
struct MomentDiagramIds {
    int end1;
    int end2;
    int between;
    int smallest;
    int largest;
    int psi;
};

constexpr MomentDiagramIds kDiagramY{5, 6, 7, 8, 9, 10};
constexpr MomentDiagramIds kDiagramZ{11, 12, 13, 14, 15, 16};
constexpr MomentDiagramIds kDiagramUpperFlange{17, 21, 18, 19, 20, 22};
constexpr MomentDiagramIds kDiagramLowerFlange{23, 27, 24, 25, 26, 28};

constexpr double kBetaDistributedLoad = 1.3;
constexpr double kBetaConcentratedLoad = 1.4;

// End moments: 1.8 - 0.7 psi.
double EndMomentBeta(NsPoint& p, const MomentDiagramIds& ids)
{
    return 1.8 - 0.7 * p.in.GetValue(ids.psi);
}

// End moments with a transverse load: the end-moment factor moved towards 1.3 by MQ/dM; 1.0 when
// the diagram has no range.
double CombinedBeta(NsPoint& p, const MomentDiagramIds& ids)
{
    codefw::CheckAccessors& in = p.in;
    const double range = in.GetValue(ids.largest) - in.GetValue(ids.smallest);
    if (!(std::fabs(range) > codefw::kMinDivisor)) return 1.0;
    const double beta = EndMomentBeta(p, ids);
    const double MQ = std::fabs((in.GetValue(ids.end1) + in.GetValue(ids.end2)) / 2.0 - in.GetValue(ids.between));
    return beta + MQ / range * (kBetaDistributedLoad - beta);
}

// The factor of load type 0..4; false for a type outside them.
bool BetaOfLoadType(NsPoint& p, SHORT loadType, const MomentDiagramIds& ids, double& beta)
{
    switch (loadType) {
    case 0: beta = EndMomentBeta(p, ids); return true;
    case 1: beta = kBetaDistributedLoad; return true;
    case 2:
    case 3: beta = kBetaConcentratedLoad; return true;
    case 4: beta = CombinedBeta(p, ids); return true;
    default: return false;
    }
}

}  // namespace

void ComputeEquivalentMomentFactors(NsPoint& p)
{
    CODE_Result& r = p.r;
    const NS_MembParams& params = p.def.params;
    const MomentDiagramIds& lateral = r.CompressedFlange == 1 ? kDiagramUpperFlange : kDiagramLowerFlange;
    if (BetaOfLoadType(p, params.LoadY, kDiagramY, r.BetaMY)) {
        BetaOfLoadType(p, params.LoadY, lateral, r.BetaMLT);
        r.BetaMLT2 = r.BetaMLT;
    } else {
        r.BetaMY = 1.0;
        r.BetaMLT = 1.0;
    }
    if (!BetaOfLoadType(p, params.LoadZ, kDiagramZ, r.BetaMZ)) {
        r.BetaMZ = 1.0;
        r.BetaMLT2 = 1.0;
    }
}

}  // namespace steelno
