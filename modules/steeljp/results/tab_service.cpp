#include "modules/steeljp/results/tab_service.h"

namespace steeljp {

namespace {
constexpr LONG kFlaggedColumn = 3;
}  // namespace

SHORT TAB_Service::GetTableSize(LONG& count) const
{
    count = 0;
    return 0;
}

LONG TAB_Service::GetColumnInfo(LONG column, LONG& flag) const
{
    flag = column == kFlaggedColumn ? 1 : 0;
    return 0;
}

std::string TAB_Service::GetCellText(LONG, LONG, LONG&, LONG& emptyFlag) const
{
    emptyFlag = 1;
    return {};
}

}  // namespace steeljp
