// A conversion between the host's value vocabulary of a key and a module's codes: listed values
// map one to one, every other value (out of range, negative) takes the table's fallback.
#pragma once

#include <span>

#include "platform/com/types.h"

namespace modulecore {

struct ParamCodeRow {
    LONG from;
    LONG to;
};

struct ParamCodeMap {
    std::span<const ParamCodeRow> rows;
    LONG otherwise;

    LONG Apply(LONG value) const;
};

}  // namespace modulecore
