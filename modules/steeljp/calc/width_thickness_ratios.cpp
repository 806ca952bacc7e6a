// Width-thickness ratios by section shape. A plate without thickness has no ratio: the point
// cannot be checked unless its width is 0 too; nor can a plate with thickness and no width (a
// ratio of 0 would always meet its limit).
#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/width_thickness.h"

namespace steeljp {
namespace {

struct Ratios {
    CheckState& state;
    const SectionValues& s;

    double Of(double width, double thickness)
    {
        if (thickness > kMinDivisor && !(width > kMinDivisor)) state.check.Fail(NotCheckable::PlateWidth);
        return state.check.Ratio(width, thickness, NotCheckable::PlateThickness);
    }
    void Set(double flange1, double web1)
    {
        state.res.flangeRatio1 = flange1;
        state.res.webRatio1 = web1;
    }
};

using RatioRule = void (*)(SHORT shape, Ratios& r);

void Shapes10To25(SHORT, Ratios& r)  // 10-15, 20-25
{
    const SectionValues& s = r.s;
    r.Set(r.Of(s.b / 2.0, s.tf), r.Of(s.h - 2.0 * s.tf - 2.0 * s.r, s.tw));
}

void Shapes30And47(SHORT, Ratios& r)  // 30, 47
{
    const SectionValues& s = r.s;
    r.Set(r.Of(s.b - 2.0 * s.tw, 2.0 * s.tf), r.Of(s.h - 2.0 * s.tf - s.tw, s.tw));
}

void Shapes16To19(SHORT, Ratios& r)  // 16-19, 77
{
    const SectionValues& s = r.s;
    r.Set(r.Of((s.b - s.b14) / 4.0, s.tf), r.Of(s.h - 2.0 * s.tf - 2.0 * s.r, s.tw));
}

void Shape60(SHORT, Ratios& r)  // 60
{
    r.Set(r.Of(r.s.b, r.s.tf), r.Of(r.s.h, r.s.tw));
}

void Shapes31To44(SHORT, Ratios& r)  // 31, 35, 42, 44, 53, 75
{
    const SectionValues& s = r.s;
    r.Set(r.Of(s.b - 2.0 * s.tw - 2.0 * s.r, s.tf), r.Of(s.h - 2.0 * s.tf - 2.0 * s.r, s.tw));
}

void Shape43(SHORT, Ratios& r)  // 43
{
    const SectionValues& s = r.s;
    r.Set(r.Of(s.b6, s.tf), r.Of(s.h - 2.0 * s.tf, s.tw));
    r.state.res.flangeRatio3 = r.Of(s.b8 - 0.5 * s.tw, s.tf);
}

void Shapes34To61(SHORT, Ratios& r)  // 34, 36, 46, 54, 57, 61
{
    const double dt = r.Of(r.s.h, r.s.tw);
    r.Set(dt, dt);
}

void Shapes1To4(SHORT, Ratios& r)  // 1-4
{
    r.Set(r.Of(r.s.b, r.s.tf), r.Of(r.s.h, r.s.tw));
}

void Shapes6To9(SHORT, Ratios& r)  // 6, 8, 9, 82, 83
{
    const SectionValues& s = r.s;
    r.Set(r.Of((s.b - s.b14) / 2.0, s.tw), r.Of(s.h, s.tw));
}

void Shapes5And7(SHORT, Ratios& r)  // 5, 7, 84
{
    const SectionValues& s = r.s;
    r.Set(r.Of((s.b - s.b14) / 2.0, s.tw), r.Of((s.h - s.b14) / 2.0, s.tw));
}

void Shapes26To33(SHORT, Ratios& r)  // 26-29, 32, 33, 49
{
    r.Set(r.Of(r.s.b / 2.0, r.s.tf), r.Of(r.s.h, r.s.tw));
}

void Shapes37To59(SHORT, Ratios& r)  // 37, 38, 50, 52, 58, 59
{
    const SectionValues& s = r.s;
    r.Set(r.Of(s.b, s.tf), r.Of(s.h - 2.0 * s.tf - 2.0 * s.r, s.tw));
}

void Shapes39And40(SHORT, Ratios& r)  // 39, 40, 76
{
    const SectionValues& s = r.s;
    r.Set(r.Of((s.b - s.b14) / 2.0, s.tf), r.Of(s.h - 2.0 * s.tf - 2.0 * s.r, s.tw));
}

void Shape48(SHORT, Ratios& r)  // 48
{
    const SectionValues& s = r.s;
    r.Set(r.Of(s.b - 2.0 * s.tw, 2.0 * s.tf), r.Of(s.h - s.tf - s.tf2 - s.tw, s.tw));
    r.state.res.flangeRatio3 = r.Of(s.b2 - 2.0 * s.tw, 2.0 * s.tf2);
}

void Shape55(SHORT, Ratios& r)  // 55
{
    const SectionValues& s = r.s;
    r.Set(r.Of((s.S(33) - s.S(28)) * 0.5, s.S(29)), r.Of((s.S(32) - s.S(30)) * 0.5, s.S(28)));
    r.state.res.flangeRatio2 = r.Of((s.S(35) - s.S(30)) * 0.5, s.S(31));
    r.state.res.webRatio2 = r.Of(s.S(34), s.S(30));
}

struct RatioShapeRule {
    SHORT first;
    SHORT last;
    RatioRule rule;
};

constexpr RatioShapeRule kRatioRules[] = {
    {10, 15, Shapes10To25}, {20, 25, Shapes10To25},  {30, 30, Shapes30And47}, {16, 19, Shapes16To19},
    {77, 77, Shapes16To19}, {60, 60, Shape60},       {31, 31, Shapes31To44},  {35, 35, Shapes31To44},
    {42, 42, Shapes31To44}, {44, 44, Shapes31To44},  {53, 53, Shapes31To44},  {75, 75, Shapes31To44},
    {43, 43, Shape43},      {34, 34, Shapes34To61},  {36, 36, Shapes34To61},  {46, 46, Shapes34To61},
    {54, 54, Shapes34To61}, {57, 57, Shapes34To61},  {61, 61, Shapes34To61},  {1, 4, Shapes1To4},
    {6, 6, Shapes6To9},     {8, 9, Shapes6To9},      {82, 83, Shapes6To9},    {5, 5, Shapes5And7},
    {7, 7, Shapes5And7},    {84, 84, Shapes5And7},   {26, 29, Shapes26To33},  {32, 33, Shapes26To33},
    {49, 49, Shapes26To33}, {37, 38, Shapes37To59},  {50, 50, Shapes37To59},  {52, 52, Shapes37To59},
    {58, 59, Shapes37To59}, {39, 40, Shapes39And40}, {76, 76, Shapes39And40}, {47, 47, Shapes30And47},
    {48, 48, Shape48},      {55, 55, Shape55},
};

}  // namespace

void WidthThicknessRatios(CheckState& state)
{
    const SHORT shape = state.res.shape;
    Ratios ratios{state, state.sec};
    for (const RatioShapeRule& r : kRatioRules) {
        if (r.first <= shape && shape <= r.last) {
            r.rule(shape, ratios);
            return;
        }
    }
}

}  // namespace steeljp
