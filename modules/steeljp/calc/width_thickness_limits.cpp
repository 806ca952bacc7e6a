// Limits of the width-thickness ratios from the stress distribution, each a multiple of
// k = sqrt(E / F).
#include <algorithm>
#include <cmath>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"
#include "modules/steeljp/calc/section_stresses.h"
#include "modules/steeljp/calc/width_thickness.h"

namespace steeljp {
namespace {

constexpr double kWebTube = 0.114;         // × k² = 0.114 E / F
constexpr double kWebOutstand = 0.53;
constexpr double kWebCompressed = 1.6;     // both ends of the web compressed
constexpr double kWebBending = 2.4;        // one end compressed
constexpr double kFlangeSingle = 0.44;     // group 6
constexpr double kFlangeOutstand = 0.53;

bool Compressed(double stress) { return stress > kPresent; }

// Stresses at the ends and corners of the web.
struct WebStresses {
    double sN, sy1, sy2, sz1, sz2;

    double P11() const { return sN + sy1 + sz1; }
    double P12() const { return sN + sy1 + sz2; }
    double P22() const { return sN + sy2 + sz2; }
    double P21() const { return sN + sy2 + sz1; }
    double Q1() const { return sN + sy1; }
    double Q2() const { return sN + sy2; }
};

// The section's own plate thicknesses: for shape 55 the record already holds the governing web
// plate as tw, which does not bound the web ends.
WebStresses StressesAtWebEnds(const CheckState& state)
{
    const SectionValues& s = state.sec;
    const Forces& f = state.force;
    const double y = BendingPerInertia(f.My, s.Iy);
    const double z = BendingPerInertia(f.Mz, s.Iz);
    return {f.N / s.A, (s.ez1 - s.tf - s.r) * y, (s.ez2 - s.tf2 - s.r) * -y, (s.ey1 - s.tw) * -z,
            (s.ey2 - s.tw) * z};
}

// Groups 1, 2, 7, 8, 9: the limit from the two end stresses of the web.
double WebLimitFromEnds(const CheckState& state, const WebStresses& w, double k)
{
    double u1 = w.Q1(), u2 = w.Q2();
    if (state.group == 8 && state.res.family != 9) {
        u1 = w.P12();
        u2 = w.P22();
    }
    if (state.group == 2) {
        const bool negative = state.force.Mz < 0.0;
        u1 = negative ? w.P11() - w.sz1 / 2.0 : w.P12() - w.sz2 / 2.0;
        u2 = negative ? w.P21() - w.sz1 / 2.0 : w.P22() - w.sz2 / 2.0;
    }
    const int compressed = Compressed(u1) + Compressed(u2);
    if (compressed == 0) return 0.0;
    return (compressed == 2 ? kWebCompressed : kWebBending) * k;
}

// Groups 3 and 10: both corners of one side compressed give the compression limit.
double WebLimitFromCorners(const CheckState& state, WebStresses w, double k)
{
    const SHORT shape = state.res.shape;
    if (shape == kShape43) {
        const double scale = QuotientOrZero(state.sec.b6, state.sec.b);
        w.sz1 *= scale;
        w.sz2 *= scale;
    }
    double P11 = w.P11(), P12 = w.P12(), P22 = w.P22(), P21 = w.P21();
    if (shape == kShape55) {
        P11 = P22 = w.sN;
        P12 = w.sN + w.sz2;
        P21 = w.sN + w.sz1;
    }
    const bool side1 = Compressed(P11) && Compressed(P12);
    const bool side2 = Compressed(P22) && Compressed(P21);
    return (side1 || side2 ? kWebCompressed : kWebBending) * k;
}

double LimitFactor(const CODE_Result& res)
{
    return std::sqrt(res.E / res.F);
}

void GoverningWebRatio(CheckState& state)
{
    CODE_Result& res = state.res;
    res.webRatio = res.webRatio1;
    if (res.shape != kShape55) return;
    const bool first = res.webRatio1 > res.webRatio2;
    res.webRatio = first ? res.webRatio1 : res.webRatio2;
    res.tw = first ? state.sec.S(28) : state.sec.S(30);
}

void GoverningFlangeRatio(CheckState& state)
{
    CODE_Result& res = state.res;
    res.flangeRatio = res.flangeRatio1;
    if (res.shape == kShape48)
        res.flangeRatio = std::max(res.flangeRatio1, res.flangeRatio3);
    else if (res.shape == kShape43)
        res.flangeRatio = res.flangeRatio3;
    else if (state.group == 6)
        res.flangeRatio = std::max(res.flangeRatio1, res.webRatio1);
    if (res.shape == kShape55) {
        const bool first = res.flangeRatio1 > res.flangeRatio2;
        res.flangeRatio = first ? res.flangeRatio1 : res.flangeRatio2;
        res.tf = first ? state.sec.S(29) : state.sec.S(31);
    }
}

}  // namespace

void WebLimit(CheckState& state)
{
    CODE_Result& res = state.res;
    const double k = LimitFactor(res);
    res.A = state.sec.A;
    res.Iy = state.sec.Iy;
    res.Iz = state.sec.Iz;
    const SHORT group = state.group;
    if (group == 5 || group == 6) return;
    GoverningWebRatio(state);
    // Without a moment no web limit is set, so pure compression is not checked: kept as
    // specified.
    if (!IsPresent(state.force.My) && !IsPresent(state.force.Mz)) return;
    const WebStresses w = StressesAtWebEnds(state);
    if (group == 4 && (Compressed(w.P11()) || Compressed(w.P12()) || Compressed(w.P22()) || Compressed(w.P21()))) {
        res.webRatioMax = kWebTube * k * k;
        return;
    }
    if (group == 7 && (Compressed(w.Q1()) || Compressed(w.Q2()))) {
        res.webRatioMax = kWebOutstand * k;
        return;
    }
    if (res.stressState == 4) {
        res.webRatioMax = kWebCompressed * k;
        return;
    }
    if (IsShape(group, {1, 2, 7, 8, 9}))
        res.webRatioMax = WebLimitFromEnds(state, w, k);
    else if (group == 3 || group == 10)
        res.webRatioMax = WebLimitFromCorners(state, w, k);
}

void FlangeLimit(CheckState& state)
{
    CODE_Result& res = state.res;
    const double k = LimitFactor(res);
    const SHORT group = state.group;
    if (group == 4 || group == 5 || (group == 3 && res.shape != kShape43)) return;
    GoverningFlangeRatio(state);
    if (res.compCorner != 0) res.flangeRatioMax = (group == 6 ? kFlangeSingle : kFlangeOutstand) * k;
}

}  // namespace steeljp
