#include "host/codecheck/read/rectangle_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// The host's shape indexes that the timber checks take for a rectangle of one piece (k_m 0.7,
// k_h of its b and h, its charred section in fire).
constexpr LONG kOnePieceRectangles[] = {31, 35, 42, 43, 50, 53};

// A quantity, or the sum of two (an extent).
struct Factor {
    std::size_t first = kNone;
    std::size_t second = kNone;
};

// left = right within the rounding room: the product of the left's factors, the right's value.
struct Agreement {
    std::array<Factor, 2> left;
    Factor right;
};

constexpr Agreement kAgreements[] = {
    {{Factor{kB}, Factor{kH}}, Factor{kArea}},
    {{Factor{kB}}, Factor{kY1, kY2}},
    {{Factor{kH}}, Factor{kZ1, kZ2}},
};

struct SmallerUnit {
    const char* symbol;
    double perMetre;
};
constexpr SmallerUnit kSmallerUnits[] = {{"cm", 100.0}, {"mm", 1000.0}};

bool Present(const Factor& factor) { return factor.first != kNone; }

std::optional<double> ValueOf(const SectionView& view, const Factor& factor)
{
    for (std::size_t quantity : {factor.first, factor.second})
        if (quantity != kNone && !Usable(view.values[quantity])) return std::nullopt;
    return view.values[factor.first] + (factor.second == kNone ? 0.0 : view.values[factor.second]);
}

// "b", "ey1 + ey2".
std::string NameOf(const SectionView& view, const Factor& factor)
{
    if (factor.second == kNone) return view.names[factor.first];
    return std::string(view.names[factor.first]) + " + " + view.names[factor.second];
}

std::vector<std::size_t> QuantitiesOf(std::initializer_list<Factor> factors)
{
    std::vector<std::size_t> quantities;
    for (const Factor& factor : factors)
        for (std::size_t quantity : {factor.first, factor.second})
            if (quantity != kNone) quantities.push_back(quantity);
    return quantities;
}

// The two sides of an agreement as the view gives them, when it gives all they read.
struct Sides {
    double left = 1.0;
    double right = 0.0;
    int power = 0;  // of m, of either side
};

std::optional<Sides> SidesOf(const SectionView& view, const Agreement& agreement)
{
    Sides sides;
    for (const Factor& factor : agreement.left) {
        if (!Present(factor)) continue;
        const std::optional<double> value = ValueOf(view, factor);
        if (!value) return std::nullopt;
        sides.left *= *value;
        sides.power += PowerOfMetre(factor.first);
    }
    const std::optional<double> right = ValueOf(view, agreement.right);
    if (!right || !std::isfinite(sides.left)) return std::nullopt;
    sides.right = *right;
    return sides;
}

// Whether a value read in a smaller unit is one a timber section has.
bool Real(double value, std::size_t quantity)
{
    const RealSpan span = RealSpanOf(quantity, SectionMaterial::Timber);
    return value >= span.smallest && (span.largest <= 0.0 || value <= span.largest);
}

// "b written in cm? 9 cm is 0.09 m; ": the first value that, read in a smaller unit, brings the
// sides together and is one a timber section has; else the units the file takes.
std::string SlipGuess(const SectionView& view, const Agreement& agreement, const Sides& sides)
{
    const struct {
        const Factor& factor;
        bool onLeft;
    } factors[] = {{agreement.left[0], true}, {agreement.left[1], true}, {agreement.right, false}};
    for (const SmallerUnit& unit : kSmallerUnits) {
        for (const auto& [factor, onLeft] : factors) {
            if (!Present(factor)) continue;
            const double scale = std::pow(unit.perMetre, PowerOfMetre(factor.first));
            const double value = *ValueOf(view, factor);
            if (!Real(value / scale, factor.first)) continue;
            const double left = onLeft ? sides.left / scale : sides.left;
            const double right = onLeft ? sides.right : sides.right / scale;
            if (!AgreeWithinRounding(left, right)) continue;
            return platform::text::Format("%s written in %s? %g %s is %g %s; ", NameOf(view, factor).c_str(),
                                          Unit(unit.symbol, factor.first).c_str(), value,
                                          Unit(unit.symbol, factor.first).c_str(), value / scale,
                                          Unit("m", factor.first).c_str());
        }
    }
    return "the file takes m; ";
}

std::string Refusal(const SectionView& view, const Agreement& agreement, const Sides& sides)
{
    const std::string left = Present(agreement.left[1])
                                 ? NameOf(view, agreement.left[0]) + "·" + NameOf(view, agreement.left[1])
                                 : NameOf(view, agreement.left[0]);
    const std::string unit = std::string("m") + PowerSign(sides.power);
    return platform::text::Format(
        "%s cannot belong with %s: a timber rectangle of one piece (shape %ld) has %s = %s within 5 %%, here %g %s "
        "against %g %s; %s--trust-units checks it as written",
        ValuesText(view, QuantitiesOf({agreement.left[0], agreement.left[1]})).c_str(),
        ValuesText(view, QuantitiesOf({agreement.right})).c_str(), static_cast<long>(view.shapeIndex), left.c_str(),
        NameOf(view, agreement.right).c_str(), sides.left, unit.c_str(), sides.right, unit.c_str(),
        SlipGuess(view, agreement, sides).c_str());
}

}  // namespace

void AddRectangleRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (material != SectionMaterial::Timber) return;
    if (std::find(std::begin(kOnePieceRectangles), std::end(kOnePieceRectangles), view.shapeIndex) ==
        std::end(kOnePieceRectangles))
        return;
    for (const Agreement& agreement : kAgreements) {
        const std::optional<Sides> sides = SidesOf(view, agreement);
        if (sides && !AgreeWithinRounding(sides->left, sides->right))
            refusals.push_back(Refusal(view, agreement, *sides));
    }
}

}  // namespace codecheck
