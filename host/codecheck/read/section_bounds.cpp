#include "host/codecheck/read/section_bounds.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/codecheck/read/plate_bounds.h"
#include "host/codecheck/read/rectangle_bounds.h"
#include "host/codecheck/read/section_sizes.h"
#include "host/codecheck/read/section_view.h"
#include "host/codecheck/read/steel_family_bounds.h"
#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// A factor of a bound: a quantity, or the sum of two, to a power.
struct Term {
    std::size_t first = kNone;
    std::size_t second = kNone;
    int power = 1;
};

// value ≤ scale · (the product of the terms), for every cross-section.
struct SectionBound {
    SectionQuantity value;
    const char* what;
    double scale;
    std::array<Term, 2> terms;
};

constexpr Term kWidth{kY1, kY2, 1};
constexpr Term kDepth{kZ1, kZ2, 1};
constexpr Term kArea1{kArea, kNone, 1};

// In this order, so that an area refused is named before the values bounded by it.
constexpr SectionBound kBounds[] = {
    // Every fibre lies within the rectangle of the extreme fibres.
    {kArea, "an area", 1.0, {kWidth, kDepth}},
    // Iy = ∫ z² dA, and no fibre lies farther than z1 + z2 from the centroid (nor from a
    // principal axis, whose extreme fibres the distances then are); the same about z.
    {kIy, "a second moment about y", 1.0, {kArea1, Term{kZ1, kZ2, 2}}},
    {kIz, "a second moment about z", 1.0, {kArea1, Term{kY1, kY2, 2}}},
    // The plastic neutral axis halves the area: Wpl = A/2 · (d1 + d2), d1 and d2 the distances of
    // the halves' centroids from it on either side, so d1 + d2 ≤ z1 + z2.
    {kWply, "a plastic modulus about y", 0.5, {kArea1, kDepth}},
    {kWplz, "a plastic modulus about z", 0.5, {kArea1, kWidth}},
    // Saint-Venant: It = Ip − ∫ |∇ω|² dA over the warping function ω, so never above the polar
    // moment Iy + Iz (about any pair of axes through the centroid); a circle reaches it.
    {kIt, "a torsion constant", 1.0, {Term{kIy, kIz, 1}, Term{}}},
};

// A value this many times beyond its bound is taken for a unit slip, the smallest of which (cm²
// for m²) is 1e4, and the unit it seems written in is named.
constexpr double kSlipExcess = 100.0;

bool Given(const SectionView& view, const Term& term)
{
    return Usable(view.values[term.first]) && (term.second == kNone || Usable(view.values[term.second]));
}

std::size_t TermCount(const SectionBound& bound) { return bound.terms[1].first == kNone ? 1 : 2; }

// The bound's value, when the view gives all it reads and it is finite.
std::optional<double> BoundOf(const SectionView& view, const SectionBound& bound)
{
    double product = bound.scale;
    for (std::size_t i = 0; i < TermCount(bound); ++i) {
        const Term& term = bound.terms[i];
        if (!Given(view, term)) return std::nullopt;
        const double base = view.values[term.first] + (term.second == kNone ? 0.0 : view.values[term.second]);
        product *= std::pow(base, term.power);
    }
    if (!std::isfinite(product)) return std::nullopt;
    return product;
}

// "A·(ez1 + ez2)²", "(ey1 + ey2)·(ez1 + ez2)", "Iy + Iz", "A·(ez1 + ez2)/2".
std::string Formula(const SectionView& view, const SectionBound& bound)
{
    std::string formula;
    for (std::size_t i = 0; i < TermCount(bound); ++i) {
        const Term& term = bound.terms[i];
        if (i > 0) formula += "·";
        if (term.second == kNone) {
            formula += view.names[term.first];
        } else {
            const bool alone = TermCount(bound) == 1 && term.power == 1;
            const std::string sum = std::string(view.names[term.first]) + " + " + view.names[term.second];
            formula += alone ? sum : "(" + sum + ")";
        }
        if (term.power > 1) formula += PowerSign(term.power);
    }
    if (bound.scale == 0.5) formula += "/2";
    return formula;
}

// The values a bound reads, each by its field.
std::vector<std::size_t> ValuesRead(const SectionBound& bound)
{
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < TermCount(bound); ++i)
        for (std::size_t quantity : {bound.terms[i].first, bound.terms[i].second})
            if (quantity != kNone) read.push_back(quantity);
    return read;
}

// "written in mm⁴? 7.21e+07 mm⁴ is 7.21e-05 m⁴; " for a value far beyond its bound that a smaller
// unit brings within it; else the unit the file takes, "the file takes m⁴; ".
std::string SlipGuess(double value, double bound, std::size_t quantity)
{
    if (value <= bound * kSlipExcess) return "the file takes " + Unit("m", quantity) + "; ";
    return UnitGuess(value, quantity, 0.0, bound * kRoundingRoom, 1);
}

// Each value beyond a bound of its section's proportions.
void AddProportionRefusals(const SectionView& view, std::vector<std::string>& refusals)
{
    for (const SectionBound& bound : kBounds) {
        const double value = view.values[bound.value];
        const std::optional<double> most = BoundOf(view, bound);
        if (!Usable(value) || !most || value <= *most * kRoundingRoom) continue;
        refusals.push_back(platform::text::Format(
            "%s cannot belong with %s: no cross-section has %s above %s = %g %s; %s--trust-units checks it as written",
            ValueText(view, bound.value).c_str(), ValuesText(view, ValuesRead(bound)).c_str(), bound.what,
            Formula(view, bound).c_str(), *most, Unit("m", bound.value).c_str(),
            SlipGuess(value, *most, bound.value).c_str()));
    }
}

}  // namespace

std::vector<std::string> SectionRefusals(const host::MemberModel& model)
{
    const SectionMaterial material = SectionMaterialOf(model);
    std::vector<std::string> refusals;
    for (const SectionView& view : SectionViews(model)) {
        AddProportionRefusals(view, refusals);
        AddPlateRefusals(view, material, refusals);
        AddSizeRefusals(view, material, refusals);
        AddRectangleRefusals(view, material, refusals);
        AddSteelFamilyRefusals(view, material, refusals);
    }
    return refusals;
}

}  // namespace codecheck
