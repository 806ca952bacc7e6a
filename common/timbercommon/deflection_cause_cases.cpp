/*
 * Keeps at most one load case per cause, in the slot indexed by the enum value, and turns a kept
 * case into text. Note and Merge fill only empty slots, so the order of their calls decides which
 * case stays. Names come later: Unnamed tells whether Name still has something to fill for a
 * combination, and CaseSubject prints the index until then.
 */
#include "common/timbercommon/deflection_cause_cases.h"

#include <algorithm>

#include "common/modulecore/safe_format.h"

namespace timbercommon {

void CauseCases::Note(CaseCause cause, LONG caseNumber, LONG combination)
{
    std::optional<CauseCase>& kept = cases_.at(static_cast<std::size_t>(cause));
    if (!kept) kept = CauseCase{caseNumber, combination, {}};
}

void CauseCases::Merge(const CauseCases& other)
{
    for (std::size_t i = 0; i < cases_.size(); ++i)
        if (!cases_[i] && other.cases_[i]) cases_[i] = other.cases_[i];
}

bool CauseCases::Unnamed(LONG combination) const
{
    return std::ranges::any_of(cases_, [combination](const std::optional<CauseCase>& c) {
        return c && c->combination == combination && c->combinationName.empty();
    });
}

void CauseCases::Name(LONG combination, const std::string& name)
{
    // Several causes can hold cases of one combination, so the loop does not stop at the first
    // match.
    for (std::optional<CauseCase>& c : cases_)
        if (c && c->combination == combination && c->combinationName.empty()) c->combinationName = name;
}

const CauseCase* CauseCases::Of(CaseCause cause) const
{
    const std::optional<CauseCase>& kept = cases_.at(static_cast<std::size_t>(cause));
    // Points into this object, so it must not outlive it.
    return kept ? &*kept : nullptr;
}

bool CauseCases::Empty() const
{
    return std::ranges::none_of(cases_, [](const std::optional<CauseCase>& c) { return c.has_value(); });
}

std::string CaseSubject(const CauseCase* cause, std::string_view caseOfCombination, std::string_view someCase)
{
    if (cause == nullptr) return std::string(someCase);
    const std::string combination =
        cause->combinationName.empty() ? std::to_string(cause->combination) : cause->combinationName;
    return modulecore::SafeFormat(caseOfCombination, {std::to_string(cause->caseNumber), combination});
}

}  // namespace timbercommon
