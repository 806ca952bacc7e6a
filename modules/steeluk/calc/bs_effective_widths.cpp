// The widths the slender plates of an I or H section lose: the flange tips and the web depth.
#include <algorithm>
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "modules/steeluk/calc/bs_effective_section.h"

namespace steeluk {
namespace {

constexpr SHORT kFamilyRolledI = 4;
constexpr SHORT kFamilyWeldedI = 10;
constexpr SHORT kFamilyWeldedDoubly = 17;
constexpr SHORT kFamilyWeldedUnequal = 18;
constexpr SHORT kShapeWeldedDoubly = 47;
constexpr double kNoneRemoved = 1e-6;
constexpr double kNoStress = 1e-12;

bool IsWeldedOutstand(SHORT family)
{
    return family == kFamilyWeldedI || family == kFamilyWeldedDoubly || family == kFamilyWeldedUnequal;
}

// What is left of a depth e under an effective width: 0 below 1e-6.
double Removed(double depth)
{
    return depth < kNoneRemoved ? 0.0 : depth;
}

}  // namespace

EffectivePlates EffectivePlatesOf(const BsPoint& p)
{
    if (p.r.SectionFamily == kFamilyWeldedUnequal) return {p.sec.tf2, p.sec.b2};
    return {p.sec.tf, p.sec.b};
}

bool HasEffectiveWidthRule(SHORT family)
{
    return family == kFamilyRolledI || IsWeldedOutstand(family);
}

// Rolled outstands keep 15 T eps from the web's centre line, welded ones 13 T eps from its face.
RemovedWidths FlangeIneffectiveWidths(const BsPoint& p, int /*mode*/)
{
    const steelsect::SectionData& s = p.sec;
    const double e = p.Epsilon;
    RemovedWidths w;
    if (p.r.SectionFamily == kFamilyRolledI) {
        w.a1 = w.a2 = w.b1 = w.b2 = s.b / 2.0 - 15.0 * s.tf * e;
    } else if (IsWeldedOutstand(p.r.SectionFamily)) {
        const EffectivePlates lower = EffectivePlatesOf(p);
        w.a1 = w.a2 = (s.b - s.tw) / 2.0 - 13.0 * s.tf * e;
        w.b1 = w.b2 = (lower.B2 - s.tw) / 2.0 - 13.0 * lower.T2 * e;
    }
    return w;
}

bool WebIneffectiveDepth(const BsPoint& p, int mode, double psi, double f1, double f2, RemovedWidths& w)
{
    const steelsect::SectionData& s = p.sec;
    const double eps = p.Epsilon;
    if (mode == kModeAxial) {
        w.dw = s.h - 2.0 * (s.tf + s.r) - 40.0 * s.tw * eps;
        w.zw = s.h / 2.0;
        return true;
    }
    // The compressed edge and the other; a web with no compressed edge loses nothing.
    const double fc = f1 > 0.0 ? std::fabs(f1) : std::fabs(f2);
    const double fo = f1 > 0.0 ? std::fabs(f2) : std::fabs(f1);
    if (!(fc > kNoStress)) {
        w.dw = 0.0;
        return true;
    }
    const double depth = p.webPlateDepth;
    if (!modulecore::IsPositiveQuantity(depth)) return false;
    const double beff = 120.0 * s.tw * eps / ((1.0 + (fc - fo) / p.r.Py) * (1.0 + fo / fc));
    double offset = 0.0;
    if (psi >= 0.0) {
        w.dw = Removed(depth - beff);
        const double sPart = 2.0 * beff / (5.0 - psi);
        offset = (f1 >= f2 ? beff - sPart : sPart) + w.dw / 2.0;
    } else {
        w.dw = Removed(depth - (-psi * depth / (1.0 - psi) + beff));
        offset = f1 >= f2 ? depth - 0.4 * beff - w.dw / 2.0 : 0.4 * beff + w.dw / 2.0;
    }
    const EffectivePlates lower = EffectivePlatesOf(p);
    if (p.shape == kShapeWeldedDoubly)
        w.zw = offset + s.tf + s.tw;
    else if (p.r.SectionFamily == kFamilyWeldedUnequal)
        w.zw = offset + lower.T2 + s.tw;
    else
        w.zw = offset + s.r + s.tf;
    return true;
}

}  // namespace steeluk
