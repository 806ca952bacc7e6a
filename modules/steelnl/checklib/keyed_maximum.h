// A small table of the largest value per key.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"

namespace nenlib {

enum : int { kKeyedMaximumSize = 10 };

struct NLIB_KeyedMaximum {
    int16_t Count;
    int16_t Entry[kKeyedMaximumSize][2];  // key, value
};

// A listed key keeps the larger value; a new key is appended while there is room, else dropped.
void RecordKeyedMaximum(const NLIB_Context* context, NLIB_KeyedMaximum* table, int16_t key, int16_t value);

}  // namespace nenlib
