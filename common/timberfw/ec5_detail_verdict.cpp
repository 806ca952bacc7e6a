#include "common/timberfw/ec5_detail_verdict.h"

#include <algorithm>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/ec5_detail_report_view.h"

namespace timberfw {
namespace {

constexpr const char* kMemberNotCheckableKey = "MemberNotCheckable";

// A position without a size is no opening: the checks take the shorter list.
LONG OpeningRows(const EC5_DetailInput& input)
{
    return static_cast<LONG>(std::min(input.Openings.Positions.size(), input.Openings.Sizes.size()));
}

// Whether the input of the last run switched part's check on.
bool SwitchedOn(const EC5_DetailInput& input, std::string_view part)
{
    if (part == kDetailPartCompression) return input.TransComp.Enabled;
    if (part == kDetailPartNotch) return input.Notch.Enabled;
    if (part == kDetailPartOpenings) return input.OpeningsOn();
    return false;
}

}  // namespace

EC5_DetailOutcome DetailOutcomeOf(const EC5_DetailChecks& checks, const char* part, LONG row)
{
    const EC5_DetailReason reason = checks.NotCheckableReason(part, row);
    if (reason != EC5_DetailReason::kNone) return {false, reason};
    const std::optional<double> ratio = checks.MadeRatio(part, row);
    if (!ratio) return {false, EC5_DetailReason::kNotMade};
    return {!(*ratio <= 1.0), EC5_DetailReason::kNone};
}

std::optional<std::string> DetailRatioCondition(const EC5_DetailChecks& checks, const char* part, LONG row)
{
    const EC5_DetailInput* input = checks.Input();
    if (!input || !SwitchedOn(*input, part)) return std::nullopt;
    const EC5_DetailOutcome outcome = DetailOutcomeOf(checks, part, row);
    return timbercommon::DetailVerdictAnswer(outcome.fails, outcome.reason != EC5_DetailReason::kNone);
}

std::optional<EC5_DetailVerdict> DetailChecksVerdict(const EC5_DetailChecks& checks)
{
    const EC5_DetailInput* input = checks.Input();
    if (!input || (!input->TransComp.Enabled && !input->OpeningsOn() && !input->Notch.Enabled)) return std::nullopt;
    bool fails = false;
    EC5_DetailVerdict first{nullptr};
    const auto notMade = [&first](EC5_DetailReason reason, const char* part, LONG row) {
        if (first.reason == EC5_DetailReason::kNone) first = {nullptr, reason, part, row};
    };
    const auto weigh = [&](const char* part, LONG row) {
        const EC5_DetailOutcome outcome = DetailOutcomeOf(checks, part, row);
        fails = fails || outcome.fails;
        if (outcome.reason != EC5_DetailReason::kNone) notMade(outcome.reason, part, row);
    };
    if (input->TransComp.Enabled) weigh(kDetailPartCompression, 0);
    if (input->OpeningsOn()) {
        const LONG rows = OpeningRows(*input);
        if (rows == 0) notMade(EC5_DetailReason::kNotMade, kDetailPartOpenings, 0);
        for (LONG row = 0; row < rows; ++row) weigh(kDetailPartOpenings, row);
    }
    if (input->Notch.Enabled) weigh(kDetailPartNotch, 0);
    const bool notCheckable = first.reason != EC5_DetailReason::kNone;
    if (fails) return EC5_DetailVerdict{timbercommon::DetailVerdictAnswer(true, notCheckable)};
    first.condition = timbercommon::DetailVerdictAnswer(false, notCheckable);
    return first;
}

std::string DetailNotCheckableLine(const DetailReportView& view, EC5_DetailReason reason, const char* part, LONG row)
{
    if (reason == EC5_DetailReason::kNone) return {};
    return modulecore::SafeFormat(view.Text(kTextMemberNotCheckable),
                                  {view.Checks().NotCheckableWords(reason, part, row)});
}

std::optional<std::string> DetailVerdictValueText(const DetailReportView& view, std::string_view key)
{
    if (key != kMemberNotCheckableKey) return std::nullopt;
    const std::optional<EC5_DetailVerdict> verdict = DetailChecksVerdict(view.Checks());
    if (!verdict || verdict->part == nullptr) return std::string();
    return DetailNotCheckableLine(view, verdict->reason, verdict->part, verdict->row);
}

}  // namespace timberfw
