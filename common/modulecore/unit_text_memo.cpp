#include "common/modulecore/unit_text_memo.h"

#include <bit>

namespace modulecore {
namespace {

// Slots of a table's first use, enough for the values of a results object; the table doubles
// whenever it would be over three quarters full.
constexpr std::size_t kFirstSlots = 128;

}  // namespace

UnitTextMemo::ValueKey UnitTextMemo::KeyOf(int kind, double value, double exponent)
{
    return {std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(exponent), kind};
}

std::size_t UnitTextMemo::HashOf(const ValueKey& key)
{
    // The three folded into one word and mixed through every bit (the finaliser of SplitMix64):
    // round values differ only in their high bits, and the table takes the low ones.
    std::uint64_t h = key.value ^ ((key.exponent << 32) | (key.exponent >> 32)) ^
                      static_cast<std::uint64_t>(key.kind) * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

std::size_t UnitTextMemo::SlotOf(const ValueKey& key) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = HashOf(key) & mask;
    while (slots_[slot].kept != 0 && !(slots_[slot].key == key)) slot = (slot + 1) & mask;
    return slot;
}

void UnitTextMemo::Grow()
{
    std::vector<Slot> old(slots_.empty() ? kFirstSlots : slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& kept : old)
        if (kept.kept != 0) slots_[SlotOf(kept.key)] = kept;
}

const std::string* UnitTextMemo::FindValue(int kind, double value, double exponent) const
{
    if (slots_.empty()) return nullptr;
    const std::uint32_t kept = slots_[SlotOf(KeyOf(kind, value, exponent))].kept;
    return kept != 0 ? &texts_[kept - 1] : nullptr;
}

const std::string& UnitTextMemo::KeepValue(int kind, double value, double exponent, const std::string& text)
{
    const ValueKey key = KeyOf(kind, value, exponent);
    if (4 * (texts_.size() + 1) > 3 * slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(key)];
    if (slot.kept != 0) return texts_[slot.kept - 1] = text;
    texts_.push_back(text);
    slot = {key, static_cast<std::uint32_t>(texts_.size())};
    return texts_.back();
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
    texts_.clear();
    slots_.clear();
    names_.clear();
}

}  // namespace modulecore
