/*
 * Ties the bits of a point's flag word to the messages shown for them. MessageFlags has to run
 * first, since one list reads a bit that the record itself never holds; the tables are then handed
 * out as views of static arrays, valid for the whole run. They are joined by position alone, so an
 * entry added or moved in one needs the same change in the kinds.
 */
#include "modules/woodpol/calc/pn_message_lists.h"

#include <iterator>

#include "common/codefw/calc/buckling_left_out.h"

namespace woodpol {
namespace {

using modulecore::MessageRule;

// The three kAdd rows are the bits of kFlagsFireImpossible.
constexpr modulecore::MessageListKind kPnMessageLists[] = {
    {kFlagLateralIzAboveIy, 21344, MessageRule::kSet},
    {kFlagLateralShape56, 21345, MessageRule::kSet},
    {kFlagTaperNotGlulam, 21346, MessageRule::kSet},
    {kFlagFireShape56, 21347, MessageRule::kAdd},
    {kFlagFireSectionGone, 21418, MessageRule::kAdd},
    {kFlagFireCornerRadius, 21420, MessageRule::kAdd},
    {kFlagFireLongRounding, 21421, MessageRule::kSet},
    {kFlagFireGroup2, 21423, MessageRule::kSet},
    {kFlagTaperInFire, 21439, MessageRule::kSet},
    {kFlagBuiltUpNotShape45, 24576, MessageRule::kSet},
    {kMessageLateralNotChecked, 24638, MessageRule::kSet},
};

// The order must match kFlagMessageNoDurationClass (0) and kFlagMessageUnsupported (1).
constexpr UINT kPnFlagMessages[] = {kMessageNoDurationClass, kMessageUnsupportedSection};

constexpr LONG kNote = 1;
constexpr LONG kNotChecked = 2;
constexpr LONG kPnMessageKinds[] = {kNote, kNote, kNotChecked, kNotChecked, kNotChecked, kNotChecked, kNote,
                                    kNote, kNote, kNote,       kNote,       kNote,       kNote};
// The record's own bits and the message's stay clear of an axis left out of buckling.
static_assert(((kFlagUnsupportedShape | kFlagNoFlexuralBuckling | kFlagNoLateralBuckling | kFlagLateralIzAboveIy |
                kFlagLateralShape56 | kFlagTaperNotGlulam | kFlagsFireImpossible | kFlagFireLongRounding |
                kFlagFireGroup2 | kFlagTaperInFire | kFlagBuiltUpNotShape45 | kFlagNoDurationClass |
                kMessageLateralNotChecked) &
               codefw::kLeftOutFlagMask) == 0);
// Eleven lists and two flag messages need 13 kinds; this compares the count, not the order.
static_assert(std::size(kPnMessageKinds) == std::size(kPnMessageLists) + std::size(kPnFlagMessages));

}  // namespace

std::span<const modulecore::MessageListKind> MessageListKinds()
{
    return kPnMessageLists;
}

std::span<const UINT> FlagMessageTexts()
{
    return kPnFlagMessages;
}

std::span<const LONG> MessageKinds()
{
    return kPnMessageKinds;
}

LONG MessageFlags(LONG flags, SHORT laterBuck)
{
    // With laterBuck 1, flags 0x24 become 0x100024, which raises the shape 56 list as well as the
    // last one; with laterBuck 0 they come back unchanged.
    const bool lateralNotChecked = laterBuck != 0 && (flags & kFlagNoLateralBuckling) != 0;
    return flags | (lateralNotChecked ? kMessageLateralNotChecked : 0);
}

}  // namespace woodpol
