/*
 * Runs a module's check on one point and turns its outcome into a driver status. CheckPoint
 * refuses unusable input first, then puts the host's factors into the held record, runs the check
 * and discards its status if a host read failed on the way. CollectMessages belongs after
 * Calculate and before the next point, because it files the check's current flags and reason under
 * the current item number.
 */
#include "common/codefw/mcal_norm.h"

#include <algorithm>
#include <cmath>

#include "common/codefw/calc/buckling_axes.h"
#include "common/codefw/not_checkable.h"

namespace codefw {

namespace {
// Check results -1, 0 and 1 become driver statuses 1, 2 and 3; anything else is 0.
SHORT DriverStatus(int checkResult)
{
    switch (checkResult) {
    case -1: return 1;
    case 0: return 2;
    case 1: return 3;
    default: return 0;
    }
}

}  // namespace

MCAL_Norm::MCAL_Norm(CreateCodeCheckFn createCheck, CreateDefinitionRecordFn createRecord,
                     const MessageListTable& messages, const HostValueTables& hostValues,
                     const CalcConfigTable& calcConfig)
    : INT_ForCalculate(hostValues, createRecord, calcConfig), messages_(messages.lists, messages.walk)
{
    if (createCheck) check_ = createCheck(*this);
}

// The checks go before the host data they read.
MCAL_Norm::~MCAL_Norm()
{
    check_.reset();
}

SHORT MCAL_Norm::Calculate(bool definitionRead)
{
    if (!check_) return 0;
    // An exception from the check or from the steps before it ends here as 0, the same status as
    // not checkable.
    try {
        return DriverStatus(CheckPoint(definitionRead));
    } catch (...) {
        return 0;
    }
}

int MCAL_Norm::CheckPoint(bool definitionRead)
{
    Clear();
    if (!definitionRead) return check_->MarkNotCheckable(kReasonUnreadDefinition);
    if (!adjoiningUsable_) return check_->MarkNotCheckable(kReasonAdjoiningMembers);
    // Has to come before CheckMember, so that the record already carries the host's factors when
    // the check runs.
    if (const LONG refused = TakeHostFactors(); refused != kReasonNone) return check_->MarkNotCheckable(refused);
    const int status = check_->CheckMember();
    // Whatever the checks made of them, values that stand in for a failed read decide nothing.
    if (GetError()) return check_->MarkNotCheckable(FailedReadReason());
    return status;
}

LONG MCAL_Norm::TakeHostFactors()
{
    // Without a factor table or case data the record's own factors stand and the point stays
    // checkable.
    if (!hostFactors_ || !GetCaseData()) return kReasonNone;
    const RecordParts& parts = DefinitionParts();
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const SHORT* type = parts.lengthTypes[axis];
        double* factor = parts.lengthFactors[axis];
        // An axis is left alone when the record lacks its type or factor, or when its type is not
        // among those that take a host factor.
        if (!type || !factor || std::ranges::find(hostFactors_->types, *type) == hostFactors_->types.end()) continue;
        const double host = GetCaseRealNumber(hostFactors_->caseReals[axis]);
        // Asked before the range test: a failed read also gives 0.0 and would otherwise be
        // reported as a fault of the adjoining members.
        if (GetError()) return ReasonOfAccessError(GetErrorKind(), false);
        // A factor the host did not compute never switches the axis's buckling off.
        if (!std::isfinite(host) || host <= kFactorZero) return kReasonAdjoiningMembers;
        *factor = host;
    }
    return kReasonNone;
}

void MCAL_Norm::SelectPoint(LONG first, LONG second, LONG third, LONG fourth)
{
    if (check_) check_->SelectPoint(first, second, third, fourth);
}

double MCAL_Norm::GetRatio() const
{
    return check_ ? check_->GoverningRatio() : 0.0;
}

void MCAL_Norm::CollectMessages(bool ownMessages)
{
    if (!check_) return;
    const LONG item = GetPointInt9();
    if (ownMessages) {
        check_->RecordOwnMessages(item);
        return;
    }
    // Flags and reason go under the same item number, so one point can stand in several lists.
    messages_.AddFlagged(check_->MessageFlags(), item);
    messages_.AddReason(check_->NotCheckableText(), item);
}

const modulecore::CollectedMessages& MCAL_Norm::MessagesOf(bool ownMessages) const
{
    // Falls back to the driver's messages when the check keeps none of its own or there is no
    // check.
    const modulecore::CollectedMessages* own = ownMessages && check_ ? check_->OwnMessages() : nullptr;
    return own ? *own : messages_;
}

}  // namespace codefw
