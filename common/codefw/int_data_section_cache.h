// The values of a constant section (kind 0) by module property id, kept while the same section
// object stays bound: a constant section gives every point of a member the same values, so the
// member's points ask the host for each once. Nothing is kept of a variable section.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "platform/com/types.h"

namespace codefw {

class ConstantSectionValues {
public:
    // Whether the bound section was found constant since the last Drop.
    bool IsConstant() const { return constant_; }
    // Not 0 while a constant section stays bound; a new number after every Drop.
    std::uint64_t Version() const { return constant_ ? generation_ : 0; }
    void MarkConstant() { constant_ = true; }

    // The value kept for a property id, if any: null when none is.
    const double* Find(int id) const
    {
        if (!InTable(id) || !kept_.test(Index(id))) return nullptr;
        return &values_[Index(id)];
    }
    void Keep(int id, double value)
    {
        if (!InTable(id)) return;
        kept_.set(Index(id));
        values_[Index(id)] = value;
    }
    // Forgets the section and every value kept: another section bound, or a read that failed.
    void Drop()
    {
        constant_ = false;
        kept_.reset();
        ++generation_;
    }

private:
    static constexpr std::size_t kIds = 40;  // module property ids 1..39
    static bool InTable(int id) { return id > 0 && static_cast<std::size_t>(id) < kIds; }
    static std::size_t Index(int id) { return static_cast<std::size_t>(id); }

    bool constant_ = false;
    std::uint64_t generation_ = 1;
    std::bitset<kIds> kept_;
    std::array<double, kIds> values_{};
};

}  // namespace codefw
