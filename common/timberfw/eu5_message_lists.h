// The messages a timber member calculation collects: fourteen lists of member numbers, each
// raised by one bit of the record's CheckFlags. The calculation fills the lists of the conditions
// that stop the run (kind 2, "not checked"); the final results fill the notes (kind 1). Lists 12
// to 14 take the stopped runs whose bits have no list of their own.
#pragma once

#include <array>
#include <string>

#include "common/modulecore/message_lists.h"
#include "common/modulecore/text_source.h"
#include "platform/com/types.h"

namespace timberfw {

enum class MessageFill { kCalculation, kFinalResults };

inline constexpr LONG kMessageNote = 1;
inline constexpr LONG kMessageNotChecked = 2;

struct Eu5MessageList {
    modulecore::MessageListKind list;  // flag bit and language text
    MessageFill filledBy;
    LONG kind;
    bool onlyWithLateralBuckling;  // only while the definition checks lateral buckling
};

inline constexpr std::size_t kEu5MessageListCount = 14;
extern const std::array<Eu5MessageList, kEu5MessageListCount> kEu5MessageLists;

// Text numbers of the lists after the eleven of the original layout.
inline constexpr UINT kTextDesignDataInvalid = 21760;
inline constexpr UINT kTextHostDataFailed = 21761;
inline constexpr UINT kTextDefinitionInvalid = 21762;

class Eu5MessageLists {
public:
    Eu5MessageLists();

    // Adds member to the calculation's lists whose bit is set in flags.
    void AddStopped(SHORT flags, LONG member) { Add(MessageFill::kCalculation, flags, member, true); }
    void AddNotes(SHORT flags, LONG member, bool lateralBucklingChecked)
    {
        Add(MessageFill::kFinalResults, flags, member, lateralBucklingChecked);
    }

    LONG Count() const { return messages_.Count(); }
    // The index-th non-empty list (0-based); list 11 when none is.
    int Find(LONG index) const { return messages_.Find(index); }
    LONG Kind(int list) const { return kEu5MessageLists.at(static_cast<std::size_t>(list)).kind; }
    // The list's text formatted with its numbers; empty when texts give none.
    std::string Text(int list, const modulecore::TextSource& texts) const;
    const modulecore::ItemLists& Lists() const { return messages_.FlagLists(); }

private:
    void Add(MessageFill fill, SHORT flags, LONG member, bool lateralBucklingChecked);

    modulecore::CollectedMessages messages_;
};

}  // namespace timberfw
