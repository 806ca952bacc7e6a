#include "common/timberfw/eu5_message_lists.h"

#include "common/timberfw/ec5_check_flags.h"

namespace timberfw {
namespace {

using enum MessageFill;

constexpr int kLastOriginalList = 10;  // list 11, 0-based

constexpr std::array<modulecore::MessageListKind, kEu5MessageListCount> KindsOf(
    const std::array<Eu5MessageList, kEu5MessageListCount>& lists)
{
    std::array<modulecore::MessageListKind, kEu5MessageListCount> kinds{};
    for (std::size_t i = 0; i < lists.size(); ++i) kinds[i] = lists[i].list;
    return kinds;
}

}  // namespace

constexpr std::array<Eu5MessageList, kEu5MessageListCount> kEu5MessageLists{{
    {{kFlagLatBuckIzNotBelowIy, 21344}, kFinalResults, kMessageNote, false},
    {{kFlagLatBuckRound, 21345}, kFinalResults, kMessageNote, false},
    {{kFlagTaperNotGlulam, 21346}, kCalculation, kMessageNotChecked, false},
    {{kFlagFireRound, 21347}, kCalculation, kMessageNotChecked, false},
    {{kFlagFireSectionGone, 21418}, kCalculation, kMessageNotChecked, false},
    {{kFlagFireCornerTooLarge, 21420}, kCalculation, kMessageNotChecked, false},
    {{kFlagFireCornerLimited, 21421}, kFinalResults, kMessageNote, false},
    {{kFlagFireHardwood, 21423}, kFinalResults, kMessageNote, false},
    {{kFlagTaperInFire, 21439}, kFinalResults, kMessageNote, false},
    {{kFlagBuiltUpNotTwoPart, 24576}, kFinalResults, kMessageNote, false},
    {{kFlagNoLateralBuckling, 24577}, kFinalResults, kMessageNote, true},
    // A stopped run is never a pass: the stopping bits without a list of their own.
    {{kFlagDesignDataInvalid, kTextDesignDataInvalid}, kCalculation, kMessageNotChecked, false},
    {{kFlagHostDataFailed, kTextHostDataFailed}, kCalculation, kMessageNotChecked, false},
    {{kFlagDefinitionInvalid, kTextDefinitionInvalid}, kCalculation, kMessageNotChecked, false},
}};

namespace {
constexpr auto kListKinds = KindsOf(kEu5MessageLists);
}  // namespace

// The count is compared after every list, an empty one too, and list 11 answers when nothing
// matched: index 0 and indices out of range land there as the host has always seen them.
Eu5MessageLists::Eu5MessageLists() : messages_(kListKinds, {true, kLastOriginalList}) {}

std::string Eu5MessageLists::Text(int list, const modulecore::TextSource& texts) const
{
    return messages_.Text(list, texts, 0);
}

void Eu5MessageLists::Add(MessageFill fill, SHORT flags, LONG member, bool lateralBucklingChecked)
{
    for (std::size_t i = 0; i < kEu5MessageLists.size(); ++i) {
        const Eu5MessageList& list = kEu5MessageLists[i];
        if (list.filledBy != fill || (flags & list.list.flagBit) == 0) continue;
        if (list.onlyWithLateralBuckling && !lateralBucklingChecked) continue;
        messages_.Add(i, member);
    }
}

}  // namespace timberfw
