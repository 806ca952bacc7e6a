#include "common/codefw/calc_config_record.h"

namespace codefw {

CalcConfigRecord::CalcConfigRecord()
{
    SetDefaults();
    points.Clear();
}

void CalcConfigRecord::SetDefaults() { options15to20.fill(1); }

}  // namespace codefw
