/*
 * Finds the section-shape factor eta for one bending plane. ShapeFactorEta scales the areas by
 * family and passes them to EtaAboutY or EtaAboutZ, which choose by family the set formula to
 * evaluate and the area ratio that goes into it. Solid and box sections then pass through
 * SolidAndBoxRules, which may replace the value of Set I. The areas returned with eta include the
 * changes made on the way, such as the doubled flange of Set C.
 */
#include "modules/steelru/formulas/shape_factor_eta.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/eta_sets.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/section_areas.h"

namespace steelru::formulas {
namespace {

// One call: the section and the eccentricity and slenderness of its bending plane.
struct EtaArgs {
    // Held by reference, so the section must outlive this object; ShapeFactorEta builds it for the
    // length of one call.
    const TableSection& s;
    double m;
    double lambdaBar;
};

constexpr double kNoEta = -1.0;
constexpr int kEtaBiaxialState = 7;

// The rules of solid and box sections after Set I; the first rule that applies decides.
double SolidAndBoxRules(const EtaArgs& in, bool axisY, double etaSetI)
{
    const double my = std::fabs(in.s.my);
    const double mz = std::fabs(in.s.mz);
    // The side lying in the bending plane is the shorter one: h about y, b about z.
    const bool narrowInPlane = axisY ? in.s.h < in.s.b : in.s.b < in.s.h;
    if (narrowInPlane && IsSolidRectangle(in.s.h, in.s.b, in.s.area)) return 1.0;
    // About y it is enough that My does not exceed Mz in magnitude; about z the two must be equal
    // within kAbsent.
    const bool momentTest = axisY ? my - mz <= kAbsent : std::fabs(my - mz) <= kAbsent;
    if (in.s.h == in.s.b && momentTest) return 1.0;
    // Only h > b is left here: the earlier returns took h < b, and h = b under this same moment
    // test.
    if (axisY && my - mz <= kAbsent && IsSolidRectangle(in.s.h, in.s.b, in.s.area)) {
        // The line meets the constant at 5, where 0.75 + 0.02 · 5 = 0.85; a slenderness of 2.5
        // gives 0.80.
        return in.lambdaBar > 5.0 ? 0.85 : 0.75 + 0.02 * in.lambdaBar;
    }
    // A zero h or b makes its ratio kUnboundedRatio, so the walls count as thick and Set S
    // decides.
    const bool thinWalls = BandRatio(in.s.tw, in.s.h) < 0.25 && BandRatio(in.s.tf, in.s.b) < 0.25;
    if (thinWalls) return etaSetI;
    return EtaSetS(in.m, in.lambdaBar);
}

// Reduction of the z-plane eta of families 5 and 9 by their flange width.
double FlangeFactor(const EtaArgs& in, double eta)
{
    if (in.s.h <= kZeroDivisor) return eta;
    // k equals b / (2h) and is capped from b = 0.3h on, so eta loses at most 12 %: b = 0.2 with h
    // = 1 gives k = 0.1 and a factor of 0.92.
    const double k = std::min((in.s.b / 4.0) / (in.s.h / 2.0), 0.15);
    return eta * (1.0 - 0.8 * k);
}

// My signed so that it is positive where it compresses the flange of a tee, whichever fibre
// the flange lies on.
double FlangeMoment(const TableSection& s)
{
    return s.flangeFibre == kFlangeOnFibre2 ? -s.my : s.my;
}

EtaResult SetCResult(const EtaArgs& in, WorkingAreas w)
{
    // For families 4, 10 and 17 this undoes the halving of EtaWorkingAreas. w is a copy, so the
    // caller's areas stay as they were.
    w.flange *= 2.0;
    return {EtaSetC(in.m, in.lambdaBar, BandRatio(w.web, w.flange)), w.flange, w.web};
}

EtaResult SetCInBiaxialState(const EtaArgs& in, WorkingAreas w)
{
    // Without both moments there is no eta, and the areas go back undoubled.
    if (in.s.stressState != kEtaBiaxialState) return {kNoEta, w.flange, w.web};
    return SetCResult(in, w);
}

EtaResult SetT1Result(const EtaArgs& in, WorkingAreas w, double moment)
{
    // The ratio is web over flange, the inverse of the one EtaAboutY passes to Set T for tees.
    return {EtaSetT(in.m, in.lambdaBar, BandRatio(w.web, w.flange), moment, 1.0), w.flange,
            w.web};
}

EtaResult EtaAboutY(const EtaArgs& in, WorkingAreas w)
{
    const double rho = BandRatio(w.flange, w.web);
    const auto value = [&](double eta) { return EtaResult{eta, w.flange, w.web}; };
    switch (in.s.family) {
    case 2: return value(in.s.shape == 5 ? 1.0 : kNoEta);
    case 3:
    case 6:
    case 7:
    case 20: return value(EtaSetT(in.m, in.lambdaBar, rho, FlangeMoment(in.s), 2.4));
    case 4:
    case 5:
    case 9:
    case 10:
    case 17: return value(EtaSetI(in.m, in.lambdaBar, rho));
    // Family 8 has an eta about y for shape 59 alone, and My enters with its sign reversed.
    case 8: return in.s.shape == 59 ? SetT1Result(in, w, -in.s.my) : value(kNoEta);
    case 11:
    case 14:
    case 15: return value(SolidAndBoxRules(in, true, EtaSetI(in.m, in.lambdaBar, rho)));
    case 13:
    case 16: return value(EtaSetS(in.m, in.lambdaBar));
    case 18: return value(EtaSetR(in.m, in.lambdaBar, rho));
    default: return value(kNoEta);
    }
}

EtaResult EtaAboutZ(const EtaArgs& in, WorkingAreas w)
{
    const double rho = BandRatio(w.flange, w.web);
    const auto value = [&](double eta) { return EtaResult{eta, w.flange, w.web}; };
    switch (in.s.family) {
    case 1:
    case 2: return value(IsOneOf(in.s.shape, {2, 5}) ? 1.0 : kNoEta);
    case 7:
    case 6:
    case 18:
    case 20: return SetCInBiaxialState(in, w);
    case 4:
    case 10:
    case 17: return SetCResult(in, w);
    case 5:
    case 9: return value(FlangeFactor(in, EtaSetI(in.m, in.lambdaBar, rho)));
    case 8:
    case 19: return SetT1Result(in, w, in.s.mz);
    case 11:
    case 14:
    case 15: {
        // The walls swap roles about z: the flange regains its full area and the web is halved. Af
        // = 0.02 and Aw = 0.01 arrive as 0.01 and 0.01, become 0.02 and 0.005, and give a ratio of
        // 0.25.
        const WorkingAreas turned{w.flange * 2.0, w.web / 2.0};
        const double eta = EtaSetI(in.m, in.lambdaBar, BandRatio(turned.web, turned.flange));
        return {SolidAndBoxRules(in, false, eta), turned.flange, turned.web};
    }
    case 13:
    case 16: return value(EtaSetS(in.m, in.lambdaBar));
    default: return value(kNoEta);
    }
}

}  // namespace

EtaResult ShapeFactorEta(const TableSection& section, int axis, double m, double lambdaBar)
{
    const EtaArgs in{section, m, lambdaBar};
    const WorkingAreas w = EtaWorkingAreas(section.family, section.flangeArea, section.webArea);
    return axis == 1 ? EtaAboutY(in, w) : EtaAboutZ(in, w);
}

}  // namespace steelru::formulas
