// Flag words of records: bits set or cleared as a whole.
#pragma once

#include "platform/com/types.h"

namespace modulecore {

// Sets the bits of mask in word when on, else clears them; word may be of any integer width.
template <class Word>
constexpr void SetFlagBits(Word& word, LONG mask, bool on)
{
    word = static_cast<Word>(on ? word | mask : word & ~mask);
}

}  // namespace modulecore
