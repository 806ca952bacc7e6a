/*
 * Runs the member check and the deflection search and turns the driver's answer into a framework
 * check status. Construction binds data_ to the host's accessors, or to a spare object when they
 * are of another type, and the status, the reason text and the written record all come from the
 * result held there. A deflection ratio can be had only between SearchDeflections and the next
 * ClearDeflectionResults.
 */
#include "modules/woodpol/host/pn_check.h"

#include "modules/woodpol/calc/pn_check_member.h"
#include "modules/woodpol/calc/pn_result_stream.h"
#include "modules/woodpol/host/pn_host_tables.h"

namespace woodpol {
namespace {

// The driver's answers as the framework's check statuses.
int StatusOfAnswer(SHORT answer)
{
    switch (answer) {
    case kAnswerLimitSlenderness: return kStatusLimitFailed;
    case kAnswerFails: return kStatusFailed;
    case kAnswerPasses: return kStatusPassed;
    default: return kStatusNotCheckable;
    }
}

}  // namespace

// HostDataOf may fill spare_ while data_ is being initialised, so the class must declare spare_
// before data_.
PnCheck::PnCheck(codefw::CheckAccessors& accessors) : data_(HostDataOf(accessors)) {}

codefw::INT_ForCalculate& PnCheck::HostDataOf(codefw::CheckAccessors& accessors)
{
    if (auto* bound = dynamic_cast<codefw::INT_ForCalculate*>(&accessors)) return *bound;
    spare_ = std::make_unique<codefw::INT_ForCalculate>(kHostValues, nullptr);
    return *spare_;
}

int PnCheck::CheckMember()
{
    if (spare_) return MarkNotCheckable(codefw::kReasonUnreadDefinition);
    return StatusOfAnswer(driver_.Calculate());
}

LONG PnCheck::NotCheckableText() const
{
    const CODE_Result& r = data_.GetResult();
    return r.Status == kStatusNotCheckable ? r.NotCheckableReason() : codefw::kReasonNone;
}

int PnCheck::MarkNotCheckable(LONG reason)
{
    return woodpol::MarkNotCheckable(data_.GetResult(), reason);
}

int PnCheck::WriteResults(HostDataStream* stream) const
{
    return WriteResultsRecord(data_.GetResult(), stream);
}

void PnCheck::ClearDeflectionResults()
{
    driver_.ClearDeflections();
    searched_ = false;
}

// The cases are borrowed for the call: bound for the search only.
int PnCheck::SearchDeflections(HostLoadCases& cases)
{
    // On spare data no search runs and searched_ is not set, so SearchedDeflectionRatio gives no
    // value.
    if (spare_) return 0;
    data_.SetCaseData2(&cases);
    const int result = driver_.SearchDeflections();
    data_.SetCaseData2(nullptr);
    searched_ = true;
    return result;
}

std::optional<double> PnCheck::SearchedDeflectionRatio()
{
    // Without the member's definition there are no limits to check against.
    if (!searched_ || driver_.DeflectionsWithoutRatio() || !accessors_.GetDefinition()) return std::nullopt;
    return driver_.MaxDeflectionRatio();
}

std::unique_ptr<codefw::CodeCheck> CreatePnCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<PnCheck>(accessors);
}

}  // namespace woodpol
