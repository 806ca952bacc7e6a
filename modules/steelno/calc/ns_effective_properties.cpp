// The properties of a section with its ineffective strips and web hole removed: area, shifts of
// the neutral axis, moduli and the edge stresses of the step.
#include <algorithm>
#include <cmath>

#include "common/steelsect/section_groups.h"
#include "common/steelsect/section_moduli.h"
#include "modules/steelno/calc/ns_effective_section.h"

namespace steelno {
namespace {

constexpr double kPropertiesShiftZero = 1e-6;
constexpr double kPropertiesMinValue = 1e-12;

bool IsPositive(double v)
{
    return v > kPropertiesMinValue && std::isfinite(v);
}

// About y: every family, strips at the flanges' mid-thickness, the hole at zw above the z- fibre.
void PropertiesAboutY(const EffectiveSectionInput& in, SHORT kind, const FlangeWidths& f, const WebWidth& w,
                      EffectiveProperties& out)
{
    const double top = (f.a + f.c) * in.tf;
    const double bottom = (f.d + f.e) * in.tf2;
    const double hole = w.hw * in.tw;
    const double s = in.A * in.dzMinus - (in.h - in.tf / 2.0) * top - (in.tf2 / 2.0) * bottom - hole * w.zw;
    const double zb = s / out.Aeff;
    const double zt = in.h - zb;
    out.eNy = zb - in.dzMinus;
    const double iyEff = in.Iy - std::pow(in.dzPlus - in.tf / 2.0, 2) * top -
                         std::pow(in.dzMinus - in.tf2 / 2.0, 2) * bottom - std::pow(in.dzMinus - w.zw, 2) * hole -
                         in.tf * in.tf * top / 12.0 - in.tf2 * in.tf2 * bottom / 12.0 -
                         w.hw * w.hw * hole / 12.0 - out.eNy * out.eNy * out.Aeff;
    if (!IsPositive(iyEff) || !IsPositive(zt) || !IsPositive(zb)) {
        out.valid = false;
        return;
    }
    const double wTop = iyEff / zt;
    const double wBottom = iyEff / zb;
    out.Wy = std::min(wTop, wBottom);
    if (kind == 0) {
        out.sigma1 = in.N / out.Aeff - in.N * out.eNy / wTop;
        out.sigma2 = in.N / out.Aeff + in.N * out.eNy / wBottom;
    } else {
        out.sigma1 = (in.My - in.N * out.eNy) / wTop;
        out.sigma2 = (in.N * out.eNy - in.My) / wBottom;
    }
    out.psi = steelsect::MinMaxRatio(out.sigma1, out.sigma2);
}

// Channels: the web (y+ side) loses the hole, both flanges the strip a at p from the web's back.
void ChannelPropertiesAboutZ(const EffectiveSectionInput& in, const FlangeWidths& f, const WebWidth& w,
                             EffectiveProperties& out, double& y1, double& y2, double& izEff)
{
    const double hole = w.hw * in.tw;
    const double strips = 2.0 * in.tf * f.a;
    out.eNz = (in.A * in.dyPlus - strips * f.p - hole * in.tw / 2.0) / out.Aeff - in.dyPlus;
    izEff = in.Iz - in.tw * in.tw * hole / 12.0 - std::pow(in.dyPlus - in.tw / 2.0, 2) * hole -
            f.a * f.a * strips / 12.0 - std::pow(in.dyPlus - f.p, 2) * strips - out.eNz * out.eNz * out.Aeff;
    // The tip fibre moves in by the strip where the strip lies at the tips: the side that
    // FlangeEffectiveWidths took from the same moment.
    const double v = in.Mz + in.N * in.eNzAxial < 0.0 ? f.a : 0.0;
    y1 = in.dyMinus - out.eNz - v;
    y2 = in.dyPlus + out.eNz;
}

// Boxes with internal flanges: the strips a at p from the y+ side, the hole in the compressed web.
void BoxPropertiesAboutZ(const EffectiveSectionInput& in, const FlangeWidths& f, const WebWidth& w,
                         EffectiveProperties& out, double& y1, double& y2, double& izEff)
{
    const double hole = w.hw * in.tw;
    const double strips = 2.0 * in.tf * f.a;
    const double webMoment = in.Mz >= 0.0 ? hole * in.tw / 2.0 : hole * (in.b - in.tw / 2.0);
    out.eNz = (in.A * in.dyPlus - strips * f.p - webMoment) / out.Aeff - in.dyPlus;
    izEff = in.Iz - in.tw * in.tw * hole / 12.0 - std::pow(in.b - in.tw, 2) * hole / 4.0 - f.a * f.a * strips / 12.0 -
            std::pow(in.b / 2.0 - f.p, 2) * strips - out.eNz * out.eNz * out.Aeff;
    y1 = in.b / 2.0 - out.eNz;
    y2 = in.b / 2.0 + out.eNz;
}

// Boxes of two flanges and two webs: every strip on the compressed side. The web hole lies in
// the web at b/2 from the axis, for the shift as for the second moment.
void TwoPlateBoxPropertiesAboutZ(const EffectiveSectionInput& in, const FlangeWidths& f, const WebWidth& w,
                                 EffectiveProperties& out, double& y1, double& y2, double& izEff)
{
    const double hole = w.hw * in.tw;
    const double s = hole * in.b / 2.0 + (in.b - f.e) * f.e * in.tf / 2.0 + f.d * f.d * in.tf / 2.0 +
                     f.c * f.c * in.tf / 2.0 + (in.b - f.a) * f.a * in.tf / 2.0;
    const double shift = s / out.Aeff;
    out.eNz = in.Mz < 0.0 ? -shift : shift;
    izEff = in.Iz - std::pow(in.b / 2.0 - f.a / 2.0, 2) * f.a * in.tf - std::pow(f.c / 2.0, 2) * f.c * in.tf -
            std::pow(f.d / 2.0, 2) * f.d * in.tf - std::pow(in.b / 2.0 - f.e / 2.0, 2) * f.e * in.tf -
            (std::pow(f.a, 3) + std::pow(f.c, 3) + std::pow(f.d, 3) + std::pow(f.e, 3)) * in.tf / 12.0 -
            hole * in.tw * in.tw / 12.0 - hole * in.b * in.b / 4.0 - out.eNz * out.eNz * out.Aeff;
    y1 = std::min(in.b2 / 2.0 - f.e, in.b / 2.0 - f.a) - shift;
    y2 = shift + std::min(in.b2 / 2.0 - f.d, in.b / 2.0 - f.c);
}

// Flanges centred on the web: strips at the tips of the flange halves, a and d on one side.
void TipStripPropertiesAboutZ(const EffectiveSectionInput& in, const FlangeWidths& f, const WebWidth& w,
                              EffectiveProperties& out, double& y1, double& y2, double& izEff)
{
    const double half = in.b / 2.0;
    const double half2 = in.b2 / 2.0;
    const double s = (in.tf / 2.0) * (std::pow(half - f.c, 2) - std::pow(half - f.a, 2)) +
                     (in.tf2 / 2.0) * (std::pow(half2 - f.e, 2) - std::pow(half2 - f.d, 2));
    out.eNz = s / out.Aeff;
    izEff = in.Iz - std::pow(half - f.a / 2.0, 2) * f.a * in.tf - std::pow(half - f.c / 2.0, 2) * f.c * in.tf -
            std::pow(half2 - f.d / 2.0, 2) * f.d * in.tf2 - std::pow(half2 - f.e / 2.0, 2) * f.e * in.tf2 -
            w.hw * std::pow(in.tw, 3) / 12.0 - (std::pow(f.a, 3) + std::pow(f.c, 3)) * in.tf / 12.0 -
            (std::pow(f.d, 3) + std::pow(f.e, 3)) * in.tf2 / 12.0 - out.eNz * out.eNz * out.Aeff;
    y1 = std::max(half - f.c, half2 - f.e) - out.eNz;
    y2 = out.eNz + std::max(half - f.a, half2 - f.d);
}

void PropertiesAboutZ(const EffectiveSectionInput& in, const FlangeWidths& f, const WebWidth& w,
                      EffectiveProperties& out)
{
    double y1 = 0.0;
    double y2 = 0.0;
    double izEff = 0.0;
    const bool box = steelsect::IsInternalFlangeFamily(in.family);
    if (in.family == 8 || in.family == 19) {
        ChannelPropertiesAboutZ(in, f, w, out, y1, y2, izEff);
    } else if (box) {
        BoxPropertiesAboutZ(in, f, w, out, y1, y2, izEff);
    } else if (in.family == 5) {
        TwoPlateBoxPropertiesAboutZ(in, f, w, out, y1, y2, izEff);
    } else {
        TipStripPropertiesAboutZ(in, f, w, out, y1, y2, izEff);
    }
    if (!IsPositive(izEff) || !IsPositive(y1) || !IsPositive(y2)) {
        out.valid = false;
        return;
    }
    out.Wz = std::min(izEff / y1, izEff / y2);
    if (box) {
        out.sigma1 = (-in.Mz - in.N * out.eNz) / (izEff / y1);
        out.sigma2 = (in.N * out.eNz + in.Mz) / (izEff / y2);
        out.psi = steelsect::MinMaxRatio(out.sigma1, out.sigma2);
    }
}

}  // namespace

EffectiveProperties EffectiveSectionProperties(const EffectiveSectionInput& in, SHORT kind, const FlangeWidths& flanges,
                                               const WebWidth& web)
{
    EffectiveProperties out;
    out.Aeff = in.A - (flanges.a + flanges.c) * in.tf - (flanges.d + flanges.e) * in.tf2 - web.hw * in.tw;
    if (!IsPositive(out.Aeff)) {
        out.valid = false;
        return out;
    }
    const bool channel = in.family == 8 || in.family == 19;
    if (kind == 2 || (kind == 0 && channel)) {
        PropertiesAboutZ(in, flanges, web, out);
    } else {
        PropertiesAboutY(in, kind, flanges, web, out);
    }
    if (std::abs(out.eNy) < kPropertiesShiftZero) out.eNy = 0.0;
    if (std::abs(out.eNz) < kPropertiesShiftZero) out.eNz = 0.0;
    return out;
}

}  // namespace steelno
