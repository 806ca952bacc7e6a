// The properties of a section less the widths its slender plates lose: about y from the flanges'
// mid-planes and the web depth's centre, about z from the removed strips at their distances from
// the centroid, each family's strips where its layout puts them.
#include <algorithm>
#include <cmath>
#include <vector>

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

// About y: the removed tips at their flanges' mid-planes, the web depth at zw. A tee's stem tip
// fibre moves in by the stem it loses.
std::optional<EffectiveResult> AboutY(const BsPoint& p, const EffectiveFamily& f, int kind, const RemovedWidths& w,
                                      double Aeff, double eNyAxial)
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
    const bool tee = f.layout == EffectiveLayout::Tee;
    const double stemBottom = tee && TeeFlangeOnTop(p) ? w.dw : 0.0;
    const double stemTop = tee && !TeeFlangeOnTop(p) ? w.dw : 0.0;
    const double fibreBottom = zBottom - stemBottom;
    const double fibreTop = zTop - stemTop;
    if (!Positive(Ieff) || !Positive(fibreBottom) || !Positive(fibreTop)) return std::nullopt;
    e.Zeff = std::min(Ieff / fibreBottom, Ieff / fibreTop);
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

// A removed strip about z: its width along y, its thickness, and its centre's distance u from
// the gross centroid towards side 16.
struct ZStrip {
    double width;
    double t;
    double u;
};

// How far the effective section reaches from the gross centroid towards sides 16 and 17.
struct ZExtents {
    double side16 = 0.0;
    double side17 = 0.0;
};

struct ZLayout {
    std::vector<ZStrip> strips;
    ZExtents reach;
};

// The flange of a centred layout: its tips (side 17 first) at their distances, and how far it
// still reaches. outer: each width lies at the tips; a TwoIs flange loses half of each at the
// tips and half beside the centre line.
void CentredFlange(ZLayout& z, double width, double t, double on17, double on16, bool splitTips)
{
    const double half = width / 2.0;
    if (splitTips) {
        z.strips.push_back({on17 / 2.0, t, -(half - on17 / 4.0)});
        z.strips.push_back({on17 / 2.0, t, -on17 / 4.0});
        z.strips.push_back({on16 / 2.0, t, half - on16 / 4.0});
        z.strips.push_back({on16 / 2.0, t, on16 / 4.0});
        z.reach.side17 = std::max(z.reach.side17, half - on17 / 2.0);
        z.reach.side16 = std::max(z.reach.side16, half - on16 / 2.0);
        return;
    }
    z.strips.push_back({on17, t, -(half - on17 / 2.0)});
    z.strips.push_back({on16, t, half - on16 / 2.0});
    z.reach.side17 = std::max(z.reach.side17, half - on17);
    z.reach.side16 = std::max(z.reach.side16, half - on16);
}

// I shapes, two Is and tees: the flanges centred on the web line; the extreme fibre is the
// farther of what each flange keeps (a flange that keeps its tips still reaches its full width).
ZLayout CentredLayout(const BsPoint& p, const EffectiveFamily& f, const RemovedWidths& w)
{
    const steelsect::SectionData& s = p.sec;
    const EffectivePlates lower = EffectivePlatesOf(p);
    const bool tee = f.layout == EffectiveLayout::Tee;
    const bool twoIs = f.layout == EffectiveLayout::TwoIs;
    ZLayout z;
    z.reach = {s.tw / 2.0, s.tw / 2.0};
    if (!tee || TeeFlangeOnTop(p)) CentredFlange(z, s.b, s.tf, w.a1, w.a2, twoIs);
    if (!tee || !TeeFlangeOnTop(p)) CentredFlange(z, lower.B2, lower.T2, w.b1, w.b2, twoIs);
    if (twoIs) {
        // The webs of the two Is a quarter of the width from the centre line, each losing half.
        z.strips.push_back({s.tw, w.dw / 2.0, s.b / 4.0});
        z.strips.push_back({s.tw, w.dw / 2.0, -s.b / 4.0});
    } else {
        z.strips.push_back({s.tw, w.dw, 0.0});
    }
    return z;
}

