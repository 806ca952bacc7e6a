/*
 * Reduces a calculation's results state to a verdict, and a verdict to its text and number. The
 * state is first tested for having a usable result; only then is its result code looked up. Both
 * lookups go through small tables, with not checked as the outcome for whatever they do not list.
 */
#include "host/libs/fwc/dsnc/member_verdict.h"

#include <algorithm>
#include <iterator>

namespace host::dsnc {
namespace {

constexpr SHORT kCalculationRan = 0;

// What CalculMember answers: 1 passes, 0 fails, -1 reached the slenderness limit (and stopped
// there); -2 and -3 are members not checked, and so is every value not in the table.
struct VerdictOfResult {
    SHORT result;
    MemberVerdict verdict;
};
constexpr VerdictOfResult kVerdicts[] = {
    {1, MemberVerdict::Passes},
    {0, MemberVerdict::Fails},
    {-1, MemberVerdict::Fails},
};

struct VerdictWording {
    MemberVerdict verdict;
    const char* text;
    SHORT number;
};
// NotChecked must stay last: WordingOf falls back to the last row for a verdict it does not find.
constexpr VerdictWording kWordings[] = {
    {MemberVerdict::Passes, "YES", 1},
    {MemberVerdict::Fails, "NO", 0},
    {MemberVerdict::NotChecked, "not checkable", 0},
};

const VerdictWording& WordingOf(MemberVerdict verdict)
{
    const auto found = std::find_if(std::begin(kWordings), std::end(kWordings),
                                    [verdict](const VerdictWording& w) { return w.verdict == verdict; });
    return found != std::end(kWordings) ? *found : kWordings[std::size(kWordings) - 1];
}

}  // namespace

MemberVerdict VerdictOf(const CALC_ResultsState& state)
{
    // Tested before the result code, so a ResultCode of 1 on a rejected section does not count as
    // a pass.
    if (state.CalcStatus != kCalculationRan || state.Unsupported != 0 ||
        (state.Flags & CALC_ResultsState::kFlagUnsupportedShape) != 0)
        return MemberVerdict::NotChecked;
    const auto found = std::find_if(std::begin(kVerdicts), std::end(kVerdicts),
                                    [&state](const VerdictOfResult& v) { return v.result == state.ResultCode; });
    // A code of -1 is listed and fails; -2 or 7 is not listed and gives NotChecked.
    return found != std::end(kVerdicts) ? found->verdict : MemberVerdict::NotChecked;
}

// Text and number come from the same row, so they agree; only the text tells a failed member from
// an unchecked one, as both have number 0.
const char* VerdictText(MemberVerdict verdict) { return WordingOf(verdict).text; }
SHORT VerdictNumber(MemberVerdict verdict) { return WordingOf(verdict).number; }

}  // namespace host::dsnc
