#include "common/modulecore/unit_text_memo.h"

#include <bit>

namespace modulecore {

UnitTextMemo::ValueKey UnitTextMemo::KeyOf(int kind, double value, double exponent)
{
    return {kind, std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(exponent)};
}

std::size_t UnitTextMemo::ValueKeyHash::operator()(const ValueKey& key) const
{
    // A 64-bit multiplicative mix of the three: the values of one member differ in every bit.
    std::uint64_t h = key.value * 0x9E3779B97F4A7C15ULL;
    h ^= (key.exponent + static_cast<std::uint64_t>(key.kind)) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

const std::string* UnitTextMemo::FindValue(int kind, double value, double exponent) const
{
    const auto found = values_.find(KeyOf(kind, value, exponent));
    return found == values_.end() ? nullptr : &found->second;
}

const std::string& UnitTextMemo::KeepValue(int kind, double value, double exponent, const std::string& text)
{
    return values_.insert_or_assign(KeyOf(kind, value, exponent), text).first->second;
}

const std::string* UnitTextMemo::FindName(int kind) const
{
    const auto found = names_.find(kind);
    return found == names_.end() ? nullptr : &found->second;
}

void UnitTextMemo::KeepName(int kind, const std::string& name) { names_.insert_or_assign(kind, name); }

void UnitTextMemo::Clear()
{
    values_.clear();
    names_.clear();
}

}  // namespace modulecore
