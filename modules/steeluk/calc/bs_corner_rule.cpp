#include "modules/steeluk/calc/bs_corner_rule.h"

#include <array>
#include <cmath>

#include "common/codefw/calc/check_arithmetic.h"
#include "common/steelsect/flange_sides.h"

namespace steeluk {
namespace {

// demand / capacity; 0 without demand; none for a demand on a capacity not above 0, and for a
// demand or a capacity that is no finite number (an infinite capacity would make its term 0).
std::optional<double> Term(double demand, double capacity)
{
    if (!std::isfinite(demand) || !std::isfinite(capacity)) return std::nullopt;
    if (capacity > codefw::kMinDivisor) return demand / capacity;
    if (!codefw::IsPresent(demand)) return 0.0;
    return std::nullopt;
}

struct CornerTerms {
    double n, y1, y2, z1, z2;
};

bool IsOneOf(SHORT value, std::initializer_list<SHORT> list)
{
    for (SHORT v : list)
        if (v == value) return true;
    return false;
}

// first, second, third, fourth.
std::array<double, 4> Candidates(SHORT shape, StemTip stem, const CornerTerms& t)
{
    std::array<double, 4> c{std::fabs(t.n + t.y1 - t.z1), std::fabs(t.n + t.y1 + t.z2), std::fabs(t.n - t.y2 + t.z2),
                            std::fabs(t.n - t.y2 - t.z1)};
    if (shape == 1 || shape == 3) c[0] = 0.0;
    if (shape == 5)
        c = {std::fabs(t.n + t.y1), std::fabs(t.n + t.z2), std::fabs(t.n - t.y2), std::fabs(t.n - t.z1)};
    if (shape == 2 || shape == 4) {
        c[3] = std::fabs(t.n - t.y2);
        c[2] = 0.0;
    }
    if (stem == StemTip::Top) {
        c[0] = std::fabs(t.n + t.y1);
        c[1] = 0.0;
    }
    if (stem == StemTip::Bottom) {
        c[3] = std::fabs(t.n - t.y2);
        c[2] = 0.0;
    }
    return c;
}

}  // namespace

StemTip StemTipOf(SHORT shape, SHORT family, const steelsect::SectionData& s)
{
    if (!IsOneOf(family, {3, 6, 7, 20})) return StemTip::None;
    const bool standsOnFlange = family == 6 || shape == 82 || shape == 83;
    return steelsect::NearerFibreOnTop(s).value_or(!standsOnFlange) ? StemTip::Bottom : StemTip::Top;
}

std::optional<Corner> GoverningCorner(SHORT shape, StemTip stem, CornerDemand d, const CornerDivisors& c)
{
    const std::optional<double> n = Term(d.N, c.P);
    const std::optional<double> y1 = Term(d.My, c.CapY1);
    const std::optional<double> y2 = Term(d.My, c.CapY2);
    const std::optional<double> z1 = Term(d.Mz, c.CapZ1);
    const std::optional<double> z2 = Term(d.Mz, c.CapZ2);
    if (!n || !y1 || !y2 || !z1 || !z2) return std::nullopt;
    const std::array<double, 4> cand = Candidates(shape, stem, {*n, *y1, *y2, *z1, *z2});
    std::size_t best = 0;
    for (std::size_t i = 1; i < cand.size(); ++i)
        if (cand[i] > cand[best]) best = i;
    return Corner{cand[best], static_cast<int>(best)};
}

void KeepCornerCapacities(int index, double& capY1, double capY2, double& capZ1, double capZ2)
{
    if (index == 1 || index == 2) capZ1 = capZ2;
    if (index == 2 || index == 3) capY1 = capY2;
}

std::optional<double> CornerRatio(SHORT shape, StemTip stem, CornerDemand d, CornerCapacities c)
{
    const std::optional<Corner> corner = GoverningCorner(shape, stem, d, {c.P, c.CapY1, c.CapY2, c.CapZ1, c.CapZ2});
    if (!corner) return std::nullopt;
    // The record keeps the capacities of the governing corner.
    KeepCornerCapacities(corner->index, c.CapY1, c.CapY2, c.CapZ1, c.CapZ2);
    return corner->ratio;
}

}  // namespace steeluk
