#include "modules/woodpol/calc/pn_driver.h"

#include "modules/woodpol/calc/pn_check_member.h"
#include "modules/woodpol/calc/pn_message_lists.h"

namespace woodpol {
SHORT AnswerOf(int status)
{
    switch (status) {
    case kStatusLimitFailed: return kAnswerLimitSlenderness;
    case kStatusFailed: return kAnswerFails;
    case kStatusPassed: return kAnswerPasses;
    default: return kAnswerNotChecked;
    }
}

int NotCheckedOnFireFlags(int status, CODE_Result& r)
{
    if ((r.Flags & kFlagsFireImpossible) == 0) return status;
    r.Status = kStatusNotCheckable;
    return kStatusNotCheckable;
}

// The host's index finds the index-th message present; one outside them finds none.
MCAL_Norm::MCAL_Norm(PnAccessors& accessors)
    : in_(accessors), messages_(MessageListKinds(), {.compareAfterEmptyLists = false, .fallback = modulecore::kNoMessageList},
                                FlagMessageTexts())
{
}

SHORT MCAL_Norm::Calculate()
{
    in_.ForgetFailedReads();
    int status = CheckMember(in_);
    CODE_Result& r = in_.GetResult();
    // Stand-in values of a failed host call never make a check.
    if (const LONG failed = in_.FailedReadReason(); failed != 0) status = MarkNotCheckable(r, failed);
    if ((r.Flags & kFlagUnsupportedShape) != 0) messages_.RaiseFlag(kFlagMessageUnsupported);
    // Without a search since the block was cleared, its checks were not made: the host gave no
    // load cases to search (slot 22), or has not yet.
    CODE_ResultText* text = in_.GetResultText();
    if (text != nullptr && !searched_) text->DeflectionStates = kPnDeflectionsNotSearched;
    return AnswerOf(NotCheckedOnFireFlags(status, r));
}

double MCAL_Norm::GetRatio()
{
    return in_.GetResult().Ratio;
}

void MCAL_Norm::SelectPoint(LONG first, LONG second, LONG third, LONG fourth)
{
    if (CODE_ResultText* text = in_.GetResultText()) text->Selection = {first, second, third, fourth};
}

void MCAL_Norm::RecordMessages(LONG memberNumber)
{
    CODE_Result& r = in_.GetResult();
    r.MessagesRecorded = 1;
    if ((r.Flags & kFlagNoDurationClass) != 0) messages_.RaiseFlag(kFlagMessageNoDurationClass);
    const MembDefRecord* def = in_.GetDefinition();
    messages_.AddFlagged(MessageFlags(r.Flags, def != nullptr ? def->LaterBuck : SHORT{0}), memberNumber);
    if (r.Status == kStatusNotCheckable) messages_.AddReason(r.NotCheckableReason(), memberNumber);
}

}  // namespace woodpol
