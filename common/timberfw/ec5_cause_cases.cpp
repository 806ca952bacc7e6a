#include "common/timberfw/ec5_cause_cases.h"

#include <algorithm>
#include <iterator>

#include "common/timberfw/ec5_deflection_states.h"

namespace timberfw {
namespace {

// The causes that lie in one case, by their place in the kept cases.
constexpr unsigned kCaseCauses[] = {kCauseNature, kCauseDurationClass, kCauseCombinationFactors};

std::optional<std::size_t> PlaceOf(unsigned cause)
{
    const auto* found = std::find(std::begin(kCaseCauses), std::end(kCaseCauses), cause);
    if (found == std::end(kCaseCauses)) return std::nullopt;
    return static_cast<std::size_t>(found - std::begin(kCaseCauses));
}

}  // namespace

void EC5_CauseCases::Note(unsigned cause, LONG caseNumber, LONG combination)
{
    const std::optional<std::size_t> place = PlaceOf(cause);
    if (place && !cases_[*place]) cases_[*place] = EC5_CauseCase{caseNumber, combination, {}};
}

void EC5_CauseCases::Merge(const EC5_CauseCases& other)
{
    for (std::size_t i = 0; i < cases_.size(); ++i)
        if (!cases_[i] && other.cases_[i]) cases_[i] = other.cases_[i];
}

bool EC5_CauseCases::Unnamed(LONG combination) const
{
    return std::ranges::any_of(cases_, [combination](const std::optional<EC5_CauseCase>& c) {
        return c && c->combination == combination && c->combinationName.empty();
    });
}

void EC5_CauseCases::Name(LONG combination, const std::string& name)
{
    for (std::optional<EC5_CauseCase>& c : cases_)
        if (c && c->combination == combination && c->combinationName.empty()) c->combinationName = name;
}

const EC5_CauseCase* EC5_CauseCases::Of(unsigned cause) const
{
    const std::optional<std::size_t> place = PlaceOf(cause);
    return place && cases_[*place] ? &*cases_[*place] : nullptr;
}

bool EC5_CauseCases::Empty() const
{
    return std::ranges::none_of(cases_, [](const std::optional<EC5_CauseCase>& c) { return c.has_value(); });
}

}  // namespace timberfw
