// The values of a constant section (kind 0) by host property code, kept while the same section
// object stays bound: a constant section gives every point of a member the same values, so the
// member's points ask the host for each once. Nothing is kept of a variable section.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>

#include "platform/com/types.h"

namespace codefw {

class ConstantSectionValues {
public:
    // Whether the bound section was found constant since the last Drop.
    bool IsConstant() const { return constant_; }
    void MarkConstant() { constant_ = true; }

    // The value kept for a host property code, if any.
    std::optional<double> Find(LONG code) const
    {
        if (!InTable(code) || !kept_.test(Index(code))) return std::nullopt;
        return values_[Index(code)];
    }
    void Keep(LONG code, double value)
    {
        if (!InTable(code)) return;
        kept_.set(Index(code));
        values_[Index(code)] = value;
    }
    // Forgets the section and every value kept: another section bound, or a read that failed.
    void Drop()
    {
        constant_ = false;
        kept_.reset();
    }

private:
    static constexpr std::size_t kCodes = 40;  // host property codes 1..39
    static bool InTable(LONG code) { return code > 0 && static_cast<std::size_t>(code) < kCodes; }
    static std::size_t Index(LONG code) { return static_cast<std::size_t>(code); }

    bool constant_ = false;
    std::bitset<kCodes> kept_;
    std::array<double, kCodes> values_{};
};

}  // namespace codefw
