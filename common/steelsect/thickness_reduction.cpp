#include "common/steelsect/thickness_reduction.h"

#include <algorithm>

namespace steelsect {
namespace {

constexpr double kThickPlate = 0.04;  // m
constexpr double kMPa = 1e6;
constexpr double kUltimateDeduction = 20e6;  // Pa

// A grade by the window of fy (MPa, inclusive) and the factor on fy beyond 40 mm.
struct GradeWindow {
    double fyLow;
    double fyHigh;
    double factor;
};

constexpr GradeWindow kPlainGrades[] = {
    {234.0, 236.0, 215.0 / 235.0},
    {419.0, 421.0, 390.0 / 420.0},
    {459.0, 461.0, 430.0 / 460.0},
};

bool Within(double x, double low, double high)
{
    return x >= low && x <= high;
}

}  // namespace

double ThickestPlate(const SectionData& s)
{
    return std::max({s.tw, s.tf, s.t12, s.tf2});
}

double ReduceYieldStrengthForThickness(double fy, double fu, double thickestPlate)
{
    if (!(thickestPlate > kThickPlate)) return 1.0;
    const double fyMPa = fy / kMPa;
    const double fuMPa = fu / kMPa;
    if (Within(fyMPa, 274.0, 276.0)) return fuMPa > 381.0 && fuMPa <= 391.0 ? 235.0 / 275.0 : 255.0 / 275.0;
    if (Within(fyMPa, 354.0, 356.0)) return Within(fuMPa, 469.0, 471.0) ? 1.0 : 335.0 / 355.0;
    for (const GradeWindow& grade : kPlainGrades)
        if (Within(fyMPa, grade.fyLow, grade.fyHigh)) return grade.factor;
    return 1.0;
}

double ReduceUltimateStrengthForThickness(double fu, double thickestPlate)
{
    // No strength, no reduction: the check that uses fu refuses it.
    if (!(thickestPlate > kThickPlate) || !(fu > kUltimateDeduction)) return 1.0;
    return (fu - kUltimateDeduction) / fu;
}

}  // namespace steelsect
