#include "common/codefw/calc_config_record.h"

#include "common/codefw/calc_config_table.h"

namespace codefw {

CalcConfigRecord::CalcConfigRecord(const CalcConfigTable& table) : value1(table.value1)
{
    SetDefaults();
    points.Clear();
}

void CalcConfigRecord::SetDefaults() { options15to20.fill(1); }

}  // namespace codefw
