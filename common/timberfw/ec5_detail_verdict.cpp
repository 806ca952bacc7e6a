#include "common/timberfw/ec5_detail_verdict.h"

#include <algorithm>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/ec5_detail_report_view.h"

namespace timberfw {
namespace {

constexpr const char* kMemberNotCheckableKey = "MemberNotCheckable";

// One switched-on check of the last run, as the verdict weighs it.
struct CheckOutcome {
    bool fails = false;
    EC5_DetailReason reason = EC5_DetailReason::kNone;
};

// A check without a reason whose run left it no ratio (an opening beyond the results) was not made.
CheckOutcome OutcomeOf(const EC5_DetailChecks& checks, const char* part, LONG row)
{
    const EC5_DetailReason reason = checks.NotCheckableReason(part, row);
    if (reason != EC5_DetailReason::kNone) return {false, reason};
    const std::optional<double> ratio = checks.MadeRatio(part, row);
    if (!ratio) return {false, EC5_DetailReason::kNotMade};
    return {!(*ratio <= 1.0), EC5_DetailReason::kNone};
}

}  // namespace

const char* DetailCheckCondition(EC5_DetailReason reason, double ratio)
{
    const bool made = reason == EC5_DetailReason::kNone;
    return timbercommon::DetailVerdictAnswer(made && !(ratio <= 1.0), !made);
}

std::optional<EC5_DetailVerdict> DetailChecksVerdict(const EC5_DetailChecks& checks)
{
    const EC5_DetailInput* input = checks.Input();
    if (!input || (!input->TransComp.Enabled && !input->OpeningsOn() && !input->Notch.Enabled)) return std::nullopt;
    bool fails = false;
    EC5_DetailReason reason = EC5_DetailReason::kNone;
    const auto weigh = [&](const char* part, LONG row) {
        const CheckOutcome outcome = OutcomeOf(checks, part, row);
        fails = fails || outcome.fails;
        if (reason == EC5_DetailReason::kNone) reason = outcome.reason;
    };
    if (input->TransComp.Enabled) weigh(kDetailPartCompression, 0);
    if (input->OpeningsOn()) {
        // A position without a size is no opening: the checks take the shorter list.
        const LONG rows = static_cast<LONG>(std::min(input->Openings.Positions.size(), input->Openings.Sizes.size()));
        if (rows == 0) reason = EC5_DetailReason::kNotMade;
        for (LONG row = 0; row < rows; ++row) weigh(kDetailPartOpenings, row);
    }
    if (input->Notch.Enabled) weigh(kDetailPartNotch, 0);
    const char* condition = timbercommon::DetailVerdictAnswer(fails, reason != EC5_DetailReason::kNone);
    return EC5_DetailVerdict{condition, fails ? EC5_DetailReason::kNone : reason};
}

std::string DetailNotCheckableLine(const DetailReportView& view, EC5_DetailReason reason)
{
    if (reason == EC5_DetailReason::kNone) return {};
    return modulecore::SafeFormat(view.Text(kTextMemberNotCheckable), {view.Text(DetailReasonText(reason))});
}

std::optional<std::string> DetailVerdictValueText(const DetailReportView& view, std::string_view key)
{
    if (key != kMemberNotCheckableKey) return std::nullopt;
    const std::optional<EC5_DetailVerdict> verdict = DetailChecksVerdict(view.Checks());
    return verdict ? DetailNotCheckableLine(view, verdict->reason) : std::string();
}

}  // namespace timberfw
