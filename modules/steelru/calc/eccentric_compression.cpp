// The eccentric-compression factors of one point: for each bending axis the design moment M,
// the relative eccentricity m, eta, m_ef and phi_e; then c and phi_exy.
#include <cmath>

#include "modules/steelru/calc/eccentric_input.h"
#include "modules/steelru/calc/eccentric_out_of_plane.h"
#include "modules/steelru/formulas/eccentric_factors.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/out_of_plane_factor.h"
#include "modules/steelru/formulas/shape_factor_eta.h"

namespace steelru {
namespace {

constexpr int kEccentricCodeEndMoments = 4;
constexpr int kEccentricMaxCode = 4;

// The value ids of one axis's moments along the member.
struct EccentricAxisIds {
    int pair04[2];  // codes 0 and 4, M2 of code 3
    int pair1[2];   // code 1
    int pair23[2];  // codes 2 and 3, M1 of code 3
    int ends[2];    // Ma, Mb of the end-moment m_ef
    int single;     // case kind 1
};
// With code 1, for example, the y axis reads values 9 and 5 and the z axis 10 and 7. Ids 5 and 7
// also serve as Ma of the end moments.
constexpr EccentricAxisIds kEccentricIdsY{{17, 18}, {9, 5}, {21, 22}, {5, 6}, 15};
constexpr EccentricAxisIds kEccentricIdsZ{{19, 20}, {10, 7}, {23, 24}, {7, 8}, 16};

// What one axis reads besides the input.
struct EccentricAxis {
    int axis;  // 1 y, 2 z
    int code;
    // A reference, so the id tables must outlive this struct; the two constants above do.
    const EccentricAxisIds& ids;
    double modulus;
    double lambdaBar;
    double phi;
    double increase;  // 1.25 of compression with bending about both axes, else 1
    // The record's own array, written in place: [0] m, [1] m_ef, [2] M, [3] eta, [4] phi_e. Slot
    // [5] is not of the axis and is filled at the end, with c in the y array and phi_exy in the z
    // array.
    std::array<double, 6>& out;
};

double EccentricValue(const EccentricInput& in, int id)
{
    return in.values[static_cast<std::size_t>(id)];
}

void EccentricPair(const EccentricInput& in, const int (&ids)[2], int single, double (&pair)[2])
{
    // A single moment stands for both entries, so the pair is then two equal values.
    pair[0] = EccentricValue(in, in.singleMoment ? single : ids[0]);
    pair[1] = EccentricValue(in, in.singleMoment ? single : ids[1]);
}

std::optional<double> EccentricDesignMoment(const EccentricInput& in, const EccentricAxis& a)
{
    formulas::DesignMomentInput d;
    d.code = a.code;
    // All three pairs are filled whatever the code is; the code goes along with them in d.
    EccentricPair(in, a.ids.pair04, a.ids.single, d.pairCode0And4);
    EccentricPair(in, a.ids.pair1, a.ids.single, d.pairCode1);
    EccentricPair(in, a.ids.pair23, a.ids.single, d.pairCode2And3);
    d.area = in.section.area;
    d.axialForce = in.n;
    d.modulus = a.modulus;
    d.lambdaBar = a.lambdaBar;
    const std::optional<double> m = formulas::DesignMoment(d);
    if (!m) return std::nullopt;
    // The increase goes in here, so the m computed from this moment already contains it: 100 kNm
    // becomes 125 kNm at 1.25.
    return *m * a.increase;
}

// m_ef and phi_e of the axis, once eta is known.
bool EccentricReduced(const EccentricInput& in, const EccentricAxis& a, double eta, double m)
{
    double mef = eta * m;
    if (a.code == kEccentricCodeEndMoments) {
        const std::optional<double> ends =
            formulas::EndMomentMef(a.lambdaBar, EccentricValue(in, a.ids.ends[0]), EccentricValue(in, a.ids.ends[1]),
                                   in.section.area, eta, a.modulus, in.n);
        if (!ends) return false;
        // EndMomentMef starts from the raw Ma and Mb, not from the design moment, so the increase
        // has to be applied here. In the other codes it came in through m, and a second factor
        // would count it twice.
        mef = *ends * a.increase;
    }
    a.out[1] = mef;
    a.out[4] = formulas::PhiE(a.lambdaBar, mef, a.phi);
    return true;
}

bool EccentricAxisFactors(const EccentricInput& in, CODE_Result& r, const EccentricAxis& a)
{
    const std::optional<double> moment = EccentricDesignMoment(in, a);
    if (!moment) return false;
    double m = 0.0;
    // Without a moment m is 0 and no division takes place, so a vanishing N·W is a failure only
    // where there is a moment to divide.
    if (std::fabs(*moment) > formulas::kAbsent) {
        const std::optional<double> relative = formulas::RelativeEccentricity(in.section.area, *moment, in.n, a.modulus);
        if (!relative) return false;
        m = *relative;
    }
    a.out[0] = m;
    a.out[2] = *moment;
    const formulas::EtaResult eta = formulas::ShapeFactorEta(in.table, a.axis, m, a.lambdaBar);
    r.TableArgs = {eta.flangeArea, eta.webArea};
    a.out[3] = eta.eta;
    // No eta for this section is not a failure: out[3] keeps the marker, while m_ef and phi_e stay
    // as they were, 0 and 1 after a Reset.
    if (eta.eta == kEccentricNotAvailable) return true;
    return EccentricReduced(in, a, eta.eta, m);
}

bool EccentricCodeKnown(int code)
{
    return code >= 0 && code <= kEccentricMaxCode;
}

}  // namespace

EccentricFault EccentricCompressionFactors(const EccentricInput& in, CODE_Result& r)
{
    const int state = r.StressState;
    // Written as a negated comparison so that a NaN force also leaves here, with the record
    // untouched.
    if (!(in.n > formulas::kAbsent) || state < 5 || state > 7) return EccentricFault::kNone;
    if (!EccentricCodeKnown(in.momentCodeY) || !EccentricCodeKnown(in.momentCodeZ)) return EccentricFault::kMomentCode;
    const EccentricSection& s = in.section;
    // The moduli, slendernesses and buckling factors are copied from the record at this point, so
    // they must be in it before the call.
    const EccentricAxis y{1, in.momentCodeY, kEccentricIdsY, r.ModulusY, r.LambdaBarY, r.PhiY,
                          formulas::BiaxialIncreaseY(state, r.SectionFamily, in.shape, s.iy, s.iz), r.EccentricityY};
    const EccentricAxis z{2, in.momentCodeZ, kEccentricIdsZ, r.ModulusZ, r.LambdaBarZ, r.PhiZ,
                          formulas::BiaxialIncreaseZ(state, r.SectionFamily, s.iy, s.iz), r.EccentricityZ};
    // Both axes come before c, which reads m and M of the bending axis from the record when its
    // moment code is 1.
    if (!EccentricAxisFactors(in, r, y) || !EccentricAxisFactors(in, r, z)) return EccentricFault::kZeroDivisor;
    const std::optional<double> c = EccentricOutOfPlaneC(in, r);
    // phi_e of the axis with the smaller second moment; equal ones take z.
    const double phiE = s.iy >= s.iz ? r.EccentricityZ[4] : r.EccentricityY[4];
    // c has three outcomes: no value is a fault, the marker means that no c exists here, and a
    // number leads to phi_exy. The 1.0 for the marker only keeps the fault test below from firing
    // and is not stored.
    const std::optional<double> phiExy =
        c && *c != kEccentricNotAvailable ? formulas::PhiExy(phiE, *c) : std::optional<double>(1.0);
    if (!c || !phiExy) {
        r.EccentricityY[5] = 0.0;
        r.EccentricityZ[5] = 0.0;
        return EccentricFault::kOutOfPlaneFactor;
    }
    // The marker is stored as c too, so a reader of this slot must test for it; phi_exy then keeps
    // its earlier value.
    r.EccentricityY[5] = *c;
    if (*c != kEccentricNotAvailable) r.EccentricityZ[5] = *phiExy;
    return EccentricFault::kNone;
}

}  // namespace steelru
