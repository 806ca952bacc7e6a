// The normal stress at the four corners of the section (fibre 1 or 2 of y-bending combined
// with fibre 1 or 2 of z-bending) against ft.
#include <algorithm>
#include <array>
#include <cmath>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"
#include "modules/steeljp/calc/net_area.h"
#include "modules/steeljp/calc/section_check.h"

namespace steeljp {
namespace {


// Corners in the order c11, c12, c22, c21, with their fibre indices (cornerY, cornerZ).
enum Corner { k11, k12, k22, k21 };
using Corners = std::array<double, 4>;
struct FibreIndex {
    SHORT y;
    SHORT z;
};
using CornerIndices = std::array<FibreIndex, 4>;

constexpr CornerIndices kBothFibres = {{{1, 1}, {1, 2}, {2, 2}, {2, 1}}};
constexpr CornerIndices kShape5Fibres = {{{1, 0}, {0, 2}, {2, 0}, {0, 1}}};

// N / (A k) in tension on the net area, sigN in compression, N / A in between.
double AxialStressOfCorners(CheckState& state)
{
    const double N = state.force.N;
    const double A = state.sec.A;
    if (N < -kPresent) return -state.check.Ratio(-N, A * TensionNetAreaFactor(state), NotCheckable::NetArea);
    if (N > kPresent) return state.res.sigN;
    return N / A;
}

void DivideByNetModulus(double& s1, double& s2, double factor)
{
    if (AppliesNetFactor(factor)) {
        s1 /= factor;
        s2 /= factor;
    }
}

// Plate-edge factors of shape 55: each corner takes the larger magnitude of two variants.
double Shape55Corner(double ky, double kz, double sy, double sa, double sz)
{
    return std::max(std::fabs(ky * sy + sa + sz), std::fabs(sy + sa + kz * sz));
}

Corners CornerStresses(const CheckState& state, double sa)
{
    const CODE_Result& r = state.res;
    const SHORT shape = r.shape;
    Corners c = {r.sigBy1 + sa + r.sigBz1, r.sigBy1 + sa + r.sigBz2, r.sigBy2 + sa + r.sigBz2,
                 r.sigBy2 + sa + r.sigBz1};
    if (IsShape(shape, {1, 3})) {
        c[k11] = 0.0;
    }
    else if (shape == 5) {
        c = {r.sigBy1 + sa, r.sigBz2 + sa, r.sigBy2 + sa, r.sigBz1 + sa};
    }
    else if (IsShape(shape, {2, 4})) {
        c[k12] = 0.0;
        c[k22] = r.sigBz2 + sa;
    }
    else if (IsFamily7_20_3(r.family)) {
        if (IsShape(shape, {82, 83})) {
            c[k12] = 0.0;
            c[k11] = r.sigBy1 + sa;
        }
        else {
            c[k22] = 0.0;
            c[k21] = r.sigBy2 + sa;
        }
    }
    else if (r.family == 6) {
        c[k12] = 0.0;
        c[k11] = r.sigBy1 + sa;
    }
    else if (shape == kShape55) {
        const double ky = QuotientOrZero(state.sec.S(35) / 2.0, state.sec.ez1);
        const double kz = QuotientOrZero(state.sec.S(33) / 2.0, state.sec.ey1);
        c = {Shape55Corner(ky, kz, r.sigBy1, sa, r.sigBz1), Shape55Corner(ky, kz, r.sigBy1, sa, r.sigBz2),
             Shape55Corner(ky, kz, r.sigBy2, sa, r.sigBz2), Shape55Corner(ky, kz, r.sigBy2, sa, r.sigBz1)};
    }
    return c;
}

CornerIndices IndicesOf(const CODE_Result& r)
{
    if (r.shape == 5) return kShape5Fibres;
    CornerIndices indices = kBothFibres;
    if (r.family == 6) indices[k11] = {1, 0};
    if (IsShape(r.shape, {2, 4}) || IsFamily7_20_3(r.family)) indices[k21] = {2, 0};
    return indices;
}

}  // namespace

double CombinedStressRatio(CheckState& state)
{
    CODE_Result& res = state.res;
    const double sa = AxialStressOfCorners(state);
    DivideByNetModulus(res.sigBy1, res.sigBy2, state.def.netModulusFactorY);
    DivideByNetModulus(res.sigBz1, res.sigBz2, state.def.netModulusFactorZ);
    const Corners c = CornerStresses(state, sa);
    res.sigMax = std::max({std::fabs(c[k11]), std::fabs(c[k12]), std::fabs(c[k22]), std::fabs(c[k21])});
    const CornerIndices indices = IndicesOf(res);
    std::size_t governing = k11;
    double ratio = 0.0;
    for (std::size_t i = k11; i <= k21; ++i) {
        const double r = state.check.Ratio(std::fabs(c[i]), res.ft, NotCheckable::AllowableStress);
        if (i == k11 || r > ratio) {
            ratio = r;
            governing = i;
        }
    }
    res.cornerY = indices[governing].y;
    res.cornerZ = indices[governing].z;
    return ratio;
}

}  // namespace steeljp
