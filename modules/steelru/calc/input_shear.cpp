#include "modules/steelru/calc/input_shear.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/calc/section_tables.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/tee_flange.h"

namespace steelru {
namespace {

// The fillet term 1 - pi/4.
constexpr double kInputShearFillet = 0.21460183660255172;

struct InputShearDims {
    double h, b, b2, tw, tf, tf2, r, d16, d18, d19, p3, p8, p9, area, iy, iz;
};

InputShearDims InputShearDimsOf(const SectionValues& s)
{
    return {s[kSecHeight], s[kSecWidth],   s[kSecWidth2],  s[kSecWeb],  s[kSecFlange],
            s[kSecFlange2], s[kSecRoot],   s[kSecFibreZ1], s[kSecFibreY1], s[kSecFibreY2],
            s[3],           s[8],          s[9],           s[kSecArea], s[kSecIy], s[kSecIz]};
}

// I t / S, 0 when S is not above 1e-12.
double InputShearDivisor(double inertiaTimesT, double firstMoment)
{
    return formulas::IsDivisor(firstMoment) ? inertiaTimesT / firstMoment : 0.0;
}

using InputShearFormula = double (*)(const InputShearDims&);

// Divisors for Qy (flanges carry it).
double ShearYSingle(const InputShearDims& d) { return InputShearDivisor(d.iz * d.tf, std::fabs(d.d16 - d.p8 / 2) * d.tf * d.p8); }
double ShearYCentred(const InputShearDims& d) { return InputShearDivisor(d.iz * d.tf, std::fabs(d.b / 2 - d.p8 / 2) * d.tf * d.p8); }
double ShearYFour(const InputShearDims& d) { return InputShearDivisor(4 * d.iz * d.tf, std::fabs(d.d16 / 2 - d.p8 / 2) * 4 * d.tw * d.p8); }
double ShearYIBeam(const InputShearDims& d) { return InputShearDivisor(2 * d.iz * d.tf, std::fabs(d.b / 2 - d.p8 / 2) * 2 * d.tf * d.p8); }
double ShearYIBeam25(const InputShearDims& d) { return InputShearDivisor(2 * d.iz * d.tf, 0.8 * std::fabs(d.b / 2 - d.p8 / 2) * 2 * d.tf * d.p8); }
double ShearYPairedI(const InputShearDims& d) { return InputShearDivisor(2 * d.iz * d.tf, (d.b / 4) * (d.area / 2)); }
double ShearYChannel(const InputShearDims& d) { return InputShearDivisor(2 * d.iz * d.tf, std::fabs(d.d16 - d.p8 / 2) * 2 * d.tf * d.p8); }
double ShearYTee(const InputShearDims& d)
{
    const double s = (d.b / 2 - d.tf - d.r) * d.r * d.r * kInputShearFillet + d.h * d.tw * (d.d16 - d.tw / 2) +
                     d.tf * (d.d16 - d.tw) * (d.d16 - d.tw) / 2;
    return InputShearDivisor(2 * d.iz * d.tf, s);
}
double ShearYBox(const InputShearDims& d)
{
    return InputShearDivisor(2 * d.iz * d.tf, d.h * d.tw * (d.d16 - d.tw / 2) + 2 * d.tf * (d.d16 - d.tw) * (d.d16 - d.tw) / 2);
}
double ShearTube(const InputShearDims& d)
{
    const double outer = d.b / 2;
    const double inner = (d.b - 2 * d.tw) / 2;
    return InputShearDivisor(2 * d.iz * d.tw, (2.0 / 3.0) * (outer * outer * outer - inner * inner * inner));
}
// The welded I with unequal flanges: the flanges' first moments taken over the thinner flange,
// whichever the file writes first (its formula as written takes tf): one stress either way up, the
// larger, and the same as before where both flanges are tf thick.
double ShearYUnequal(const InputShearDims& d)
{
    return InputShearDivisor(2 * d.iz * std::min(d.tf, d.tf2),
                             std::fabs(d.b2 / 2 - d.p9 / 2) * d.tf2 * d.p9 + std::fabs(d.b / 2 - d.p8 / 2) * d.tf * d.p8);
}

// Divisors for Qz (webs carry it).
double ShearZTop(const InputShearDims& d) { return InputShearDivisor(d.iy * d.tw, std::fabs(d.d18 - d.p3 / 2) * d.tw * d.p3); }
// A tee's stem, or the two legs of an angle pair laid as one, from its tip on the fibre away from
// the flange.
double InputShearStemTip(const InputShearDims& d)
{
    return formulas::StemFibreDistance(formulas::TeeFlangeFibre(d.d18, d.d19), d.d18, d.d19);
}
double ShearZStem(const InputShearDims& d)
{
    return InputShearDivisor(d.iy * d.tw, std::fabs(InputShearStemTip(d) - d.p3 / 2) * d.tw * d.p3);
}
double ShearZTwoStems(const InputShearDims& d)
{
    return InputShearDivisor(2 * d.iy * d.tw, std::fabs(InputShearStemTip(d) - d.p3 / 2) * 2 * d.tw * d.p3);
}
double ShearZFour(const InputShearDims& d) { return InputShearDivisor(4 * d.iy * d.tw, std::fabs(d.d18 / 2 - d.p3 / 2) * 4 * d.tw * d.p3); }
double InputShearFlangeWeb(const InputShearDims& d, double webs)
{
    return d.b * d.tf * (d.d18 - d.tf / 2) + webs * d.tw * (d.d18 - d.tf) * (d.d18 - d.tf) / 2;
}
double ShearZIBeam(const InputShearDims& d)
{
    const double fillets = (d.h / 2 - d.tf - d.r) * 2 * d.r * d.r * kInputShearFillet;
    return InputShearDivisor(d.iy * d.tw, fillets + InputShearFlangeWeb(d, 1));
}
double ShearZChannel(const InputShearDims& d)
{
    const double fillet = (d.h / 2 - d.tf - d.r) * d.r * d.r * kInputShearFillet;
    return InputShearDivisor(d.iy * d.tw, fillet + InputShearFlangeWeb(d, 1));
}
double ShearZTwoWebs(const InputShearDims& d) { return InputShearDivisor(2 * d.iy * d.tw, InputShearFlangeWeb(d, 2)); }
double ShearZOneWeb(const InputShearDims& d) { return InputShearDivisor(d.iy * d.tw, InputShearFlangeWeb(d, 1)); }
double ShearZTee(const InputShearDims& d)
{
    const double hw = d.h - d.tf - d.r;
    return InputShearDivisor(d.iy * d.tw, std::fabs(d.d19 - hw / 2) * 2 * d.tw * hw);
}

struct InputShearRow {
    int first;
    int last;
    InputShearFormula y;
    InputShearFormula z;
};

constexpr InputShearRow kInputShearRows[] = {
    {1, 1, ShearYSingle, ShearZTop}, {3, 3, ShearYSingle, ShearZTop},
    {6, 6, ShearYCentred, ShearZTwoStems}, {8, 9, ShearYCentred, ShearZTwoStems},
    {85, 86, ShearYCentred, ShearZTwoStems},
    {69, 70, ShearYCentred, ShearZTwoStems}, {82, 83, ShearYCentred, ShearZTwoStems},
    {68, 68, ShearYFour, ShearZFour}, {81, 81, ShearYFour, ShearZFour},
    {10, 15, ShearYIBeam, ShearZIBeam}, {20, 24, ShearYIBeam, ShearZIBeam}, {25, 25, ShearYIBeam25, ShearZIBeam},
    {30, 30, ShearYIBeam, ShearZIBeam}, {39, 40, ShearYIBeam, ShearZIBeam}, {47, 47, ShearYIBeam, ShearZIBeam},
    {63, 63, ShearYIBeam, ShearZIBeam}, {76, 76, ShearYIBeam, ShearZIBeam},
    {16, 19, ShearYPairedI, ShearZTwoWebs}, {77, 77, ShearYPairedI, ShearZTwoWebs},
    {26, 29, ShearYCentred, ShearZStem},
    {32, 33, ShearYCentred, ShearZStem}, {49, 49, ShearYCentred, ShearZStem},
    {37, 38, ShearYChannel, ShearZChannel}, {50, 50, ShearYChannel, ShearZChannel},
    {52, 52, ShearYChannel, ShearZChannel}, {58, 58, ShearYChannel, ShearZChannel},
    {59, 59, ShearYTee, ShearZTee},
    {31, 31, ShearYBox, ShearZTwoWebs}, {35, 35, ShearYBox, ShearZTwoWebs}, {42, 42, ShearYBox, ShearZTwoWebs},
    {44, 44, ShearYBox, ShearZTwoWebs}, {53, 53, ShearYBox, ShearZTwoWebs}, {60, 60, ShearYBox, ShearZTwoWebs},
    {75, 75, ShearYBox, ShearZTwoWebs}, {80, 80, ShearYBox, ShearZTwoWebs},
    {36, 36, ShearTube, ShearTube}, {46, 46, ShearTube, ShearTube}, {54, 54, ShearTube, ShearTube},
    {57, 57, ShearTube, ShearTube}, {61, 61, ShearTube, ShearTube},
    {48, 48, ShearYUnequal, ShearZOneWeb},
};

// Shapes 78, 79, 87: two parts, with the thinner plates of the two; Qy reads the second part's
// fibre distance 16.
ShearDivisorPair InputShearTwoParts(const InputShearDims& d, const SectionParts& parts)
{
    const double t1 = std::min(parts[0].tf, parts[1].tf);
    const double t2 = std::min(parts[0].tw, parts[1].tw);
    const double y = InputShearDivisor(2 * d.iz * t1, d.h * t2 * std::fabs(d.d16 - parts[1].fibreZ1) + t1 * d.d16 * d.d16);
    const double z = InputShearDivisor(2 * d.iy * t2, d.b * t1 * (d.d18 - t1 / 2) + d.tw * (d.d18 - t1) * (d.d18 - t1));
    return {y, z};
}

}  // namespace

ShearDivisorPair MidHeightShearDivisors(int shape, const SectionValues& section, const SectionParts& parts)
{
    const InputShearDims d = InputShearDimsOf(section);
    if (IsTwoPartShape(shape)) return InputShearTwoParts(d, parts);
    const InputShearRow* row = FindShapeRun<InputShearRow>(kInputShearRows, shape);
    if (row != nullptr) return {row->y(d), row->z(d)};
    return {section[kSecShearAreaY], section[kSecShearAreaZ]};
}

void MidHeightShearStresses(int shape, const PointInput& in, CODE_Result& r)
{
    const ShearDivisorPair d = MidHeightShearDivisors(shape, in.section, in.parts);
    const double alpha = in.definition.ShearAlfa;
    r.ShearDivisors = {d.y, d.z};
    r.Stresses[2] = d.y > 0.0 ? in.forces.qy * alpha / d.y : r.Stresses[0];
    r.Stresses[3] = d.z > 0.0 ? in.forces.qz * alpha / d.z : r.Stresses[1];
}

}  // namespace steelru
