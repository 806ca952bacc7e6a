#include "modules/steelru/formulas/shape_factor_eta.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/eta_sets.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/section_areas.h"

namespace steelru::formulas {
namespace {

constexpr double kNoEta = -1.0;
constexpr int kEtaBiaxialState = 7;

// The rules of solid and box sections after Set I; the first rule that applies decides.
double SolidAndBoxRules(const EtaInput& in, bool axisY, double etaSetI)
{
    const double my = std::fabs(in.my);
    const double mz = std::fabs(in.mz);
    const bool narrowInPlane = axisY ? in.h < in.b : in.b < in.h;
    if (narrowInPlane && IsSolidRectangle(in.h, in.b, in.area)) return 1.0;
    const bool momentTest = axisY ? my - mz <= kAbsent : std::fabs(my - mz) <= kAbsent;
    if (in.h == in.b && momentTest) return 1.0;
    if (axisY && my - mz <= kAbsent && IsSolidRectangle(in.h, in.b, in.area)) {
        return in.lambdaBar > 5.0 ? 0.85 : 0.75 + 0.02 * in.lambdaBar;
    }
    const bool thinWalls = BandRatio(in.tw, in.h) < 0.25 && BandRatio(in.tf, in.b) < 0.25;
    if (thinWalls) return etaSetI;
    return EtaSetS(in.m, in.lambdaBar);
}

// Reduction of the z-plane eta of families 5 and 9 by their flange width.
double FlangeFactor(const EtaInput& in, double eta)
{
    if (in.h <= kZeroDivisor) return eta;
    const double k = std::min((in.b / 4.0) / (in.h / 2.0), 0.15);
    return eta * (1.0 - 0.8 * k);
}

EtaResult SetCResult(const EtaInput& in, WorkingAreas w)
{
    w.flange *= 2.0;
    return {EtaSetC(in.m, in.lambdaBar, BandRatio(w.web, w.flange)), w.flange, w.web};
}

EtaResult SetCInBiaxialState(const EtaInput& in, WorkingAreas w)
{
    if (in.stressState != kEtaBiaxialState) return {kNoEta, w.flange, w.web};
    return SetCResult(in, w);
}

EtaResult SetT1Result(const EtaInput& in, WorkingAreas w, double moment)
{
    return {EtaSetT(in.m, in.lambdaBar, BandRatio(w.web, w.flange), moment, 1.0), w.flange,
            w.web};
}

EtaResult EtaAboutY(const EtaInput& in, WorkingAreas w)
{
    const double rho = BandRatio(w.flange, w.web);
    const auto value = [&](double eta) { return EtaResult{eta, w.flange, w.web}; };
    switch (in.family) {
    case 2: return value(in.shape == 5 ? 1.0 : kNoEta);
    case 3:
    case 7: {
        const double moment = IsOneOf(in.shape, {69, 70, 82, 83}) ? -in.my : in.my;
        return value(EtaSetT(in.m, in.lambdaBar, rho, moment, 2.4));
    }
    case 4:
    case 5:
    case 9:
    case 10:
    case 17: return value(EtaSetI(in.m, in.lambdaBar, rho));
    case 6:
    case 20: return value(EtaSetT(in.m, in.lambdaBar, rho, -in.my, 2.4));
    case 8: return in.shape == 59 ? SetT1Result(in, w, -in.my) : value(kNoEta);
    case 11:
    case 14:
    case 15: return value(SolidAndBoxRules(in, true, EtaSetI(in.m, in.lambdaBar, rho)));
    case 13:
    case 16: return value(EtaSetS(in.m, in.lambdaBar));
    case 18: return value(EtaSetR(in.m, in.lambdaBar, rho));
    default: return value(kNoEta);
    }
}

EtaResult EtaAboutZ(const EtaInput& in, WorkingAreas w)
{
    const double rho = BandRatio(w.flange, w.web);
    const auto value = [&](double eta) { return EtaResult{eta, w.flange, w.web}; };
    switch (in.family) {
    case 1:
    case 2: return value(IsOneOf(in.shape, {2, 5}) ? 1.0 : kNoEta);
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
    case 19: return SetT1Result(in, w, in.mz);
    case 11:
    case 14:
    case 15: {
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

EtaResult ShapeFactorEta(const EtaInput& in)
{
    const WorkingAreas w = EtaWorkingAreas(in.family, in.flangeArea, in.webArea);
    return in.axis == 1 ? EtaAboutY(in, w) : EtaAboutZ(in, w);
}

}  // namespace steelru::formulas
