// The calculation-configuration dialog as the code service runs it.
#pragma once

#include "common/codefw/calc_config_record.h"
#include "common/codefw/module_context.h"
#include "platform/ui/cwnd.h"

namespace codeui {

// Runs the dialog modal on record (variant 0); the run's result.
INT_PTR RunCalcConfigurationDialog(HWND parent, codefw::CalcConfigRecord& record, codefw::ModuleContext& context);

}  // namespace codeui
