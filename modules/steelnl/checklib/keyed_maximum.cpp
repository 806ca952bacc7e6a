/*
 * Searches the filled rows in order and stops at the first match, so a table filled only here has
 * one row per key, in order of first arrival.
 */
#include "modules/steelnl/checklib/keyed_maximum.h"

#include <algorithm>

namespace nenlib {

void RecordKeyedMaximum(const NLIB_Context* /*context*/, NLIB_KeyedMaximum* table, int16_t key, int16_t value)
{
    if (!table || table->Count < 0 || table->Count >= kKeyedMaximumSize) return;
    for (int i = 0; i < table->Count; ++i) {
        if (table->Entry[i][0] == key) {
            table->Entry[i][1] = std::max(table->Entry[i][1], value);
            return;
        }
    }
    table->Entry[table->Count][0] = key;
    table->Entry[table->Count][1] = value;
    ++table->Count;
}

}  // namespace nenlib
