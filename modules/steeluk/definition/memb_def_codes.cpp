/*
 * Decides whether the coded fields of a definition all hold known values, by joining small range
 * tests into one condition. Only the flange limit depends on another field, LaterBuck.
 */
#include "modules/steeluk/definition/memb_def_codes.h"

namespace steeluk {
namespace {

constexpr int kBsBucklingTypeCount = 12;
constexpr int kBsMomentCaseCount = 6;
constexpr int kBsLoadLevelCount = 5;
constexpr int kBsBeamFlangeCases = 16;
constexpr int kBsCantileverFlangeCases = 34;
constexpr SHORT kBsLastCurve = 4;

// count itself is outside: of 12 buckling types, 11 passes and 12 fails.
bool InRange(SHORT code, int count) { return code >= 0 && code < count; }

bool IsKnownBuckType(SHORT type) { return InRange(type, kBsBucklingTypeCount) || type == kUnknownBuckType; }
bool IsKnownMomentCase(SHORT choice) { return InRange(choice, kBsMomentCaseCount) || choice == kNoMomentFactorCase; }
bool IsKnownCurve(SHORT curve) { return curve >= 0 && curve <= kBsLastCurve; }

}  // namespace

int FlangeCaseCount(SHORT laterBuck) { return laterBuck == 0 ? kBsBeamFlangeCases : kBsCantileverFlangeCases; }

bool HasKnownCodes(const BS59_MembParams& p)
{
    // Flange code 20 passes with LaterBuck 1 (34 cases) but fails with 0 (16). LaterBuck 7 also
    // gets 34 here, and its own test below then rejects the block.
    const int flangeCases = FlangeCaseCount(p.LaterBuck);
    return IsKnownBuckType(p.SuppCondY) && IsKnownBuckType(p.SuppCondZ) && IsKnownMomentCase(p.TypCoefmLT) &&
           IsKnownMomentCase(p.TypCoefmY) && IsKnownMomentCase(p.TypCoefmZ) &&
           InRange(p.LoadLevel, kBsLoadLevelCount) && p.LaterBuck >= 0 && p.LaterBuck <= kLaterBuckNotChecked && InRange(p.UppFlange, flangeCases) &&
           InRange(p.LowFlange, flangeCases) && IsKnownCurve(p.CurveY) && IsKnownCurve(p.CurveZ);
}

bool HasKnownCodes(const MembDefRecord& record) { return HasKnownCodes(record.params); }

}  // namespace steeluk
