#include "host/codecheck/read/plate_bounds.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// No section a module checks has more than four pieces (the angles of a laced column), and each
// piece lies within the rectangle h x b of its depth and width (of a piece's where they are a
// piece's): its area is at most four times h·b. A depth or width written a hundred or a thousand
// times too small lies far below it (an I section's h·b is 5 to 10 times its area).
constexpr double kMostPieces = 4.0;

// The diagonal of the rectangle of the extreme fibres, where the view gives all four distances.
std::optional<double> Diagonal(const SectionView& view)
{
    for (std::size_t distance : {kY1, kY2, kZ1, kZ2})
        if (!Usable(view.values[distance])) return std::nullopt;
    const double diagonal = std::hypot(view.values[kY1] + view.values[kY2], view.values[kZ1] + view.values[kZ2]);
    if (!std::isfinite(diagonal)) return std::nullopt;
    return diagonal;
}

// A plate this many times beyond the diagonal is a unit slip, the smallest of which (cm for m) is 100;
// one less far beyond is not named a slip.
constexpr double kSlipExcess = 10.0;

// The readings in a smaller unit that fit both the section and every real member.
std::string Guess(double value, std::size_t quantity, double most, SectionMaterial material)
{
    if (value <= most * kSlipExcess) return "the file takes m; ";
    const RealSpan span = RealSpanOf(quantity, material);
    const double high = span.largest > 0.0 ? std::min(most, span.largest) : most;
    return UnitGuess(value, PowerOfMetre(quantity), span.smallest, high);
}

// The area beyond four times the rectangle of h and b.
void AddPieceRefusal(const SectionView& view, std::vector<std::string>& refusals)
{
    const auto& v = view.values;
    if (!Usable(v[kH]) || !Usable(v[kB]) || !Usable(v[kArea])) return;
    const double most = kMostPieces * v[kH] * v[kB];
    if (v[kArea] <= most * kRoundingRoom) return;
    refusals.push_back(platform::text::Format(
        "%s cannot belong with %s: no cross-section has an area above 4·%s·%s = %g m², four pieces each within "
        "the rectangle of its depth and width; the file takes m; --trust-units checks it as written",
        ValuesText(view, {kH, kB}).c_str(), ValueText(view, kArea).c_str(), view.names[kH], view.names[kB], most));
}

}  // namespace

void AddPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    AddPieceRefusal(view, refusals);
    const std::optional<double> diagonal = Diagonal(view);
    if (!diagonal) return;
    const double most = *diagonal * kRoundingRoom;
    for (std::size_t plate : PlateSizes()) {
        const double value = view.values[plate];
        if (!Usable(value) || value <= most) continue;
        const char* const* names = view.names;
        refusals.push_back(platform::text::Format(
            "%s cannot belong with %s: no cross-section has a size within it above the diagonal of the rectangle of "
            "its extreme fibres √((%s + %s)² + (%s + %s)²) = %g m; %s--trust-units checks it as written",
            ValueText(view, plate).c_str(), ValuesText(view, {kY1, kY2, kZ1, kZ2}).c_str(), names[kY1], names[kY2],
            names[kZ1], names[kZ2], *diagonal, Guess(value, plate, most, material).c_str()));
    }
}

}  // namespace codecheck
