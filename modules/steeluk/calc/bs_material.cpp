#include "modules/steeluk/calc/bs_material.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>

#include "common/modulecore/physical_range.h"
#include "common/steelsect/section_moduli.h"
#include "common/steelsect/thickness_reduction.h"
#include "modules/steeluk/calc/bs_reasons.h"

namespace steeluk {
namespace {


// The upper ends (N/mm^2) of the strength columns; a strength above the last takes the third.
constexpr std::array<double, 2> kStrengthColumnEnds{275.0, 355.0};

// Reduction delta (N/mm^2) up to a plate thickness, by strength column.
struct ThicknessRow {
    double upTo;  // m; the row holds for thicknesses up to and including it
    std::array<double, 3> delta;
};

constexpr ThicknessRow kThicknessRows[] = {
    {0.016, {0.0, 0.0, 0.0}},
    {0.04, {10.0, 10.0, 20.0}},
    {0.063, {20.0, 20.0, 30.0}},
    {0.08, {30.0, 30.0, 50.0}},
    {0.1, {40.0, 40.0, 60.0}},
    {std::numeric_limits<double>::infinity(), {50.0, 60.0, 60.0}},
};

std::size_t StrengthColumn(double f)
{
    std::size_t column = 0;
    while (column < kStrengthColumnEnds.size() && f > kStrengthColumnEnds[column]) ++column;
    return column;
}

double StrengthReduction(double f, double t)
{
    const std::size_t column = StrengthColumn(f);
    for (const ThicknessRow& row : kThicknessRows)
        if (t <= row.upTo) return row.delta[column];
    return kThicknessRows[std::size(kThicknessRows) - 1].delta[column];
}

// The largest of the plates would pass over a thickness that is no number.
bool PlatesPhysical(const steelsect::SectionData& s)
{
    for (double t : {s.tw, s.tf, s.t12, s.tf2})
        if (!modulecore::IsPhysicalMagnitude(t)) return false;
    return true;
}

}  // namespace

double DesignStrengthFactor(double fy, double thickestPlate)
{
    const double f = fy / kPascalPerMegapascal;
    return (f - StrengthReduction(f, thickestPlate)) / f;
}

void SetMaterialValues(BsPoint& p)
{
    CODE_Result& r = p.r;
    const double fy = p.material.fy;
    const double t = steelsect::ThickestPlate(p.sec);
    r.ModulusE = p.material.E;
    r.ModulusG = kShearModulusG;
    if (!modulecore::IsPositiveQuantity(fy) || !modulecore::IsPositiveQuantity(p.material.E)) {
        p.Refuse(kReasonInvalidMaterial);
        return;
    }
    if (!PlatesPhysical(p.sec)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    const double py = fy * DesignStrengthFactor(fy, t);
    // A nominal strength below the reduction (40 N/mm^2 with a 120 mm plate) leaves none.
    if (!modulecore::IsPositiveQuantity(py)) {
        p.Refuse(kReasonInvalidMaterial);
        return;
    }
    r.Py = py;
}

void SetEpsilon(BsPoint& p)
{
    if (!modulecore::IsPositiveQuantity(p.r.Py)) {
        p.Refuse(kReasonInvalidMaterial);
        return;
    }
    p.Epsilon = std::sqrt(kEpsilonBase / p.r.Py);
    p.r.Epsilon = p.Epsilon;
}

void ElasticSectionModuli(BsPoint& p)
{
    const steelsect::SectionModuli z = steelsect::ElasticSectionModuli(p.sec);
    p.r.Zy = z.y;
    p.r.Zz = z.z;
}

void PlasticSectionProperties(BsPoint& p)
{
    const steelsect::SectionModuli s = steelsect::PlasticSectionProperties(p.r.SectionFamily, p.sec);
    p.r.Sy = s.y;
    p.r.Sz = s.z;
}

}  // namespace steeluk
