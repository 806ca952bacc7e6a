// A timber section that is its b and h through and through, whatever else the file leaves out: a
// rectangle of one piece (b·h its area, b and h its extents), two pieces b × h side by side, tw
// apart (2·b·h its area, 2·b + tw its width, h its depth; each piece given, their gap at most
// 12·b), a round section of diameter h = b (π/4·b·h its area). A file may leave out the fibre
// distances, and with them the diagonal that bounds every plate size; its b or h written in cm or
// mm is still a hundred or a thousand times from its area, and b and h swapped far from its
// extents.
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

bool Present(const Factor& factor) { return factor.first != kNone; }

std::optional<double> ValueOf(const SectionView& view, const Factor& factor)
{
    for (std::size_t quantity : {factor.first, factor.second})
        if (quantity != kNone && !Usable(view.values[quantity])) return std::nullopt;
    return factor.scale * view.values[factor.first] + (factor.second == kNone ? 0.0 : view.values[factor.second]);
}

// "b", "ey1 + ey2", "2·b + tw".
std::string FactorName(const SectionView& view, const Factor& factor)
{
    const std::string first = factor.scale == 1.0 ? std::string(view.names[factor.first])
                                                  : Format("%g·%s", factor.scale, view.names[factor.first]);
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

bool Agree(double a, double b, double room) { return a <= b * room && b <= a * room; }

// Whether a value read in a smaller unit is one a timber section has.
bool Real(double value, std::size_t quantity)
{
    const RealSpan span = RealSpanOf(quantity, SectionMaterial::Timber);
    return value >= span.smallest && (span.largest <= 0.0 || value <= span.largest);
}

// "b written in cm? 9 cm is 0.09 m; ": the first value that, read in a smaller unit, brings the
// sides together and is one a timber section has; else the units the file takes. A factor of a
// sum is the sum's first quantity read so.
std::string AgreementSlipGuess(const SectionView& view, const Agreement& agreement, const Sides& sides, double room)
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
            if (!Agree(left, right, room)) continue;
            const bool single = factor.second == kNone;
            const double value = single ? view.values[factor.first] : whole;
            const std::string name = single ? std::string(view.names[factor.first]) : FactorName(view, factor);
            return Format("%s written in %s? %g %s is %g %s; ", name.c_str(), Unit(unit.symbol, factor.first).c_str(),
                          value, Unit(unit.symbol, factor.first).c_str(), value / scale,
                          Unit("m", factor.first).c_str());
        }
    }
    return "the file takes m; ";
}

Breach BreachOf(const SectionView& view, const TimberAgreements& family, const Agreement& agreement, const Sides& sides,
                double margin)
{
    const std::string left =
        agreement.scaleText + (Present(agreement.left[1])
                                   ? FactorName(view, agreement.left[0]) + "·" + FactorName(view, agreement.left[1])
                                   : FactorName(view, agreement.left[0]));
    const std::string unit = std::string("m") + PowerSign(sides.power);
    return {Format("%s cannot belong with %s: %s (shape %ld) has %s = %s within %s, here %g %s against %g %s",
                   ValuesText(view, QuantitiesOf({agreement.left[0], agreement.left[1]})).c_str(),
                   ValuesText(view, QuantitiesOf({agreement.right})).c_str(), family.what,
                   static_cast<long>(view.shapeIndex), left.c_str(), FactorName(view, agreement.right).c_str(),
                   RoomText(margin).c_str(), sides.left, unit.c_str(), sides.right, unit.c_str()),
            AgreementSlipGuess(view, agreement, sides, 1.0 + margin)};
}

}  // namespace

bool Breaks(const TimberAgreements& family, const RelationInput& in, const RelationRow& row,
            std::vector<Breach>* breaches)
{
    bool broken = false;
    for (const Agreement& agreement : family.agreements) {
        const std::optional<Sides> sides = SidesOf(in.view, agreement);
        if (!sides || Agree(sides->left, sides->right, 1.0 + row.margin)) continue;
        broken = true;
        if (!breaches) break;
        breaches->push_back(BreachOf(in.view, family, agreement, *sides, row.margin));
    }
    return broken;
}

