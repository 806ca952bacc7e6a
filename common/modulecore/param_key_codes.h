// A conversion between the host's value vocabulary of a key and a module's codes. The map takes
// the values of its domain, a closed range: listed values map one to one, every other value of
// the domain takes the table's fallback. A value outside the domain is no value of the key.
#pragma once

#include <limits>
#include <optional>
#include <span>

#include "platform/com/types.h"

namespace modulecore {

struct ParamCodeRow {
    LONG from;
    LONG to;
};

struct ParamCodeDomain {
    LONG lowest;
    LONG highest;

    constexpr bool Holds(LONG value) const { return lowest <= value && value <= highest; }
};

// Every long: a map that converts whatever it is given (module codes read back to the host).
inline constexpr ParamCodeDomain kAnyParamCode{std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()};

struct ParamCodeMap {
    ParamCodeDomain domain;
    std::span<const ParamCodeRow> rows;
    LONG otherwise;  // a value of the domain without a row

    // The converted value, or none for a value outside the domain.
    std::optional<LONG> Apply(LONG value) const;
};

// What a put of one keyed value came to. Refused: the value lies outside the key's codes.
enum ParamPutResult : int {
    kParamPutFailed = 0,
    kParamPutDone = 1,
    kParamPutRefused = -1,
};

}  // namespace modulecore
