#include "common/codeui/point_list_clear.h"

namespace codeui {

void ClearPointList(steeljp::MembDefRecord& record, int list)
{
    record.points[static_cast<std::size_t>(list - 1)].clear();
    for (int option = 1; option <= 3; ++option) record.pointFlags &= ~modulecore::PointOptionBit(list, option);
}

}  // namespace codeui
