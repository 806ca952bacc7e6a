// Item 83: the slenderness against the limit slenderness, about the axes whose buckling is checked.
#include <algorithm>

#include "modules/steeljp/results/aij_items_rules.h"
#include "modules/steeljp/results/result_item.h"

namespace steeljp::aij {

namespace {

constexpr double kTinyDivisor = 1e-12;

// lam / lamMax; an axis without a limit slenderness counts as 0.
double AxisRatio(double lam, double lamMax) { return lamMax > kTinyDivisor ? lam / lamMax : 0.0; }

struct AxisRatios {
    bool y;
    bool z;
    double ry;
    double rz;
};

AxisRatios Ratios(TAB_Record& results)
{
    const CODE_Result& r = AijRecord(results);
    return {r.buckY == 1, r.buckZ == 1, AxisRatio(r.lamY, r.lamYMax), AxisRatio(r.lamZ, r.lamZMax)};
}

// The ratio of the checked axes: both give the larger one.
double CheckedRatio(const AxisRatios& a)
{
    if (a.y && a.z) return std::max(a.ry, a.rz);
    return a.y ? a.ry : a.rz;
}

}  // namespace

double SlendernessRatio(TAB_Record& results)
{
    const AxisRatios a = Ratios(results);
    if (!AxialCompression(results)) return std::max(a.ry, a.rz);
    return CheckedRatio(a);
}

std::string SlendernessVerdict(TAB_Record& results)
{
    return VerdictText(results, Verdict::V3, CheckedRatio(Ratios(results)));
}

std::string SlendernessFormula(TAB_Record& results)
{
    if (!AxialCompression(results)) return {};
    const AxisRatios a = Ratios(results);
    if (a.y && a.z) return "Max (Lam,y/Lam,ymax ; Lam,z/Lam,zmax)";
    return a.y ? "Lam,y/Lam,ymax" : "Lam,z/Lam,zmax";
}

}  // namespace steeljp::aij
