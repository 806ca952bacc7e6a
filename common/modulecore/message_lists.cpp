/*
 * Collects message numbers while points are checked, then serves them by position. AddFlagged,
 * AddReason and RaiseFlag fill the lists; Count tells how many messages there are, Find turns a
 * 1-based index into a list position, and Text turns that position into the message. Positions run
 * through the flag lists, then the flag messages, then the reasons. An index may mean another list
 * once more points are added, so collecting comes before walking.
 */
#include "common/modulecore/message_lists.h"

#include <algorithm>

#include "common/modulecore/number_lists.h"
#include "common/modulecore/safe_format.h"

namespace modulecore {

void AddUniqueInt(std::vector<LONG>& list, LONG number)
{
    if (std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
}

CollectedMessages::CollectedMessages(std::span<const MessageListKind> kinds, MessageWalk walk,
                                     std::span<const UINT> flagTexts)
    : kinds_(kinds), walk_(walk), flagLists_(kinds.size()), flagTexts_(flagTexts), flags_(flagTexts.size(), false)
{
}

void CollectedMessages::RaiseFlag(std::size_t k)
{
    if (k < flags_.size()) flags_[k] = true;
}

void CollectedMessages::AddFlagged(LONG flags, LONG item)
{
    for (std::size_t list = 0; list < kinds_.size(); ++list) {
        if (flags & kinds_[list].flagBit) Add(list, item);
        else if (kinds_[list].rule == MessageRule::kSet) std::erase(flagLists_[list], item);
    }
}

void CollectedMessages::Add(std::size_t list, LONG item)
{
    if (list < flagLists_.size()) AddUniqueInt(flagLists_[list], item);
}

void CollectedMessages::AddReason(LONG reason, LONG item)
{
    if (reason == kNoReason) return;
    auto same = [reason](const ReasonMessages& list) { return list.reason == reason; };
    auto found = std::find_if(reasons_.begin(), reasons_.end(), same);
    if (found == reasons_.end()) found = reasons_.insert(reasons_.end(), ReasonMessages{reason, {}});
    AddUniqueInt(found->items, item);
}

int CollectedMessages::Count() const
{
    auto nonEmpty = [](const std::vector<LONG>& list) { return !list.empty(); };
    const auto raised = std::count(flags_.begin(), flags_.end(), true);
    // Reasons need no check for emptiness, since AddReason opens a list only to put an item in it.
    return static_cast<int>(std::count_if(flagLists_.begin(), flagLists_.end(), nonEmpty) + raised + reasons_.size());
}

int CollectedMessages::Find(int index) const
{
    int seen = 0;
    for (std::size_t list = 0; list < flagLists_.size(); ++list) {
        const bool nonEmpty = !flagLists_[list].empty();
        if (nonEmpty) ++seen;
        // With lists of sizes 0, 2 and 3, index 1 finds list 1; index 0 finds list 0 only when
        // empty lists are compared too.
        if ((nonEmpty || walk_.compareAfterEmptyLists) && seen == index) return static_cast<int>(list);
    }
    const int flagsStart = static_cast<int>(flagLists_.size());
    // The order of the test matters: seen moves on only for a raised flag.
    for (std::size_t k = 0; k < flags_.size(); ++k)
        if (flags_[k] && ++seen == index) return flagsStart + static_cast<int>(k);
    // What is left of the index counts into the reasons: with two non-empty lists and one raised
    // flag, index 4 gives 4 - 3 - 1 = 0, the first reason.
    const int reason = index - seen - 1;
    if (reason >= 0 && reason < static_cast<int>(reasons_.size()))
        return flagsStart + static_cast<int>(flags_.size()) + reason;
    return walk_.fallback;
}

std::string CollectedMessages::Text(int list, const TextSource& texts, UINT reasonPattern) const
{
    if (list < 0) return {};
    const auto at = static_cast<std::size_t>(list);
    if (at < flagLists_.size())
        return SafeFormat(TextOf(texts, kinds_[at].stringId), {FormatIntList(flagLists_[at])});
    // Each range passed is subtracted: with 3 kinds and 2 flag texts, list 5 becomes flag 2, which
    // is past the texts, and so reason 0.
    const std::size_t flag = at - flagLists_.size();
    if (flag < flagTexts_.size()) return TextOf(texts, flagTexts_[flag]);
    const std::size_t reasonAt = flag - flagTexts_.size();
    if (reasonAt >= reasons_.size()) return {};
    const ReasonMessages& reason = reasons_[reasonAt];
    // The reason number is itself the id of the string that words it.
    return SafeFormat(TextOf(texts, reasonPattern),
                      {TextOf(texts, static_cast<UINT>(reason.reason)), FormatIntList(reason.items)});
}

}  // namespace modulecore
