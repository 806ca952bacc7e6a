// woodpol's calculation messages: the eleven lists of member numbers raised by the results
// record's flags, each with its language string and rule, then the two messages of the driver's
// sticky flags.
#pragma once

#include <span>

#include "common/modulecore/message_lists.h"
#include "modules/woodpol/calc/pn_code_result.h"

namespace woodpol {

// Not a bit of the record: the bit that raises list 11, set while lateral buckling is switched on
// in the definition and the point made no lateral-buckling check (flag 0x4); above the record's
// bits of an axis left out of buckling (0xF0000).
inline constexpr LONG kMessageLateralNotChecked = 0x100000;

// Messages 12 and 13: a load-duration class undefined, a section not supported.
inline constexpr UINT kMessageNoDurationClass = 24635;
inline constexpr UINT kMessageUnsupportedSection = 24637;

// The driver's two flag messages (12, 13) by their place among the flag messages.
inline constexpr std::size_t kFlagMessageNoDurationClass = 0;
inline constexpr std::size_t kFlagMessageUnsupported = 1;

// The eleven lists in message order.
std::span<const modulecore::MessageListKind> MessageListKinds();
// The language strings of the two flag messages, shown as they are.
std::span<const UINT> FlagMessageTexts();
// The host's kind of the thirteen messages (lists, then flags): 2 for lists 4 to 6, else 1.
std::span<const LONG> MessageKinds();

// The flags the lists read: the record's, with kMessageLateralNotChecked where it holds.
LONG MessageFlags(LONG flags, SHORT laterBuck);

}  // namespace woodpol
