// The exchange of a radio group whose stored choice may match none of its buttons.
#pragma once

#include "platform/ui/data_exchange.h"

namespace moduleui {

// The index of the checked button of the group that firstId starts; a group with no button
// checked (a stored value outside the group) keeps the value it had.
inline void DDX_RadioKept(CDataExchange* exchange, int firstId, int& value)
{
    int checked = value;
    DDX_Radio(exchange, firstId, checked);
    if (checked >= 0) value = checked;
}

}  // namespace moduleui
