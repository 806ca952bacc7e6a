/*
 * Formats with at most 15 significant digits, dropping trailing zeros.
 */
#include "common/moduleui/detail_value_list.h"

#include "platform/text/text.h"

namespace moduleui {

std::string FormatPlainNumber(double value) { return platform::text::Format("%.15g", value); }

}  // namespace moduleui
