// The messages a member calculation collects over the points it checks: for each message the
// host item numbers it applies to, each number once. A list is raised by a flag bit of the
// results record, or opened for a reason why a point could not be checked; the host asks for
// the count of the non-empty lists and for the index-th of them. A calculation may also keep
// flag messages: raised once, kept for its life, shown as their text alone, after the lists and
// before the reasons.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "common/modulecore/text_source.h"
#include "platform/com/types.h"

namespace modulecore {

// Appends number unless the list holds it already.
void AddUniqueInt(std::vector<LONG>& list, LONG number);

// How a collected point meets a list: kAdd keeps an item once its bit was raised; kSet keeps
// it only while the item's latest point raised the bit.
enum class MessageRule { kAdd, kSet };

// A flag list: the flag bit of the results record that raises its message, the language
// string that formats it with the list's numbers, and its rule.
struct MessageListKind {
    LONG flagBit;
    UINT stringId;
    MessageRule rule = MessageRule::kAdd;
};

// The host items whose points could not be checked for one reason (a language string).
struct ReasonMessages {
    LONG reason;
    std::vector<LONG> items;
};

using ItemLists = std::vector<std::vector<LONG>>;

inline constexpr int kNoMessageList = -1;
inline constexpr LONG kNoReason = 0;

// How the index-th non-empty list is found, where the frameworks differ.
struct MessageWalk {
    // True: the count of non-empty lists is compared with the index after every flag list, an
    // empty one included, so that index 0 finds the first list when that one is empty.
    bool compareAfterEmptyLists = false;
    // The list taken when none matches; kNoMessageList for none.
    int fallback = kNoMessageList;
};

class CollectedMessages {
public:
    // One empty flag list for each kind, and one flag message, lowered, for each of flagTexts (the
    // language strings; the tables outlive this object).
    explicit CollectedMessages(std::span<const MessageListKind> kinds, MessageWalk walk = {},
                               std::span<const UINT> flagTexts = {});

    // Adds item to every flag list whose bit is set in flags; a kSet list whose bit is clear
    // drops it.
    void AddFlagged(LONG flags, LONG item);
    // Adds item to flag list `list` (0-based); a list outside the table is ignored.
    void Add(std::size_t list, LONG item);
    // Adds item to the list of reason, opened after the others when the reason first occurs;
    // kNoReason adds nothing.
    void AddReason(LONG reason, LONG item);
    // Raises flag message k (0-based) for good; one outside the table is ignored.
    void RaiseFlag(std::size_t k);
    bool FlagRaised(std::size_t k) const { return k < flags_.size() && flags_[k]; }

    const ItemLists& FlagLists() const { return flagLists_; }
    // The reasons of the points not checked, in the order they first occurred.
    const std::vector<ReasonMessages>& Reasons() const { return reasons_; }
    std::span<const MessageListKind> Kinds() const { return kinds_; }

    // Number of non-empty lists and raised flag messages, the reason lists included.
    int Count() const;
    // The list (0-based) that is the index-th (1-based) non-empty one: a flag list below the
    // number of kinds, flag message k at that number + k, reason list k after the flag messages;
    // the walk's fallback when none is.
    int Find(int index) const;
    // The message of a list found by Find: a flag list's string with its numbers; a flag message's
    // string as it is; a reason list formats reasonPattern with the reason's text and its numbers.
    // Empty for no list.
    std::string Text(int list, const TextSource& texts, UINT reasonPattern) const;

private:
    std::span<const MessageListKind> kinds_;
    MessageWalk walk_;
    ItemLists flagLists_;
    std::span<const UINT> flagTexts_;
    std::vector<bool> flags_;
    std::vector<ReasonMessages> reasons_;
};

}  // namespace modulecore
