// The allowed deflection L / n of a deflection check, as the search, the scaled check and the
// results side all judge it: none, with why, when it cannot be formed.
#pragma once

#include <optional>

#include "platform/com/types.h"

namespace woodpol {

enum class PnLimitFault : unsigned char {
    None,
    Divisor,       // n is not above 0, above 1e12 or no number
    MemberLength,  // L is not above 0, above 1e12 or no number
    Allowed,       // L / n is not above 1e-12 m
};

struct PnAllowedDeflection {
    double value = 0.0;  // L / n; meaningful only without a fault
    PnLimitFault fault = PnLimitFault::None;

    bool Formed() const { return fault == PnLimitFault::None; }
    // L / n where it was formed, else none.
    std::optional<double> Limit() const { return Formed() ? std::optional<double>(value) : std::nullopt; }
};

PnAllowedDeflection AllowedDeflection(double memberLength, double divisor);

// The language string of why the allowed deflection has none (reasons of pn_reasons.h); 0 for
// one that was formed.
LONG LimitFaultReason(PnLimitFault fault);

}  // namespace woodpol
