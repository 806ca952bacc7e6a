// A framework's module unit kinds and the host unit codes they stand for. Both frameworks share
// kinds 0..9 (0 dimensionless, 1 section dimension, 3 section modulus, 5 member length, 7 force,
// 8 moment, 9 stress; 2, 4 and 6 as the host codes them; kinds 6 and 7 swap, kind 0 goes to
// code 10); a framework may add a kind whose unit is the quotient of two others.
#pragma once

#include <span>

#include "platform/com/types.h"

namespace modulecore {

// Which version of the value formatting a framework's modules take where they differ.
enum class ValueFormatter : unsigned char {
    current,
    // The older framework modules': without a unit service the value-failure hook runs too (the
    // text is empty either way).
    older,
};

struct UnitKinds {
    std::span<const LONG> hostCodes;  // by module kind, from 0
    // A kind past the table whose unit is numerator / denominator (both module kinds); -1: none.
    int quotientKind = -1;
    int numerator = 0;
    int denominator = 0;
    ValueFormatter formatter = ValueFormatter::current;

    bool Has(int kind) const { return IsTableKind(kind) || IsQuotient(kind); }
    bool IsTableKind(int kind) const { return kind >= 0 && kind < static_cast<int>(hostCodes.size()); }
    bool IsQuotient(int kind) const { return quotientKind >= 0 && kind == quotientKind; }
    // The host code of a table kind, or -1.
    LONG HostCode(int kind) const { return IsTableKind(kind) ? hostCodes[static_cast<std::size_t>(kind)] : -1; }
};

inline constexpr LONG kUnitHostCodes[10] = {10, 1, 2, 3, 4, 5, 7, 6, 8, 9};

// Kinds 0..9.
inline constexpr UnitKinds kUnitKinds{kUnitHostCodes};
// Kinds 0..9 with the older value formatter.
inline constexpr UnitKinds kUnitKindsOlderFormatter{kUnitHostCodes, -1, 0, 0, ValueFormatter::older};
// Kinds 0..9, and kind 10: force per length (kind 7 / kind 5).
inline constexpr UnitKinds kUnitKindsWithForcePerLength{kUnitHostCodes, 10, 7, 5};

// The host unit code of a module unit kind of kUnitKinds, or -1 outside 0..9.
inline LONG HostUnitCode(int kind)
{
    return kUnitKinds.HostCode(kind);
}

}  // namespace modulecore
