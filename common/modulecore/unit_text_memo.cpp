#include "common/modulecore/unit_text_memo.h"

#include <bit>

namespace modulecore {
namespace {

// Slots of a table's first use; the table doubles whenever it would be over half full.
constexpr std::size_t kFirstSlots = 64;

}  // namespace

UnitTextMemo::ValueKey UnitTextMemo::KeyOf(int kind, double value, double exponent)
{
    return {kind, std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(exponent)};
}

std::size_t UnitTextMemo::HashOf(const ValueKey& key)
{
    // A 64-bit multiplicative mix of the three: the values of one member differ in every bit.
    std::uint64_t h = key.value * 0x9E3779B97F4A7C15ULL;
    h ^= (key.exponent + static_cast<std::uint64_t>(key.kind)) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::size_t UnitTextMemo::SlotOf(const ValueKey& key) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = HashOf(key) & mask;
    while (slots_[slot] != 0 && !(values_[slots_[slot] - 1].key == key)) slot = (slot + 1) & mask;
    return slot;
}

void UnitTextMemo::Grow()
{
    slots_.assign(slots_.empty() ? kFirstSlots : slots_.size() * 2, 0);
    for (std::size_t i = 0; i < values_.size(); ++i) slots_[SlotOf(values_[i].key)] = static_cast<std::uint32_t>(i + 1);
}

const std::string* UnitTextMemo::FindValue(int kind, double value, double exponent) const
{
    if (slots_.empty()) return nullptr;
    const std::uint32_t kept = slots_[SlotOf(KeyOf(kind, value, exponent))];
    return kept != 0 ? &values_[kept - 1].text : nullptr;
}

const std::string& UnitTextMemo::KeepValue(int kind, double value, double exponent, const std::string& text)
{
    const ValueKey key = KeyOf(kind, value, exponent);
    if (2 * (values_.size() + 1) > slots_.size()) Grow();
    const std::size_t slot = SlotOf(key);
    if (slots_[slot] != 0) return values_[slots_[slot] - 1].text = text;
    values_.push_back({key, text});
    slots_[slot] = static_cast<std::uint32_t>(values_.size());
    return values_.back().text;
}

const std::string* UnitTextMemo::FindName(int kind) const
{
    for (const auto& [named, name] : names_)
        if (named == kind) return &name;
    return nullptr;
}

void UnitTextMemo::KeepName(int kind, const std::string& name)
{
    for (auto& [named, kept] : names_)
        if (named == kind) {
            kept = name;
            return;
        }
    names_.emplace_back(kind, name);
}

void UnitTextMemo::Clear()
{
    values_.clear();
    slots_.clear();
    names_.clear();
}

}  // namespace modulecore