namespace {

// Two pieces are checked by their pieces (torsion, fire, the pieces of a built-up column): a
// piece's b and h above 0, whatever unit (no unit gives one left out).
struct Piece {
    SectionQuantity quantity;
    const char* what;
    const char* example;
};

constexpr Piece kPieces[] = {
    {kB, "each piece's width", "a 50 mm piece is 0.05"},
    {kH, "each piece's depth", "a 200 mm piece is 0.2"},
};

bool CheckPiecesGiven(const RelationInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    bool broken = false;
    for (const Piece& piece : kPieces) {
        if (Usable(in.view.values[piece.quantity])) continue;
        broken = true;
        if (!breaches) break;
        breaches->push_back({Format("%s: a timber section of two pieces b x h, tw apart (shape %ld), is checked by its "
                                    "pieces, and %s, %s, is left out or not above 0: it takes the piece's size in m "
                                    "(%s)",
                                    ValueText(in.view, piece.quantity).c_str(), static_cast<long>(in.view.shapeIndex),
                                    in.view.names[piece.quantity], piece.what, piece.example),
                             "", false});
    }
    return broken;
}

// The shafts of a spaced column lie at most 6·b apart with gussets (3·b with packs); beyond that
// and its row's room two pieces are two members.
constexpr double kLargestGapPerWidth = 6.0;

bool CheckGap(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const double b = view.values[kB];
    const double gap = view.values[kTw];
    if (!Usable(b) || !Usable(gap)) return false;
    const double perWidth = (1.0 + row.margin) * kLargestGapPerWidth;
    const double most = perWidth * b;
    if (!std::isfinite(most) || gap <= most) return false;
    const int digits = DigitsApart(gap, most);
    if (breaches)
        breaches->push_back({Format("%s cannot belong with %s: the gap between the two pieces of a timber section "
                                    "(shape %ld) is at most %g·b, the free distance between the shafts of a spaced "
                                    "column with gussets (3·b with packs); beyond %g·b = %s m, with %s room, two pieces "
                                    "are two members",
                                    ValueText(view, kTw, digits).c_str(), ValueText(view, kB).c_str(),
                                    static_cast<long>(view.shapeIndex), kLargestGapPerWidth, perWidth,
                                    WithDigits(most, digits).c_str(), RoomText(row.margin).c_str()),
                             UnitGuess(gap, 1, 0.0, kLargestGapPerWidth * b)});
    return true;
}

}  // namespace

// A timber section's second moment as its b and h give it: scale·across·along³ (a rectangle's Iy
// b·h³/12, its Iz h·b³/12). A file that writes one in the other's place, or the torsion constant
// in either's, is far from it: Iy and Iz of a rectangle differ by (h/b)², its It from Iz by 2.5
// at least.
bool Breaks(const TimberMoments& family, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    bool broken = false;
    for (const std::optional<MomentFormula>& moment : family.moments) {
        if (!moment) continue;
        const double given = view.values[moment->moment];
        const double across = view.values[moment->across];
        const double along = view.values[moment->along];
        if (!Usable(given) || !Usable(across) || !Usable(along)) continue;
        const double plates = moment->scale * across * along * along * along;
        if (!std::isfinite(plates) || Agree(given, plates, 1.0 + row.margin)) continue;
        broken = true;
        if (!breaches) break;
        breaches->push_back(
            {Format("%s cannot belong with %s: %s (shape %ld) has %s = %s within %s, here %g m⁴ against %g m⁴",
                    ValueText(view, moment->moment).c_str(), ValuesText(view, {kB, kH}).c_str(), family.what,
                    static_cast<long>(view.shapeIndex), view.names[moment->moment], moment->formula,
                    RoomText(row.margin).c_str(), given, plates),
             UnitGuess(given, 4, plates / (1.0 + row.margin), plates * (1.0 + row.margin))});
    }
    return broken;
}

