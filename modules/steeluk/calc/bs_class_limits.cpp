// The stress ratios r1 and r2 and the class limits of the BS classification, by shape code and
// force case.
#include <algorithm>

#include "common/modulecore/physical_range.h"
#include "common/steelsect/point_stresses.h"
#include "common/steelsect/section_classes.h"
#include "modules/steeluk/calc/bs_classification.h"
#include "modules/steeluk/calc/bs_material.h"
#include "modules/steeluk/calc/bs_reasons.h"

namespace steeluk {
namespace {

// A limit below this is a class the plate does not have; it ends as kAbsentLimit.
constexpr double kSmallestLimit = 1e-6;
constexpr double kAbsentLimit = 1e-7;
// r1 within -1..1: beyond -1 it is taken just inside.
constexpr double kR1Below = -0.999;
// Below this r1 the class-2 web limit of I sections takes the plain form.
constexpr double kR1Positive = 1e-6;
constexpr double kMinLimitDivisor = 1e-12;

struct LimitTriple {
    double l1 = 0.0;
    double l2 = 0.0;
    double l3 = 0.0;
};

struct LimitContext {
    double eps;
    double R1;
    double R2;
    SHORT forceCase;
    bool hotFinished;
    double J;  // the web ratio, which the flange limits of hollow sections deduct

