/*
 * Refuses timber members whose section of two pieces has no usable piece size or a gap too wide
 * for its pieces. Each section view of the model with the two-piece shape index passes through
 * both checks, which append to one list in the order of the views. The size check comes first and
 * the gap check stays silent without a usable width, so a missing b gives one finding, not two.
 */
#include "host/codecheck/read/two_piece_bounds.h"

#include <cmath>
#include <string>
#include <utility>

#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

using platform::text::Format;

constexpr LONG kTwoPieceShape = 44;

// The largest free distance between the shafts of a spaced column, in piece widths (with
// gussets; 3 with packs), and the gap refused beyond twice it.
constexpr double kLargestGapPerWidth = 6.0;
constexpr double kRefusedGapPerWidth = 2.0 * kLargestGapPerWidth;

// The quantity indexes both the view's values and its names, so one entry serves the test and the
// text.
struct Piece {
    SectionQuantity quantity;
    const char* what;
    const char* example;
};

constexpr Piece kPieces[] = {
    {kB, "each piece's width", "a 50 mm piece is 0.05"},
    {kH, "each piece's depth", "a 200 mm piece is 0.2"},
};

// These refusals are marked untrusted, so --trust-units doesn't lift them: without b and h there
// is no piece to check.
void AddPieceFindings(const SectionView& view, std::vector<Finding>& findings)
{
    for (const Piece& piece : kPieces) {
        if (Usable(view.values[piece.quantity])) continue;
        findings.push_back({Finding::Kind::Refusal,
                            Format("%s: a timber section of two pieces b x h, tw apart (shape %ld), is checked by its "
                                   "pieces, and %s, %s, is left out or not above 0: it takes the piece's size in m (%s)",
                                   ValueText(view, piece.quantity).c_str(), static_cast<long>(view.shapeIndex),
                                   view.names[piece.quantity], piece.what, piece.example),
                            false});
    }
}

void AddGapFinding(const SectionView& view, std::vector<Finding>& findings)
{
    const double b = view.values[kB];
    const double gap = view.values[kTw];
    if (!Usable(b) || !Usable(gap)) return;
    const double most = kRefusedGapPerWidth * b;
    // With b = 0.05 m the bound is 0.6 m: a gap of 0.65 m is refused, one of 0.4 m passes without
    // a word though it exceeds 6·b = 0.3 m. A bound that overflows judges nothing.
    if (!std::isfinite(most) || gap <= most) return;
    findings.push_back({Finding::Kind::Refusal,
                        Format("%s cannot belong with %s: the gap between the two pieces of a timber section (shape "
                               "%ld) is at most 6·b, the free distance between the shafts of a spaced column with "
                               "gussets (3·b with packs); beyond 12·b = %g m two pieces are two members; %s"
                               "--trust-units checks it as written",
                               ValueText(view, kTw).c_str(), ValueText(view, kB).c_str(),
                               static_cast<long>(view.shapeIndex), most,
                               UnitGuess(gap, 1, 0.0, kLargestGapPerWidth * b).c_str()),
                        true});
}

}  // namespace

std::vector<Finding> TwoPieceFindings(const host::MemberModel& model, SectionMaterial material)
{
    std::vector<Finding> findings;
    if (material != SectionMaterial::Timber) return findings;
    for (const SectionView& view : SectionViews(model)) {
        if (view.shapeIndex != kTwoPieceShape) continue;
        AddPieceFindings(view, findings);
        AddGapFinding(view, findings);
    }
    return findings;
}

}  // namespace codecheck
