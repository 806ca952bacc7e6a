// Force cases: the sign pattern of My, Mz and N and the section stresses of each case.
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_section_block.h"

namespace timberfw {

SHORT EC5_SectionBlock::PrepareCases() { return kCaseNone; }
SHORT EC5_SectionBlock::ClassifyForceCase() { return kCaseNone; }

}  // namespace timberfw
