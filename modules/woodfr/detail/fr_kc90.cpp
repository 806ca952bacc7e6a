#include "modules/woodfr/detail/fr_kc90.h"

#include <algorithm>
#include <cmath>

#include "modules/woodfr/detail/fr_detail_messages.h"

namespace woodfr {

namespace {

constexpr double kFrTol = 1e-12;           // m: the branches compare lengths with it
constexpr double kFrTallRatio = 2.5;       // h/b above it: a tall section
constexpr double kFrMinSpreadDepth = 0.04; // m: the depth a low section spreads over at least
constexpr double kFrShortContact = 0.1;    // m: a tall section's contact is refused from max(h, this) on
constexpr double kFrKc90Min = 1.0, kFrKc90Max = 4.0;

const char* const kFrFormulaSixth = "Kc,90 = (2.38 - L/250)*(1.0 + H/(6.0*L))";
const char* const kFrFormulaTwelfth = "Kc,90 = (2.38 - L/250)*(1.0 + H/(12.0*L))";
const char* const kFrFormulaRoot = "Kc,90 = (2.38 - L/250)*sqrt(Lef/L)";
const char* const kFrFormulaRatio = "Kc,90 = Lef/L";

// The spread towards the member end: none at the end, the distance to it when that is short, else
// d/3; never longer than the contact.
double EndSpread(double a, double d, double l)
{
    const double e = a == 0.0 ? 0.0 : (a < d / 3.0 ? a : d / 3.0);
    return std::min(e, l);
}

// The spread towards the next loaded area: d/3 without one or when it is far (from 2d/3 on), else
// half the distance to it; never longer than the contact.
double NeighbourSpread(double l1, double d, double l)
{
    const double e = (l1 < kFrTol || l1 >= 2.0 * d / 3.0) ? d / 3.0 : l1 / 2.0;
    return std::min(e, l);
}

// One loaded face of a low section (h below 2.5 b), d at least 0.04 m.
double LowOneFaceLength(const FrLoadedArea& in, double d)
{
    double e1 = d / 3.0;
    if (in.a < d / 3.0) e1 = 0.0;
    else if (in.a < 2.0 * d / 3.0) e1 = in.a / 2.0;
    double e2 = d / 3.0;
    if (in.l1 >= kFrTol && in.l1 < 8.0 * d / 9.0) e2 = in.l1 <= 5.0 * d / 9.0 ? 0.0 : in.l1 - 5.0 * d / 9.0;
    return e1 + in.l + e2;
}

struct FrSpreadLength {
    double d = 0.0;
    double lef = 0.0;
    int refusal = 0;
};

FrSpreadLength OneFace(const FrLoadedArea& in)
{
    if (in.h - kFrTallRatio * in.b < -kFrTol) {
        const double d = std::max(in.h, kFrMinSpreadDepth);
        return {d, LowOneFaceLength(in, d), 0};
    }
    const double d = in.h;
    return {d, EndSpread(in.a, d, in.l) + in.l + NeighbourSpread(in.l1, d, in.l), 0};
}

// Both faces of a tall section: the overlap of the two faces' spreads over half the depth.
FrSpreadLength TallBothFaces(const FrLoadedArea& in)
{
    const double d = in.h / 2.0;
    const double e1 = EndSpread(in.a, d, in.l);
    const double start1 = in.a < e1 ? 0.0 : in.a - e1;
    const double end1 = in.a + in.l + NeighbourSpread(in.l1, d, in.l);
    const double e3 = in.as == 0.0 ? 0.0 : (in.as < d / 3.0 ? in.as : d / 3.0);
    const double start2 = in.as < e3 ? 0.0 : in.as - e3;
    const double end2 = in.as + in.ls + d / 3.0;
    if (start2 >= end1 || start1 >= end2) return {d, 0.0, kFrTcNoOverlap};
    return {d, std::fabs(std::min(end1, end2) - std::max(start1, start2)), 0};
}

FrSpreadLength BothFaces(const FrLoadedArea& in)
{
    if (in.h - kFrTallRatio * in.b < -kFrTol) {
        const double d = std::max(in.h, kFrMinSpreadDepth);
        return {d, (in.l + in.ls + 2.0 * d / 3.0) * 0.5, 0};
    }
    return TallBothFaces(in);
}

int Refusal(const FrLoadedArea& in)
{
    const bool lowBothFaces = in.arrangement == 1 && in.twoSided == 1 && !FrTallSection(in.h, in.b);
    if (lowBothFaces && in.a < in.h) return kFrTcEdgeBelowDepth;
    if (lowBothFaces && in.l1 > 0.0 && in.l1 < 2.0 * in.h) return kFrTcNeighbourBelowTwoDepths;
    if (in.h > kFrTallRatio * in.b && in.l >= std::max(in.h, kFrShortContact)) return kFrTcContactTooLong;
    return 0;
}

}  // namespace

bool FrTallSection(double h, double b) { return b > 0.0 && h / b > kFrTallRatio; }

FrKc90 FrComputeKc90(const FrLoadedArea& in)
{
    FrKc90 result;
    result.refusal = Refusal(in);
    if (result.refusal != 0) return result;
    const double kl = 2.38 - in.l / 0.25;  // 2.38 - l/250 with l in mm
    double kc90 = 0.0;
    if (in.arrangement == 0) {
        const bool farFromEnd = in.a - in.h / 3.0 >= -kFrTol;
        kc90 = kl * (1.0 + in.h / ((farFromEnd ? 6.0 : 12.0) * in.l));
        result.formula = farFromEnd ? kFrFormulaSixth : kFrFormulaTwelfth;
    } else {
        const FrSpreadLength spread = in.twoSided == 0 ? OneFace(in) : BothFaces(in);
        if (spread.refusal != 0) return {spread.refusal, 0.0, 0.0, ""};
        result.lef = spread.lef;
        // The halved depth of both faces of a tall section chooses too.
        const bool low = spread.d - kFrTallRatio * in.b < -kFrTol;
        kc90 = low ? kl * std::sqrt(spread.lef / in.l) : spread.lef / in.l;
        result.formula = low ? kFrFormulaRoot : kFrFormulaRatio;
    }
    result.kc90 = std::clamp(kc90, kFrKc90Min, kFrKc90Max);
    return result;
}

}  // namespace woodfr
