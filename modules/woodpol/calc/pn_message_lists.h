// woodpol's calculation messages: the eleven lists of member numbers raised by the results
// record's flags, each with its language string and rule, then the two messages of the driver's
// sticky flags.
#pragma once

#include <span>

#include "common/modulecore/message_lists.h"
#include "modules/woodpol/calc/pn_code_result.h"

namespace woodpol {

// Not a bit of the record: the bit that raises list 11, set while lateral buckling is switched on
// in the definition and the point made no lateral-buckling check (flag 0x4).
inline constexpr LONG kMessageLateralNotChecked = 0x10000;

// Messages 12 and 13: a load-duration class undefined, a section not supported.
inline constexpr UINT kMessageNoDurationClass = 24635;
inline constexpr UINT kMessageUnsupportedSection = 24637;

// The eleven lists in message order.
std::span<const modulecore::MessageListKind> MessageListKinds();

// The flags the lists read: the record's, with kMessageLateralNotChecked where it holds.
LONG MessageFlags(LONG flags, SHORT laterBuck);

}  // namespace woodpol
