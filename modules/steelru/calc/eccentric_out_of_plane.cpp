#include "modules/steelru/calc/eccentric_out_of_plane.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/eccentric_factors.h"
#include "modules/steelru/formulas/flange_pair.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/out_of_plane_bound.h"
#include "modules/steelru/formulas/out_of_plane_factor.h"

namespace steelru {
namespace {

constexpr int kOutOfPlaneCodeFromDesign = 1;  // moment-diagram code 1: m and M of the design step
constexpr int kOutOfPlaneShapeWelded = formulas::kUnequalFlangeI;

// The value ids of the out-of-plane moments of one axis.
struct OutOfPlaneIds {
    int middle[2];  // Ma: the larger of the pair
    int end[2];     // Mb
    int single;     // the single moment of case kind 1
};
constexpr OutOfPlaneIds kOutOfPlaneIdsY{{27, 28}, {11, 12}, 15};
constexpr OutOfPlaneIds kOutOfPlaneIdsZ{{25, 26}, {13, 14}, 16};

struct OutOfPlaneBending {
    double m;  // relative eccentricity
    double moment;
};

double OutOfPlaneValue(const EccentricInput& in, int id)
{
    return in.values[static_cast<std::size_t>(id)];
}

// |A·M / (N·W)|; no value where N·W vanishes while there is a moment.
std::optional<double> OutOfPlaneEccentricity(const EccentricInput& in, double moment, double modulus)
{
    if (std::fabs(moment) <= formulas::kAbsent) return 0.0;
    return formulas::RelativeEccentricity(in.section.area, moment, in.n, modulus);
}

std::optional<OutOfPlaneBending> OutOfPlaneMomentOf(const EccentricInput& in, const CODE_Result& r, bool y,
                                                   bool magnitude)
{
    const int code = y ? in.momentCodeY : in.momentCodeZ;
    const std::array<double, 6>& e = y ? r.EccentricityY : r.EccentricityZ;
    if (code == kOutOfPlaneCodeFromDesign) return OutOfPlaneBending{e[0], magnitude ? std::fabs(e[2]) : e[2]};
    const OutOfPlaneIds& ids = y ? kOutOfPlaneIdsY : kOutOfPlaneIdsZ;
    double moment = 0.0;
    if (in.singleMoment) {
        moment = OutOfPlaneValue(in, ids.single);
        if (magnitude) moment = std::fabs(moment);
    } else {
        const double ma = formulas::LargerMoment(OutOfPlaneValue(in, ids.middle[0]), OutOfPlaneValue(in, ids.middle[1]));
        const double mb = formulas::LargerMoment(OutOfPlaneValue(in, ids.end[0]), OutOfPlaneValue(in, ids.end[1]));
        moment = magnitude ? formulas::OutOfPlaneMomentMagnitude(ma, mb) : formulas::OutOfPlaneMoment(ma, mb);
    }
    const std::optional<double> m = OutOfPlaneEccentricity(in, moment, y ? r.ModulusY : r.ModulusZ);
    if (!m) return std::nullopt;
    return OutOfPlaneBending{*m, moment};
}

// The bending plane: y when My acts and z is the weaker axis, else z the other way round.
int OutOfPlaneAxis(int state, double iy, double iz)
{
    if ((state == 5 || state == 7) && iz < iy) return 1;
    if ((state == 6 || state == 7) && iy < iz) return 2;
    return 0;
}

std::optional<double> OutOfPlaneCmax(const EccentricInput& in, const CODE_Result& r, double moment)
{
    if (!formulas::OutOfPlaneBoundApplies(r.LambdaBarZ, r.SectionFamily)) return 1.0;
    const EccentricSection& s = in.section;
    const formulas::CmaxInput c{s.webHeight, r.TorsionConstant, r.LambdaZ, s.area, s.iy, s.iz, moment, in.n};
    const bool welded = in.shape == kOutOfPlaneShapeWelded;
    if (formulas::IsOneOf(in.group, {1, 9}) && !welded) return formulas::CmaxDoublySymmetric(c);
    if (in.group == 7 || welded) {
        return formulas::CmaxMonosymmetric(c, {s.flanges, s.height, s.webHeight, in.group == 7});
    }
    return 1.0;
}

}  // namespace

std::optional<double> EccentricOutOfPlaneC(const EccentricInput& in, const CODE_Result& r)
{
    if (!formulas::IsOneOf(in.group, {1, 2, 3, 7, 9})) return kEccentricNotAvailable;
    const EccentricSection& s = in.section;
    const int axis = OutOfPlaneAxis(r.StressState, s.iy, s.iz);
    if (axis == 0) return kEccentricNotAvailable;
    const bool y = axis == 1;
    std::optional<OutOfPlaneBending> om = OutOfPlaneMomentOf(in, r, y, false);
    if (!om) return std::nullopt;
    om->m *= y ? formulas::BiaxialIncreaseY(r.StressState, r.SectionFamily, in.shape, s.iy, s.iz)
               : formulas::BiaxialIncreaseZ(r.StressState, r.SectionFamily, s.iy, s.iz);
    const bool pairedWalls = formulas::IsOneOf(in.group, {2, 3});
    // closed and paired sections whose y is not the stronger axis take the plane of z
    if (pairedWalls && s.iy <= s.iz) om = OutOfPlaneMomentOf(in, r, false, true);
    if (!om) return std::nullopt;
    // beta pairs lambda_bar about y with phi_z whichever plane bends; kept so
    const formulas::OutOfPlaneInput factor{om->m,      pairedWalls,  s.flanges,   in.my,
                                           r.PhiZ,     r.LtbValues[4], r.LambdaBarY, in.ryOverE};
    const std::optional<double> c = formulas::OutOfPlaneFactorC(factor);
    if (!c) return std::nullopt;
    const std::optional<double> cmax = OutOfPlaneCmax(in, r, om->moment);
    if (!cmax) return std::nullopt;
    return std::min(*c, *cmax);
}

}  // namespace steelru
