#include "host/codecheck/read/rectangle_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// A term of an agreement: scale times a quantity, plus a second quantity (an extent: a sum of two
// fibre distances; two pieces' width and the gap between them).
struct Factor {
    std::size_t first = kNone;
    std::size_t second = kNone;
    double scale = 1.0;
};

// left = right within the rounding room: scale times the product of the left's factors, the
// right's value.
struct Agreement {
    std::array<Factor, 2> left;
    Factor right;
    double scale = 1.0;
    const char* scaleText = "";  // "π/4·"
};

// A timber section that is its b and h through and through, by the host's shape indexes that the
// timber checks take for it, and what those b and h give.
struct TimberFamily {
    std::span<const LONG> shapes;
    const char* what;
    std::span<const Agreement> agreements;
};

// A rectangle of one piece (k_m 0.7, k_h of its b and h, its charred section in fire).
constexpr LONG kOnePieceShapes[] = {31, 35, 42, 43, 50, 53};
constexpr Agreement kOnePiece[] = {
    {{Factor{kB}, Factor{kH}}, Factor{kArea}},
    {{Factor{kB}}, Factor{kY1, kY2}},
    {{Factor{kH}}, Factor{kZ1, kZ2}},
};
// Two pieces b x h side by side across y, tw apart (the checks' gap, host property 9).
constexpr LONG kTwoPieceShapes[] = {44};
constexpr Agreement kTwoPieces[] = {
    {{Factor{kB, kNone, 2.0}, Factor{kH}}, Factor{kArea}},
    {{Factor{kB, kTw, 2.0}}, Factor{kY1, kY2}},
    {{Factor{kH}}, Factor{kZ1, kZ2}},
};
// A round section of diameter h = b.
constexpr LONG kRoundShapes[] = {54, 56, 60};
constexpr Agreement kRound[] = {
    {{Factor{kB}, Factor{kH}}, Factor{kArea}, std::numbers::pi / 4.0, "π/4·"},
    {{Factor{kB}}, Factor{kY1, kY2}},
    {{Factor{kH}}, Factor{kZ1, kZ2}},
};

constexpr TimberFamily kFamilies[] = {
    {kOnePieceShapes, "a timber rectangle of one piece", kOnePiece},
    {kTwoPieceShapes, "a timber section of two pieces b x h, tw apart,", kTwoPieces},
    {kRoundShapes, "a round timber section", kRound},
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
    return factor.scale * view.values[factor.first] + (factor.second == kNone ? 0.0 : view.values[factor.second]);
}

// "b", "ey1 + ey2", "2·b + tw".
std::string NameOf(const SectionView& view, const Factor& factor)
{
    const std::string first = factor.scale == 1.0 ? std::string(view.names[factor.first])
                                                  : platform::text::Format("%g·%s", factor.scale, view.names[factor.first]);
    if (factor.second == kNone) return first;
    return first + " + " + view.names[factor.second];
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
    sides.left = agreement.scale;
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
// sides together and is one a timber section has; else the units the file takes. A factor of a
// sum is the sum's first quantity read so.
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
            const double whole = *ValueOf(view, factor);
            if (!Real(whole / scale / factor.scale, factor.first)) continue;
            const double left = onLeft ? sides.left / scale : sides.left;
            const double right = onLeft ? sides.right : sides.right / scale;
            if (!AgreeWithinRounding(left, right)) continue;
            // A single quantity named as the file gives it, a sum as a whole.
            const bool single = factor.second == kNone;
            const double value = single ? view.values[factor.first] : whole;
            const std::string name = single ? std::string(view.names[factor.first]) : NameOf(view, factor);
            return platform::text::Format("%s written in %s? %g %s is %g %s; ", name.c_str(),
                                          Unit(unit.symbol, factor.first).c_str(), value,
                                          Unit(unit.symbol, factor.first).c_str(), value / scale,
                                          Unit("m", factor.first).c_str());
        }
    }
    return "the file takes m; ";
}

std::string Refusal(const SectionView& view, const TimberFamily& family, const Agreement& agreement, const Sides& sides)
{
    const std::string left = agreement.scaleText +
                             (Present(agreement.left[1])
                                  ? NameOf(view, agreement.left[0]) + "·" + NameOf(view, agreement.left[1])
                                  : NameOf(view, agreement.left[0]));
    const std::string unit = std::string("m") + PowerSign(sides.power);
    return platform::text::Format(
        "%s cannot belong with %s: %s (shape %ld) has %s = %s within 5 %%, here %g %s against %g %s; %s--trust-units "
        "checks it as written",
        ValuesText(view, QuantitiesOf({agreement.left[0], agreement.left[1]})).c_str(),
        ValuesText(view, QuantitiesOf({agreement.right})).c_str(), family.what, static_cast<long>(view.shapeIndex),
        left.c_str(), NameOf(view, agreement.right).c_str(), sides.left, unit.c_str(), sides.right, unit.c_str(),
        SlipGuess(view, agreement, sides).c_str());
}

const TimberFamily* FamilyOf(LONG shapeIndex)
{
    for (const TimberFamily& family : kFamilies)
        if (std::find(family.shapes.begin(), family.shapes.end(), shapeIndex) != family.shapes.end()) return &family;
    return nullptr;
}

}  // namespace

void AddRectangleRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (material != SectionMaterial::Timber) return;
    const TimberFamily* family = FamilyOf(view.shapeIndex);
    if (!family) return;
    for (const Agreement& agreement : family->agreements) {
        const std::optional<Sides> sides = SidesOf(view, agreement);
        if (sides && !AgreeWithinRounding(sides->left, sides->right))
            refusals.push_back(Refusal(view, *family, agreement, *sides));
    }
}

}  // namespace codecheck
