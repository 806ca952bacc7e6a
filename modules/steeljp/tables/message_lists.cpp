// The warnings of steeljp's checks: the results record's flag bit and the language string of
// each list; an item stays in a list once a point raised it.
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {
namespace {

constexpr modulecore::MessageListKind kLists[] = {
    {0x2, 21214},    {0x4, 21392},    {0x10, 21301},   {0x20, 21352},   {0x40, 21353},
    {0x80, 21356},   {0x100, 21357},  {0x200, 21358},  {0x400, 21359},  {0x800, 21360},
    {0x1000, 21354}, {0x2000, 21355}, {0x4000, 21531}, {0x8000, 21595},
};

}  // namespace

const codefw::MessageListTable kMessageLists{
    .lists = kLists,
    .walk = {.compareAfterEmptyLists = false, .fallback = modulecore::kNoMessageList},
};

}  // namespace steeljp
