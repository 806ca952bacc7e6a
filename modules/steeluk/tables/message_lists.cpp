// The warnings of steeluk's checks: the results record's flag bit and the language string of
// each list. The host's index counts the lists that hold a member; an index that finds none
// (0, negative, or beyond them) finds no list, so that its text is a failure, never another
// list's.
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/tables/host_tables.h"

namespace steeluk {
namespace {

// The results record keeps bit 0x40 free: no check raises it, and its list stays empty.
constexpr LONG kBsUnusedFlag = 0x40;

constexpr modulecore::MessageListKind kBsLists[] = {
    {kFlagLtbSkippedShape, 13},     {kFlagLtbNoFamilyRule, 14},    {kBsUnusedFlag, 17},
    {kFlagSlenderWebShear, 18},     {kFlagSlenderFlangeRange, 15}, {kFlagNoEffectiveSection, 16},
    {kFlagLtbNoMoment, 288},        {kFlagUnsupportedShape, 297},  {kFlagLtbNoCompressedFlange, 298},
    {kFlagLtbNotSusceptible, 299},
};

}  // namespace

constinit const codefw::MessageListTable kMessageLists{
    .lists = kBsLists,
    .walk = {.compareAfterEmptyLists = false, .fallback = modulecore::kNoMessageList},
};

}  // namespace steeluk
