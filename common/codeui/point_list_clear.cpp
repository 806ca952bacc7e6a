/*
 * Empties one of a record's point lists, numbered from 1, and drops its three option bits; either
 * part may be absent.
 */
#include "common/codeui/point_list_clear.h"

namespace codeui {

void ClearPointList(const codefw::RecordParts& parts, int list)
{
    if (parts.pointLists) (*parts.pointLists)[static_cast<std::size_t>(list - 1)].clear();
    if (!parts.pointFlags) return;
    for (int option = 1; option <= 3; ++option) *parts.pointFlags &= ~modulecore::PointOptionBit(list, option);
}

}  // namespace codeui
