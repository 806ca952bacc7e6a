#include "modules/steeljp/calc/buckling.h"

#include <cmath>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/tables/value_ids.h"

namespace steeljp {
namespace {

constexpr double kMinRadius = 1e-6;  // a radius of gyration at or below this gives lambda 0
constexpr double kInelasticReduction = 0.4;
constexpr double kElasticFactor = 0.277;

struct Axis {
    double radius;
    double factor;
    double systemLength;
    bool checked;
};

double RadiusOfGyration(double inertia, double area)
{
    return area > kMinDivisor && inertia > 0.0 ? std::sqrt(inertia / area) : 0.0;
}

// |lk|: a factor the host marks as not computed (negative) still gives a length, never one
// that makes a slender member look stocky.
double BucklingLength(const Axis& axis)
{
    return std::fabs(axis.factor * axis.systemLength);
}

// lambda = |factor × system length| / i; without a radius there is no slenderness, and a
// compressed axis that is checked cannot be evaluated.
double Slenderness(const Axis& axis, CheckState& state)
{
    if (axis.radius > kMinRadius) return BucklingLength(axis) / axis.radius;
    if (axis.checked && state.force.N > kPresent) state.check.Fail(NotCheckable::BucklingRadius);
    return 0.0;
}

}  // namespace

CompressionAllowableResult AllowableCompressiveStress(double F, double lambda, double Lambda)
{
    const double ratio2 = (lambda / Lambda) * (lambda / Lambda);
    const double nu = kSafetyFactor + (2.0 / 3.0) * ratio2;
    if (lambda <= Lambda) return {(1.0 - kInelasticReduction * ratio2) * F / nu, nu};
    return {kElasticFactor * F / ratio2, nu};
}

void CompressionAllowable(CheckState& state)
{
    CODE_Result& res = state.res;
    codefw::CheckAccessors& in = state.in;
    const double factorY = in.GetValue(kValueBuckFactorY);
    const double factorZ = in.GetValue(kValueBuckFactorZ);
    const double lengthY = in.GetValue(kValueSystemLengthY);
    const double lengthZ = in.GetValue(kValueSystemLengthZ);
    const Axis y{RadiusOfGyration(state.sec.flag1.Iy, state.sec.flag1.A), factorY, lengthY, res.buckY == 1};
    const Axis z{RadiusOfGyration(state.sec.flag1.Iz, state.sec.flag1.A), factorZ, lengthZ, res.buckZ == 1};
    res.lamY = Slenderness(y, state);
    res.lamZ = Slenderness(z, state);

    if (!(state.force.N > kPresent) || (res.buckY != 1 && res.buckZ != 1)) {
        res.fc = res.ft;
        return;
    }
    if (res.buckY == 1) {
        res.lkY = BucklingLength(y);
        const CompressionAllowableResult a = AllowableCompressiveStress(res.F, res.lamY, res.LambdaCrit);
        res.fcY = a.fc;
        res.nuY = a.nu;
    }
    if (res.buckZ == 1) {
        res.lkZ = BucklingLength(z);
        const CompressionAllowableResult a = AllowableCompressiveStress(res.F, res.lamZ, res.LambdaCrit);
        res.fcZ = a.fc;
        res.nuZ = a.nu;
    }
    res.fc = res.fcY < res.fcZ ? res.fcY : res.fcZ;
}

}  // namespace steeljp
