// The host numbers list entries from 1.
#pragma once

#include <cstddef>

#include "platform/com/types.h"

namespace host {

// The entry at a 1-based index of a list, or null outside it.
template <class List>
auto* OneBased(List& list, LONG index)
{
    return index >= 1 && static_cast<std::size_t>(index) <= list.size() ? &list[static_cast<std::size_t>(index - 1)]
                                                                         : nullptr;
}

}  // namespace host
