#include "modules/woodpol/calc/pn_message_lists.h"

namespace woodpol {
namespace {

using modulecore::MessageRule;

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

}  // namespace

std::span<const modulecore::MessageListKind> MessageListKinds()
{
    return kPnMessageLists;
}

LONG MessageFlags(LONG flags, SHORT laterBuck)
{
    const bool lateralNotChecked = laterBuck != 0 && (flags & kFlagNoLateralBuckling) != 0;
    return flags | (lateralNotChecked ? kMessageLateralNotChecked : 0);
}

}  // namespace woodpol
