/*
 * Finds the plastic section moduli of a profile about its two axes. It starts from the host's
 * values, with the smaller elastic modulus in place of one that is practically zero; a shape code
 * found in the table then replaces both with the result of its plate formula. The formulas share
 * one set of plate dimensions and return the Y and Z moduli as a pair. A result that is not finite
 * is written as 0.
 */
#include "modules/steelnl/plastic_moduli.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kNegligible = 1e-12;

struct Plates {
    double h, hw, b, b2, tw, tf, tf2;
};

using Moduli = std::pair<double, double>;

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// Y is the two flanges at a lever arm of hw + tf, plus tw·hw²/4 for the web: hw 0.2, tf 0.01, b
// 0.1 and tw 0.01 give 2.1e-4 + 1e-4 = 3.1e-4.
Moduli WeldedI(const Plates& p)
{
    return {((p.hw + p.tf) * p.b * 4 * p.tf + p.tw * Square(p.hw)) / 4,
            Square(p.tw) * p.hw / 4 + Square(p.b) * p.tf / 2};
}

Moduli WeldedChannel(const Plates& p)
{
    const double z = (p.b - p.tw) * p.tf * 2 - p.h * p.tw <= kNegligible
                         ? (p.b - (p.b - p.tw) * p.tf / p.h) * (p.b - p.tw) * p.tf + p.h * Square(p.tw) / 4
                         : p.h * p.tw * p.b / 2 + Square(p.b - p.tw) * p.tf / 2 -
                               Square(p.h) * Square(p.tw) / (8 * p.tf);
    return {WeldedI(p).first, z};
}

Moduli WeldedTee(const Plates& p)
{
    // A web area no larger than the flange area puts the plastic axis in the flange, a larger one
    // puts it in the web.
    const double y = p.hw * p.tw - p.tf * p.b <= kNegligible
                         ? (p.h - p.tw * p.hw / (2 * p.b)) * p.hw * p.tw / 2 + p.b * Square(p.tf) / 4
                         : p.h * p.tf * p.b / 2 + Square(p.hw) * p.tw / 4 - Square(p.b) * Square(p.tf) / (4 * p.tw);
    return {y, (Square(p.b) * p.tf + Square(p.tw) * p.hw) / 4};
}

Moduli BoxOfFlangeWalls(const Plates& p)
{
    return {((p.hw + p.tf) * p.b * 4 * p.tf + 2 * p.tf * Square(p.hw)) / 4,
            ((p.b + p.tf) * p.hw * 4 * p.tf + 2 * p.tf * Square(p.b)) / 4};
}

Moduli BoxOfTwoWalls(const Plates& p)
{
    return {((p.hw + p.tf) * p.b * 4 * p.tf + 2 * p.tw * Square(p.hw)) / 4,
            ((p.b + p.tw) * p.hw * 4 * p.tw + 2 * p.tf * Square(p.b)) / 4};
}

// d³/6 is the plastic modulus of a solid circle of diameter d, so the difference is that of a
// ring: b 0.1 and t 0.01 give (0.001 - 0.000512) / 6 = 8.13e-5.
double SquareTube(double b, double t)
{
    return Cube(b) / 6 - Cube(b - 2 * t) / 6;
}

Moduli TubeOfWeb(const Plates& p) { return {SquareTube(p.b, p.tw), SquareTube(p.b, p.tw)}; }
Moduli TubeOfFlange(const Plates& p) { return {SquareTube(p.b, p.tf), SquareTube(p.b, p.tf)}; }

// Top flange b × tf, web hw × tw, bottom flange b2 × tf2: the plastic axis in the plate that
// holds half the area.
Moduli ThreePlates(const Plates& p)
{
    const double a1 = p.b * p.tf, aw = p.tw * p.hw, a2 = p.b2 * p.tf2;
    const double s = a1 + aw + a2;
    double y = 0.0;
    if (a2 > a1 + aw) {
        // Measured from the outer face of the bottom flange, where b2·t makes up half the total
        // area.
        const double t = s / (2 * p.b2);
        y = p.b2 / 2 * Square(t) + p.b2 / 2 * Square(p.tf2 - t) + aw * (p.hw / 2 + p.tf2 - t) +
            a1 * (p.tf / 2 + p.hw + p.tf2 - t);
    } else if (a1 > a2 + aw) {
        const double t = s / (2 * p.b);
        y = p.b / 2 * Square(t) + p.b / 2 * Square(p.tf - t) + aw * (p.hw / 2 + p.tf - t) +
            a2 * (p.tf2 / 2 + p.hw + p.tf - t);
    } else {
        // Measured up from the bottom of the web until a2 + tw·t is half the area: s 0.005, a2
        // 0.001 and tw 0.01 give 0.25 - 0.1 = 0.15.
        const double t = s / (2 * p.tw) - a2 / p.tw;
        y = a1 * (p.hw - t + p.tf / 2) + p.tw / 2 * Square(p.hw - t) + p.tw / 2 * Square(t) + a2 * (p.tf2 / 2 + t);
    }
    return {y, Square(p.tw) * p.hw / 4 + Square(p.b) * p.tf / 4 + Square(p.b2) * p.tf2 / 4};
}

struct PlatedShape {
    SHORT shape;
    Moduli (*moduli)(const Plates&);
};

constexpr PlatedShape kPlatedShapes[] = {
    {94, WeldedI},          {97, WeldedChannel},  {96, WeldedTee},     {92, BoxOfFlangeWalls},
    {91, BoxOfTwoWalls},    {36, TubeOfWeb},      {44, TubeOfWeb},     {93, TubeOfFlange},
    {101, TubeOfFlange},    {103, TubeOfFlange},  {95, ThreePlates},
};

// The host's modulus, or the smaller elastic one where the host has none.
double HostOrElastic(double plastic, double second, double fibre1, double fibre2)
{
    if (std::fabs(plastic) >= kNegligible) return plastic;
    return std::min(std::fabs(second / fibre1), std::fabs(second / fibre2));
}

// A modulus that would not be finite (a fibre distance of 0) is 0, which the validation reports.
double FiniteOrZero(double x) { return std::isfinite(x) ? x : 0.0; }

}  // namespace

void ComputePlasticModuli(const PROF_ProfData& profile, SHORT shapeCode, double* wplY, double* wplZ)
{
    Moduli moduli{HostOrElastic(profile.WplY, profile.Iy, profile.FibreY1, profile.FibreY2),
                  HostOrElastic(profile.WplZ, profile.Iz, profile.FibreZ1, profile.FibreZ2)};
    const auto plated = std::find_if(std::begin(kPlatedShapes), std::end(kPlatedShapes),
                                     [shapeCode](const PlatedShape& s) { return s.shape == shapeCode; });
    if (plated != std::end(kPlatedShapes)) {
        // Filled by position, so the order must follow the members of Plates; they are all
        // doubles, and a swap would compile.
        const Plates plates{profile.Depth,        profile.WebDepth,        profile.Width,           profile.Width2,
                            profile.WebThickness, profile.FlangeThickness, profile.FlangeThickness2};
        moduli = plated->moduli(plates);
    }
    if (wplY) *wplY = FiniteOrZero(moduli.first);
    if (wplZ) *wplZ = FiniteOrZero(moduli.second);
}