namespace {

constexpr RelationRow kTimberRelations[] = {
    {"b·h = A, b = ey1 + ey2, h = ez1 + ez2", Bit(Family::TimberRectangle), kOfTimber, kRounding,
     "a rectangle of one piece is its b and h", "every sawn and glued rectangle",
     TimberAgreements{"a timber rectangle of one piece",
                      {{{{{Factor{kB}, Factor{kH}}}, Factor{kArea}},
                        {{{Factor{kB}}}, Factor{kY1, kY2}},
                        {{{Factor{kH}}}, Factor{kZ1, kZ2}}}}}},
    {"2·b·h = A, 2·b + tw = ey1 + ey2, h = ez1 + ez2", Bit(Family::TimberTwoPieces), kOfTimber, kRounding,
     "two pieces b × h side by side, tw apart", "two 50 × 200 pieces 60 mm apart",
     TimberAgreements{"a timber section of two pieces b x h, tw apart,",
                      {{{{{Factor{kB, kNone, 2.0}, Factor{kH}}}, Factor{kArea}},
                        {{{Factor{kB, kTw, 2.0}}}, Factor{kY1, kY2}},
                        {{{Factor{kH}}}, Factor{kZ1, kZ2}}}}}},
    {"π/4·b·h = A, b = ey1 + ey2, h = ez1 + ez2", Bit(Family::TimberRound), kOfTimber, kRounding,
     "a round section of diameter h = b", "a round post",
     TimberAgreements{"a round timber section",
                      {{{{{Factor{kB}, Factor{kH}}}, Factor{kArea}, std::numbers::pi / 4.0, "π/4·"},
                        {{{Factor{kB}}}, Factor{kY1, kY2}},
                        {{{Factor{kH}}}, Factor{kZ1, kZ2}}}}}},
    {"Iy = b·h³/12, Iz = h·b³/12", Bit(Family::TimberRectangle), kOfTimber, kRounding,
     "a rectangle's second moments are its b and h", "every sawn and glued rectangle",
     TimberMoments{"a timber rectangle of one piece",
                   {MomentFormula{kIy, kB, kH, 1.0 / 12.0, "b·h³/12"},
                    MomentFormula{kIz, kH, kB, 1.0 / 12.0, "h·b³/12"}}}},
    // Two pieces' Iz rests on how they are joined: it is left to the module.
    {"Iy = 2·b·h³/12", Bit(Family::TimberTwoPieces), kOfTimber, kRounding,
     "two pieces b × h side by side bend about y as two rectangles", "two 50 × 200 pieces 60 mm apart",
     TimberMoments{"a timber section of two pieces b x h, tw apart,",
                   {MomentFormula{kIy, kB, kH, 2.0 / 12.0, "2·b·h³/12"}}}},
    // b = h = d.
    {"Iy = Iz = π·d⁴/64", Bit(Family::TimberRound), kOfTimber, kRounding, "a round section's second moments are its d",
     "a round post",
     TimberMoments{"a round timber section",
                   {MomentFormula{kIy, kB, kH, std::numbers::pi / 64.0, "π·b·h³/64"},
                    MomentFormula{kIz, kH, kB, std::numbers::pi / 64.0, "π·h·b³/64"}}}},
    {"b, h of two pieces above 0", Bit(Family::TimberTwoPieces), kOfTimber, 0.0,
     "two pieces are checked by their pieces; no unit gives a piece left out", "–", OwnCheck{CheckPiecesGiven}},
    {"tw of two pieces ≤ 6·b", Bit(Family::TimberTwoPieces), kOfTimber, 1.0,
     "the shafts of a spaced column lie at most 6·b apart (gussets; 3·b with packs)",
     "a spaced column with gussets: 6·b", OwnCheck{CheckGap}},
};

}  // namespace

std::span<const RelationRow> TimberRows() { return kTimberRelations; }

}  // namespace codecheck::relation_rows
