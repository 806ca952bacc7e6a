// Shear areas I·t / S from the first moment of area S at the neutral axis, by section shape,
// and the shear stresses from them. Shapes without a formula keep the host's Avy and Avz.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"
#include "modules/steeljp/calc/section_stresses.h"

namespace steeljp {
namespace {

constexpr double kFilletArea = 0.21460183660255172;  // 1 - pi/4: a root fillet of radius r has 0.2146 r²
constexpr double kShape25Factor = 0.8;

struct ShearAreas {
    double y;  // for Qy
    double z;  // for Qz
};

using ShearAreaRule = ShearAreas (*)(SHORT shape, const SectionValues& s);

// The plate dimensions and fibre distances a formula's first moment and thickness rest on, as
// bits.
enum Plate : unsigned {
    kH = 1u << 0,
    kHw = 1u << 1,
    kB = 1u << 2,
    kB2 = 1u << 3,
    kB8 = 1u << 4,
    kB9 = 1u << 5,
    kTw = 1u << 6,
    kTf = 1u << 7,
    kTf2 = 1u << 8,
    kEy1 = 1u << 9,
    kEz1 = 1u << 10,
    kEz2 = 1u << 11,
};

constexpr double SectionValues::*kPlates[] = {&SectionValues::h,  &SectionValues::hw, &SectionValues::b,
                                              &SectionValues::b2, &SectionValues::b8, &SectionValues::b9,
                                              &SectionValues::tw, &SectionValues::tf, &SectionValues::tf2,
                                              &SectionValues::ey1, &SectionValues::ez1, &SectionValues::ez2};

// Every plate dimension of the set is above 1e-12.
bool HasPlates(const SectionValues& s, unsigned plates)
{
    for (unsigned i = 0; i < std::size(kPlates); ++i)
        if ((plates & (1u << i)) != 0 && !(s.*kPlates[i] > kMinDivisor)) return false;
    return true;
}

double Sq(double x) { return x * x; }
double Cubed(double x) { return x * x * x; }

// c · I · t / S; 0 when S is at or below 1e-12.
double ItOverS(double c, double I, double t, double S) { return QuotientOrZero(c * I * t, S); }

// First moment about y of the web, the flange and the root fillets above the neutral axis.
double FlangeAndWebAboveAxis(const SectionValues& s, double webs, double fillets)
{
    return webs * s.tw * Sq(s.ez1 - s.tf) / 2.0 + s.b * s.tf * (s.ez1 - s.tf / 2.0) +
           fillets * s.r * s.r * kFilletArea * (s.h / 2.0 - s.tf - s.r);
}

ShearAreas Shapes1And3(SHORT, const SectionValues& s)
{
    const double Sz = std::fabs(s.ey1 - s.b8 / 2.0) * s.tf * s.b8;
    const double Sy = std::fabs(s.ez1 - s.hw / 2.0) * s.tw * s.hw;
    return {ItOverS(1.0, s.Iz, s.tf, Sz), ItOverS(1.0, s.Iy, s.tw, Sy)};
}

ShearAreas ShearShapes6To9(SHORT, const SectionValues& s)  // 6, 8, 9, 82, 83
{
    const double Sz = std::fabs(s.b / 2.0 - s.b8 / 2.0) * s.tf * s.b8;
    const double Sy = std::fabs(s.ez2 - s.hw / 2.0) * 2.0 * s.tw * s.hw;
    return {ItOverS(1.0, s.Iz, s.tf, Sz), ItOverS(2.0, s.Iy, s.tw, Sy)};
}

ShearAreas ShearShapes10To25(SHORT shape, const SectionValues& s)  // 10-15, 20-25, 30, 39, 40, 47, 76
{
    double Sz = std::fabs(s.b / 2.0 - s.b8 / 2.0) * 2.0 * s.tf * s.b8;
    if (shape == 25) Sz *= kShape25Factor;
    const double Sy = FlangeAndWebAboveAxis(s, 1.0, 2.0);
    return {ItOverS(2.0, s.Iz, s.tf, Sz), ItOverS(1.0, s.Iy, s.tw, Sy)};
}

ShearAreas ShearShapes16To19(SHORT, const SectionValues& s)  // 16-19, 77
{
    const double Sz = (s.A / 2.0) * (s.b / 4.0);
    const double Sy = 2.0 * s.tw * Sq(s.ez1 - s.tf) / 2.0 + s.b * s.tf * (s.ez1 - s.tf / 2.0);
    return {ItOverS(2.0, s.Iz, s.tf, Sz), ItOverS(2.0, s.Iy, s.tw, Sy)};
}

ShearAreas Shapes26To29(SHORT, const SectionValues& s)
{
    const double Sz = std::fabs(s.b / 2.0 - s.b8 / 2.0) * s.tf * s.b8;
    const double Sy = std::fabs(s.ez2 - s.hw / 2.0) * s.tw * s.hw;
    return {ItOverS(1.0, s.Iz, s.tf, Sz), ItOverS(1.0, s.Iy, s.tw, Sy)};
}

ShearAreas Shapes32And33(SHORT, const SectionValues& s)  // 32, 33, 49
{
    const double Sz = std::fabs(s.b / 2.0 - s.b8 / 2.0) * s.tf * s.b8;
    const double Sy = std::fabs(s.ez1 - s.hw / 2.0) * s.tw * s.hw;
    return {ItOverS(1.0, s.Iz, s.tf, Sz), ItOverS(1.0, s.Iy, s.tw, Sy)};
}

ShearAreas Shapes37And38(SHORT, const SectionValues& s)  // 37, 38, 50, 52, 58
{
    const double Sz = std::fabs(s.ey1 - s.b8 / 2.0) * 2.0 * s.tf * s.b8;
    const double Sy = FlangeAndWebAboveAxis(s, 1.0, 1.0);
    return {ItOverS(2.0, s.Iz, s.tf, Sz), ItOverS(1.0, s.Iy, s.tw, Sy)};
}

ShearAreas Shape59(SHORT, const SectionValues& s)
{
    const double d = s.h - s.tf - s.r;
    const double Sz = s.tf * Sq(s.ey1 - s.tw) / 2.0 + s.h * s.tw * (s.ey1 - s.tw / 2.0) +
                      (s.b / 2.0 - s.tf - s.r) * s.r * s.r * kFilletArea;
    const double Sy = std::fabs(s.ez2 - d / 2.0) * 2.0 * s.tw * d;
    return {ItOverS(2.0, s.Iz, s.tf, Sz), ItOverS(1.0, s.Iy, s.tw, Sy)};
}

ShearAreas ShearShapes31To44(SHORT, const SectionValues& s)  // 31, 35, 42, 43, 44, 53, 60, 75
{
    const double Sz = 2.0 * s.tf * Sq(s.ey1 - s.tw) / 2.0 + s.h * s.tw * (s.ey1 - s.tw / 2.0);
    const double Sy = 2.0 * s.tw * Sq(s.ez1 - s.tf) / 2.0 + s.b * s.tf * (s.ez1 - s.tf / 2.0);
    return {ItOverS(2.0, s.Iz, s.tf, Sz), ItOverS(2.0, s.Iy, s.tw, Sy)};
}

ShearAreas ShearShapes36To57(SHORT, const SectionValues& s)  // 36, 46, 54, 57
{
    const double S = (Cubed(s.b / 2.0) - Cubed((s.b - 2.0 * s.tw) / 2.0)) * 2.0 / 3.0;
    const double area = ItOverS(2.0, s.Iz, s.tw, S);
    return {area, area};
}

// Of the welded I with unequal flanges the flanges' first moments for Qy are taken over the thinner
// flange, whichever the file writes first (its formula as written takes tf): one stress either way
// up, the larger of the two, and the same as before where both flanges are tf thick.
ShearAreas ShearShape48(SHORT, const SectionValues& s)
{
    const double Sz =
        std::fabs(s.b2 / 2.0 - s.b9 / 2.0) * s.tf2 * s.b9 + std::fabs(s.b / 2.0 - s.b8 / 2.0) * s.tf * s.b8;
    const double Sy = s.tw * Sq(s.ez1 - s.tf) / 2.0 + s.b * s.tf * (s.ez1 - s.tf / 2.0);
    return {ItOverS(2.0, s.Iz, std::min(s.tf, s.tf2), Sz), ItOverS(1.0, s.Iy, s.tw, Sy)};
}

// A shear area is a part of the section's area: a formula that gives more rests on plate values
// that do not belong to the section (a web depth or a flange width written a hundred times too
// small) and gives no area either.
bool WithinArea(double area, const SectionValues& s) { return area <= s.A; }

// A formula with a plate dimension or fibre distance at or below 1e-12 gives no area: the stress
// falls to the host's shear area (and a shear force without one cannot be checked), never to a
// first moment made of what is left of the formula.
struct ShapeRule {
    SHORT first;
    SHORT last;
    ShearAreaRule rule;
    unsigned platesY;  // of the area for Qy
    unsigned platesZ;  // of the area for Qz
};

constexpr unsigned kFlangeY = kTf | kB | kB8;
constexpr unsigned kWebZ = kTw | kHw;
constexpr unsigned kFlangeAndWebZ = kTw | kTf | kB | kH;
constexpr unsigned kWebsY = kTf | kTw | kH;

constexpr ShapeRule kRules[] = {
    {1, 1, Shapes1And3, kTf | kB8 | kEy1, kWebZ | kEz1},
    {3, 3, Shapes1And3, kTf | kB8 | kEy1, kWebZ | kEz1},
    {6, 6, ShearShapes6To9, kFlangeY, kWebZ | kEz2},
    {8, 9, ShearShapes6To9, kFlangeY, kWebZ | kEz2},
    {82, 83, ShearShapes6To9, kFlangeY, kWebZ | kEz2},
    {10, 15, ShearShapes10To25, kFlangeY, kFlangeAndWebZ | kEz1},
    {20, 25, ShearShapes10To25, kFlangeY, kFlangeAndWebZ | kEz1},
    {30, 30, ShearShapes10To25, kFlangeY, kFlangeAndWebZ | kEz1},
    {39, 40, ShearShapes10To25, kFlangeY, kFlangeAndWebZ | kEz1},
    {47, 47, ShearShapes10To25, kFlangeY, kFlangeAndWebZ | kEz1},
    {76, 76, ShearShapes10To25, kFlangeY, kFlangeAndWebZ | kEz1},
    {16, 19, ShearShapes16To19, kTf | kB, kTw | kTf | kB | kEz1},
    {77, 77, ShearShapes16To19, kTf | kB, kTw | kTf | kB | kEz1},
    {26, 29, Shapes26To29, kFlangeY, kWebZ | kEz2},
    {32, 33, Shapes32And33, kFlangeY, kWebZ | kEz1},
    {49, 49, Shapes32And33, kFlangeY, kWebZ | kEz1},
    {37, 38, Shapes37And38, kTf | kB8 | kEy1, kFlangeAndWebZ | kEz1},
    {50, 50, Shapes37And38, kTf | kB8 | kEy1, kFlangeAndWebZ | kEz1},
    {52, 52, Shapes37And38, kTf | kB8 | kEy1, kFlangeAndWebZ | kEz1},
    {58, 58, Shapes37And38, kTf | kB8 | kEy1, kFlangeAndWebZ | kEz1},
    {59, 59, Shape59, kWebsY | kB | kEy1, kTw | kTf | kH | kEz2},
    {31, 31, ShearShapes31To44, kWebsY | kEy1, kTw | kTf | kB | kEz1},
    {35, 35, ShearShapes31To44, kWebsY | kEy1, kTw | kTf | kB | kEz1},
    {42, 44, ShearShapes31To44, kWebsY | kEy1, kTw | kTf | kB | kEz1},
    {53, 53, ShearShapes31To44, kWebsY | kEy1, kTw | kTf | kB | kEz1},
    {60, 60, ShearShapes31To44, kWebsY | kEy1, kTw | kTf | kB | kEz1},
    {75, 75, ShearShapes31To44, kWebsY | kEy1, kTw | kTf | kB | kEz1},
    {36, 36, ShearShapes36To57, kTw | kB, kTw | kB},
    {46, 46, ShearShapes36To57, kTw | kB, kTw | kB},
    {54, 54, ShearShapes36To57, kTw | kB, kTw | kB},
    {57, 57, ShearShapes36To57, kTw | kB, kTw | kB},
    {48, 48, ShearShape48, kFlangeY | kTf2 | kB2 | kB9, kTw | kTf | kB | kEz1},
};

ShearAreas ShearAreasOf(SHORT shape, const SectionValues& s)
{
    for (const ShapeRule& r : kRules) {
        if (shape < r.first || shape > r.last) continue;
        ShearAreas areas = r.rule(shape, s);
        if (!HasPlates(s, r.platesY) || !WithinArea(areas.y, s)) areas.y = 0.0;
        if (!HasPlates(s, r.platesZ) || !WithinArea(areas.z, s)) areas.z = 0.0;
        return areas;
    }
    return {s.Avy, s.Avz};
}

// tau = Q / shear area; else the host's stress when the host had a shear area; a shear force
// without any shear area cannot be checked.
double ShearStress(CheckState& state, double Q, double area, double hostStress, bool hostHasArea)
{
    if (area > kMinDivisor) return Q / area;
    if (hostHasArea) return hostStress;
    if (IsPresent(Q)) state.check.Fail(NotCheckable::ShearArea);
    return 0.0;
}

}  // namespace

void ShearStresses(CheckState& state)
{
    CODE_Result& res = state.res;
    const SectionValues& sec = state.sec;
    const ShearAreas areas = ShearAreasOf(res.shape, sec);
    res.shearAreaY = areas.y;
    res.shearAreaZ = areas.z;
    const bool hostY = sec.Avy > kMinDivisor;
    const bool hostZ = state.group == kGroupWebShear ? sec.tw * sec.hw > kMinDivisor : sec.Avz > kMinDivisor;
    res.tauY = ShearStress(state, state.force.Qy, areas.y, res.tauYHost, hostY);
    res.tauZ = ShearStress(state, state.force.Qz, areas.z, res.tauZHost, hostZ);
}

}  // namespace steeljp