    bool Compression() const { return forceCase == kCaseCompression; }
    bool BendingY() const { return forceCase == kCaseBendingY; }
};

// k eps / (1 + c r): a divisor at or below 0 (r2 in tension beyond half the squash load, r1 at
// -1) gives 0, which the floors of the rules raise or which leaves no such class: never an
// unbounded limit.
double Over(double numerator, double divisor)
{
    return divisor > kMinLimitDivisor ? numerator / divisor : 0.0;
}

using LimitRule = LimitTriple (*)(const LimitContext&);

LimitTriple Scaled(const LimitContext& c, double k1, double k2, double k3)
{
    return {k1 * c.eps, k2 * c.eps, k3 * c.eps};
}

// Outstands with a semi-compact class only in compression.
LimitTriple Outstand9(const LimitContext& c) { return Scaled(c, 9.0, 10.0, 15.0); }
LimitTriple WeldedOutstand(const LimitContext& c) { return Scaled(c, 8.0, 9.0, 13.0); }
LimitTriple AngleLeg(const LimitContext& c) { return c.Compression() ? Scaled(c, 0.0, 0.0, 15.0) : Outstand9(c); }
LimitTriple BoxFlange(const LimitContext& c)
{
    return c.Compression() ? Scaled(c, 0.0, 0.0, 40.0) : Scaled(c, 28.0, 32.0, 40.0);
}
LimitTriple TeeStem(const LimitContext& c) { return Scaled(c, 8.0, 9.0, 18.0); }
LimitTriple ChannelWeb(const LimitContext& c) { return Scaled(c, 40.0, 40.0, 40.0); }

LimitTriple TubeLimits(const LimitContext& c)
{
    const double e2 = c.eps * c.eps;
    if (c.Compression()) return {0.0, 0.0, 80.0 * e2};
    return {40.0 * e2, 50.0 * e2, 140.0 * e2};
}

// Webs of I and H sections and boxes: each computed limit at least 40 eps, except the class-2
// limit of the plain form.
LimitTriple WebW1(const LimitContext& c)
{
    const double e = c.eps;
    const double floor = 40.0 * e;
    const double l3 = std::max(floor, Over(120.0 * e, 1.0 + 2.0 * c.R2));
    if (c.Compression()) return {0.0, 0.0, l3};
    if (c.BendingY()) return Scaled(c, 80.0, 100.0, 120.0);
    const double l1 = std::max(floor, Over(80.0 * e, 1.0 + c.R1));
    const double l2 =
        c.R1 >= kR1Positive ? std::max(floor, Over(100.0 * e, 1.0 + 1.5 * c.R1)) : Over(100.0 * e, 1.0 + c.R1);
    return {l1, l2, l3};
}

// Rectangular hollow sections: the factors of cold-formed and of hot-finished ones.
struct HollowFactors {
    double flange3, flange1, flange1Off, flange2, flange2Off;
    double web1, web2, web3Compression;
    double webFloor;  // every computed web limit is at least this times eps
};

constexpr HollowFactors kColdFormed{35.0, 26.0, 72.0, 28.0, 54.0, 56.0, 70.0, 105.0, 35.0};
constexpr HollowFactors kHotFinished{40.0, 28.0, 80.0, 32.0, 62.0, 64.0, 80.0, 120.0, 40.0};

const HollowFactors& HollowOf(const LimitContext& c)
{
    return c.hotFinished ? kHotFinished : kColdFormed;
}

LimitTriple HollowFlangeLimits(const LimitContext& c)
{
    const HollowFactors& k = HollowOf(c);
    const double e = c.eps;
    if (c.Compression()) return {0.0, 0.0, k.flange3 * e};
    return {std::min(k.flange1 * e, k.flange1Off * e - c.J), std::min(k.flange2 * e, k.flange2Off * e - c.J / 2.0),
            k.flange3 * e};
}

LimitTriple HollowWebLimits(const LimitContext& c)
{
    const HollowFactors& k = HollowOf(c);
    const double e = c.eps;
    const double floor = k.webFloor * e;
    const auto raised = [floor](double v) { return std::max(floor, v); };
    if (c.Compression()) return {0.0, 0.0, raised(Over(k.web3Compression * e, 1.0 + 2.0 * c.R2))};
    if (c.BendingY()) return Scaled(c, k.web1, k.web2, k.web3Compression);
    return {raised(Over(k.web1 * e, 1.0 + 0.6 * c.R1)), raised(Over(k.web2 * e, 1.0 + c.R1)),
            raised(Over(120.0 * e, 1.0 + 2.0 * c.R2))};
}

struct LimitRow {
    ShapeSpan spans[6];
    LimitRule flange;
    LimitRule web;
};

constexpr LimitRow kLimitRows[] = {
    {{{1, 9}, {82, 84}}, AngleLeg, AngleLeg},
    {{{10, 25}, {30, 30}, {77, 77}}, Outstand9, WebW1},
    {{{47, 48}}, WeldedOutstand, WebW1},
    {{{42, 42}, {44, 44}}, BoxFlange, WebW1},
    {{{26, 29}, {32, 33}}, Outstand9, TeeStem},
    {{{49, 49}}, WeldedOutstand, TeeStem},
    {{{37, 40}, {52, 52}, {58, 59}, {76, 76}}, Outstand9, ChannelWeb},
    {{{50, 50}}, WeldedOutstand, ChannelWeb},
    {{{34, 34}, {36, 36}, {46, 46}, {54, 54}, {57, 57}, {61, 61}}, TubeLimits, TubeLimits},
    {{{31, 31}, {35, 35}, {53, 53}, {60, 60}, {75, 75}}, HollowFlangeLimits, HollowWebLimits},
};

double Present(double limit)
{
    return limit < kSmallestLimit ? kAbsentLimit : limit;
}

// r1 of the unequal-flanged welded I: the web's share plus the difference of the flange areas
// on the side in compression; r2 from the mean of the top and bottom stresses.
void UnequalFlangeStressRatios(BsPoint& p, double webArea)
{
    const steelsect::SectionData& s = p.sec;
    const steelsect::EdgeStresses e = steelsect::EdgeStressesOf(steelsect::ComputeStresses(p.forces.Normal(), s));
    const double top = e.top;
    const double bottom = e.bottom;
    const double flangeDifference = s.b2 * s.tf2 - s.b * s.tf;
    const double dA = top > bottom ? flangeDifference : -flangeDifference;
    p.r.LimitExtra1 = p.forces.N / (webArea * p.r.Py) + dA / webArea;
    p.r.LimitExtra2 = (top + bottom) * kPascalPerMegapascal / (2.0 * p.r.Py);
}

}  // namespace

void StressRatios(BsPoint& p)
{
    CODE_Result& r = p.r;
    const bool webAndArea = IsShapeIn(p.shape, {{10, 25}, {30, 30}, {47, 47}, {77, 77}});
    const bool box = IsBoxShape(p.shape);
    const bool unequal = p.shape == kUnequalFlangesShape;
    if (!webAndArea && !box && !unequal) return;
    // d tw py: the plate ratios and the design strength were found above 0.
    const double webArea = r.WebRatio * p.sec.tw * p.sec.tw;
    if (unequal) {
        UnequalFlangeStressRatios(p, webArea);
    } else {
        if (!modulecore::IsPositiveQuantity(p.sec.A)) {
            p.Refuse(kReasonInvalidSection);
            return;
        }
        const double webs = box ? 2.0 : 1.0;
        r.LimitExtra1 = p.forces.N / (webs * webArea * r.Py);
        r.LimitExtra2 = p.forces.N / (p.sec.A * r.Py);
    }
    if (r.LimitExtra1 > 1.0) r.LimitExtra1 = 1.0;
    if (r.LimitExtra1 < -1.0) r.LimitExtra1 = kR1Below;
}

void ClassLimits(BsPoint& p, SHORT forceCase)
{
    CODE_Result& r = p.r;
    const LimitContext c{p.Epsilon, r.LimitExtra1, r.LimitExtra2, forceCase, p.def.Thermique != 0, r.WebRatio};
    for (const LimitRow& row : kLimitRows) {
        if (!IsShapeIn(p.shape, row.spans)) continue;
        const LimitTriple f = row.flange(c);
        const LimitTriple w = row.web(c);
        r.FlangeLimit1 = f.l1;
        r.FlangeLimit2 = f.l2;
        r.FlangeLimit3 = f.l3;
        r.WebLimit1 = w.l1;
        r.WebLimit2 = w.l2;
        r.WebLimit3 = w.l3;
        break;
    }
    for (double* limit : {&r.FlangeLimit1, &r.FlangeLimit2, &r.FlangeLimit3, &r.WebLimit1, &r.WebLimit2, &r.WebLimit3})
        *limit = Present(*limit);
}

}  // namespace steeluk
