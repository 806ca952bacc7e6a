// The warnings of steelru's checks: the results record's flag bit and the language string of
// each list. The host's index walks the lists comparing after every one, empty or not; an index
// that finds none (0 behind a non-empty first list, beyond, negative) answers the last list.
#include "modules/steelru/tables/host_tables.h"

namespace steelru {
namespace {

constexpr modulecore::MessageListKind kSnipLists[] = {
    {0x2, 21214},  {0x4, 21215},  {0x8, 21217},  {0x10, 21293},
    {0x20, 21292}, {0x40, 21294}, {0x80, 21219}, {0x200, 21305},
};

constexpr int kLastList = 7;

}  // namespace

constinit const codefw::MessageListTable kMessageLists{
    .lists = kSnipLists,
    .walk = {.compareAfterEmptyLists = true, .fallback = kLastList},
};

}  // namespace steelru
