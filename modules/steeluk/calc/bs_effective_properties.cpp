// The properties of an I or H section less the widths its slender plates lose.
#include <algorithm>
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/steelsect/section_moduli.h"
#include "modules/steeluk/calc/bs_effective_section.h"

namespace steeluk {
namespace {

constexpr double kNoShift = 1e-6;

bool Positive(double v) { return modulecore::IsPositiveQuantity(v); }

double Square(double v) { return v * v; }
double Cube(double v) { return v * v * v; }

double NoShift(double e) { return std::fabs(e) < kNoShift ? 0.0 : e; }

// About y: the removed tips at their flanges' mid-planes, the web depth at zw.
std::optional<EffectiveResult> AboutY(const BsPoint& p, int kind, const RemovedWidths& w, double Aeff,
                                      double eNyAxial)
{
    const steelsect::SectionData& s = p.sec;
    const double T2 = EffectivePlatesOf(p).T2;
    const double upper = w.a1 + w.a2;
    const double lower = w.b1 + w.b2;
    const double U = s.A * s.d19 - upper * s.tf * (s.h - s.tf / 2.0) - lower * T2 * (T2 / 2.0) - w.dw * s.tw * w.zw;
    const double zBottom = U / Aeff;
    const double zTop = s.h - zBottom;
    EffectiveResult e;
    e.Aeff = Aeff;
    e.eNy = zBottom - s.d19;
    const double Ieff = s.Iy - upper * s.tf * Square(s.d18 - s.tf / 2.0) - lower * T2 * Square(s.d19 - T2 / 2.0) -
                        w.dw * s.tw * Square(s.d19 - w.zw) - Cube(s.tf) * upper / 12.0 - Cube(T2) * lower / 12.0 -
                        s.tw * Cube(w.dw) / 12.0 - Square(e.eNy) * Aeff;
    if (!Positive(Ieff) || !Positive(zBottom) || !Positive(zTop)) return std::nullopt;
    e.Zeff = std::min(Ieff / zBottom, Ieff / zTop);
    const double zTopModulus = Ieff / zTop;
    const double zBottomModulus = Ieff / zBottom;
    const double N = p.forces.N;
    if (kind == kModeAxial) {
        e.f1 = N / Aeff - N * e.eNy / zTopModulus;
        e.f2 = N / Aeff + N * e.eNy / zBottomModulus;
    } else {
        e.f1 = (p.forces.My - N * eNyAxial) / zTopModulus;
        e.f2 = (N * eNyAxial - p.forces.My) / zBottomModulus;
    }
    e.psi = steelsect::MinMaxRatio(e.f1, e.f2);
    e.eNy = NoShift(e.eNy);
    return e;
}

// About z: the remaining flange halves about the web's centre line; the web depth on that line.
std::optional<EffectiveResult> AboutZ(const BsPoint& p, const RemovedWidths& w, double Aeff)
{
    const steelsect::SectionData& s = p.sec;
    const EffectivePlates lower = EffectivePlatesOf(p);
    const double halfB = s.b / 2.0;
    const double halfB2 = lower.B2 / 2.0;
    const double S = s.tf * (Square(halfB - w.a2) - Square(halfB - w.a1)) / 2.0 +
                     lower.T2 * (Square(halfB2 - w.b2) - Square(halfB2 - w.b1)) / 2.0;
    EffectiveResult e;
    e.Aeff = Aeff;
    e.eNz = S / Aeff;
    const auto tip = [](double width, double t, double half) {
        return width * t * Square(half - width / 2.0) + t * Cube(width) / 12.0;
    };
    const double Ieff = s.Iz - tip(w.a1, s.tf, halfB) - tip(w.a2, s.tf, halfB) - tip(w.b1, lower.T2, halfB2) -
                        tip(w.b2, lower.T2, halfB2) - w.dw * Cube(s.tw) / 12.0 - Square(e.eNz) * Aeff;
    const double side1 = std::min(halfB - w.a1, halfB2 - w.b1) + e.eNz;
    const double side2 = std::min(halfB - w.a2, halfB2 - w.b2) - e.eNz;
    const double lever = std::max(side1, side2);
    if (!Positive(Ieff) || !Positive(side1) || !Positive(side2)) return std::nullopt;
    e.Zeff = Ieff / lever;
    e.eNz = NoShift(e.eNz);
    return e;
}

}  // namespace

std::optional<EffectiveResult> EffectiveProperties(const BsPoint& p, int kind, const RemovedWidths& w,
                                                   double eNyAxial)
{
    const steelsect::SectionData& s = p.sec;
    const double T2 = EffectivePlatesOf(p).T2;
    const double Aeff = s.A - (w.a1 + w.a2) * s.tf - (w.b1 + w.b2) * T2 - w.dw * s.tw;
    if (!Positive(Aeff)) return std::nullopt;
    if (kind == kModeMz) return AboutZ(p, w, Aeff);
    return AboutY(p, kind, w, Aeff, eNyAxial);
}

}  // namespace steeluk