// Channels: the web's back on side 17, both flanges' tips at yb from it. The tip fibre moves in
// only when the tips are compressed (Mz with N about the shifted axis below 0).
ZLayout ChannelLayout(const BsPoint& p, const RemovedWidths& w, double eNzAxial)
{
    const steelsect::SectionData& s = p.sec;
    ZLayout z;
    const double u = w.yb - s.d17;
    z.strips.push_back({w.a1, s.tf, u});
    z.strips.push_back({w.b1, EffectivePlatesOf(p).T2, u});
    z.strips.push_back({s.tw, w.dw, -(s.d17 - s.tw / 2.0)});
    const bool tipsCompressed = p.forces.Mz + p.forces.N * eNzAxial < 0.0;
    z.reach = {s.d16 - (tipsCompressed ? std::min(w.a1, w.b1) : 0.0), s.d17};
    return z;
}

// Boxes: the flanges' removed widths at yb from side 17, the depth of the web on the compressed
// side (side 17 under Mz >= 0).
ZLayout BoxLayout(const BsPoint& p, const RemovedWidths& w)
{
    const steelsect::SectionData& s = p.sec;
    ZLayout z;
    const double u = w.yb - s.d17;
    z.strips.push_back({w.a1, s.tf, u});
    z.strips.push_back({w.b1, EffectivePlatesOf(p).T2, u});
    const double webFrom17 = p.forces.Mz >= 0.0 ? s.tw / 2.0 : s.b - s.tw / 2.0;
    z.strips.push_back({s.tw, w.dw, webFrom17 - s.d17});
    z.reach = {s.d16, s.d17};
    return z;
}

ZLayout ZLayoutOf(const BsPoint& p, const EffectiveFamily& f, const RemovedWidths& w, double eNzAxial)
{
    if (f.layout == EffectiveLayout::Channel) return ChannelLayout(p, w, eNzAxial);
    if (f.layout == EffectiveLayout::Box) return BoxLayout(p, w);
    return CentredLayout(p, f, w);
}

// About z: the strips' first moment shifts the centroid, their second moments (each about its
// own centre and its distance) leave Ieff; ZeffZ on the farther fibre.
std::optional<EffectiveResult> AboutZ(const BsPoint& p, const EffectiveFamily& f, const RemovedWidths& w,
                                      double Aeff, double eNzAxial)
{
    const steelsect::SectionData& s = p.sec;
    const ZLayout z = ZLayoutOf(p, f, w, eNzAxial);
    double moment = 0.0;
    double second = 0.0;
    for (const ZStrip& strip : z.strips) {
        const double area = strip.width * strip.t;
        moment += area * strip.u;
        second += area * Square(strip.u) + strip.t * Cube(strip.width) / 12.0;
    }
    EffectiveResult e;
    e.Aeff = Aeff;
    e.eNz = -moment / Aeff;
    const double Ieff = s.Iz - second - Square(e.eNz) * Aeff;
    const double fibre16 = z.reach.side16 - e.eNz;
    const double fibre17 = z.reach.side17 + e.eNz;
    if (!Positive(Ieff) || !Positive(fibre16) || !Positive(fibre17)) return std::nullopt;
    e.Zeff = Ieff / std::max(fibre16, fibre17);
    const double N = p.forces.N;
    e.f1 = (-p.forces.Mz - N * e.eNz) / (Ieff / fibre16);
    e.f2 = (N * e.eNz + p.forces.Mz) / (Ieff / fibre17);
    e.psi = steelsect::MinMaxRatio(e.f1, e.f2);
    e.eNz = NoShift(e.eNz);
    return e;
}

}  // namespace

std::optional<EffectiveResult> EffectiveProperties(const BsPoint& p, const EffectiveFamily& f, int kind,
                                                   const RemovedWidths& w, double eNAxial)
{
    const steelsect::SectionData& s = p.sec;
    const double T2 = EffectivePlatesOf(p).T2;
    const double Aeff = s.A - (w.a1 + w.a2) * s.tf - (w.b1 + w.b2) * T2 - w.dw * s.tw;
    if (!Positive(Aeff)) return std::nullopt;
    // A channel's tips shift its centroid along y even under N alone.
    if (kind == kModeMz || (kind == kModeAxial && f.layout == EffectiveLayout::Channel))
        return AboutZ(p, f, w, Aeff, kind == kModeMz ? eNAxial : 0.0);
    return AboutY(p, f, kind, w, Aeff, eNAxial);
}

}  // namespace steeluk
