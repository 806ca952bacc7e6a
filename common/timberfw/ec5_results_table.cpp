#include "common/timberfw/ec5_results_table.h"

namespace timberfw {

int IsResultRowVisible(const EC5_Context&, SHORT) { return 0; }
SHORT GetRowGroup(SHORT) { return kRowNone; }
std::string ResultCellText(const EC5_Context&, SHORT, SHORT) { return {}; }
std::string GridCellText(const EC5_Context&, SHORT, SHORT, bool& empty)
{
    empty = true;
    return {};
}
std::string RowLine3(const EC5_Context&, SHORT) { return {}; }
std::string RowLine2(const EC5_Context&, SHORT) { return {}; }

}  // namespace timberfw
