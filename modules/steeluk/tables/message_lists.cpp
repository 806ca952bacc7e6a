// The warnings of steeluk's checks: the results record's flag bit and the language string of
// each list. The host's index walks the lists comparing after every one, empty or not; an index
// that finds none (beyond the lists that hold a member, negative, or 0 behind a non-empty first
// list) answers the last list.
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/tables/host_tables.h"

namespace steeluk {
namespace {

// The results record keeps bit 0x40 free: no check raises it, and its list stays empty.
constexpr LONG kBsUnusedFlag = 0x40;

constexpr modulecore::MessageListKind kBsLists[] = {
    {kFlagLtbSkippedShape, 13},     {kFlagLtbNoFamilyRule, 14},    {kBsUnusedFlag, 17},
    {kFlagSlenderWebShear, 18},     {kFlagSlenderFlangeRange, 15}, {kFlagNoEffectiveSection, 16},
    {kFlagNoLateralBuckling, 288},  {kFlagUnsupportedShape, 297},
};

constexpr int kBsLastList = 7;

}  // namespace

constinit const codefw::MessageListTable kMessageLists{
    .lists = kBsLists,
    .walk = {.compareAfterEmptyLists = true, .fallback = kBsLastList},
};

}  // namespace steeluk
