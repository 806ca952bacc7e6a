// The texts of values and unit names that an object has had made, kept so that each is made
// once: the host's number formatting and its UTF-16 text are paid for once per value, not once
// per line that shows it. Only what was made successfully is kept. The texts stay where they
// were kept, one after another, and an open-addressed table of the values finds each: keeping a
// text costs no allocation of its own.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace modulecore {

class UnitTextMemo {
public:
    // The kept text of value of kind raised to exponent; null when none is kept.
    const std::string* FindValue(int kind, double value, double exponent) const;
    // Keeps the text and answers the text kept, which stays at its address until Clear
    // (a value kept again keeps its place and takes the new text).
    const std::string& KeepValue(int kind, double value, double exponent, const std::string& text);
    // The kept unit name of kind; null when none is kept.
    const std::string* FindName(int kind) const;
    void KeepName(int kind, const std::string& name);
    // Forgets every text: the unit system or the unit service changed.
    void Clear();

private:
    // By bits: a value and its text stay paired exactly (0.0 and -0.0 apart).
    struct ValueKey {
        std::uint64_t value = 0;
        std::uint64_t exponent = 0;
        int kind = 0;
        bool operator==(const ValueKey&) const = default;
    };
    // A place of the table: the key and the number + 1 of its text in texts_ (0: empty).
    struct Slot {
        ValueKey key;
        std::uint32_t kept = 0;  // beside the kind: a slot of three words
    };
    static ValueKey KeyOf(int kind, double value, double exponent);
    static std::size_t HashOf(const ValueKey& key);
    // The slot that holds key, or the empty slot where it would go; the table is not empty.
    std::size_t SlotOf(const ValueKey& key) const;
    void Grow();

    std::deque<std::string> texts_;  // in the order kept; a deque never moves what it holds
    std::vector<Slot> slots_;        // by hash
    std::deque<std::pair<int, std::string>> names_;  // a few kinds, looked through in order
};

}  // namespace modulecore
