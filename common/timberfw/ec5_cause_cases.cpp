#include "common/timberfw/ec5_cause_cases.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

#include "common/timberfw/ec5_deflection_states.h"

namespace timberfw {
namespace {

// The causes that lie in one case, by their place in the kept cases.
constexpr unsigned kCaseCauses[] = {kCauseNature, kCauseDurationClass, kCauseCombinationFactors};

// Each case opens with the entry mark, its fields apart by the field mark: the cause, the case's
// number, the combination's index and its name. No case text of a host holds them: a name that
// does loses them.
constexpr char kEntry = '\x1f';
constexpr char kField = '\x1e';

std::optional<std::size_t> PlaceOf(unsigned cause)
{
    const auto* found = std::find(std::begin(kCaseCauses), std::end(kCaseCauses), cause);
    if (found == std::end(kCaseCauses)) return std::nullopt;
    return static_cast<std::size_t>(found - std::begin(kCaseCauses));
}

std::string Plain(std::string name)
{
    std::replace_if(name.begin(), name.end(), [](char c) { return c == kEntry || c == kField; }, ' ');
    return name;
}

template <class T>
std::optional<T> NumberOf(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char mark)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(mark, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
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
        if (c && c->combination == combination && c->combinationName.empty()) c->combinationName = Plain(name);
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

std::string EC5_CauseCases::RecordText() const
{
    std::string text;
    for (std::size_t i = 0; i < cases_.size(); ++i) {
        if (!cases_[i]) continue;
        const EC5_CauseCase& c = *cases_[i];
        text += kEntry + std::to_string(kCaseCauses[i]) + kField + std::to_string(c.caseNumber) + kField +
                std::to_string(c.combination) + kField + Plain(c.combinationName);
    }
    return text;
}

EC5_CauseCases EC5_CauseCases::FromRecordText(std::string_view text)
{
    EC5_CauseCases read;
    if (text.empty() || text.front() != kEntry) return read;
    const std::vector<std::string_view> entries = Split(text.substr(1), kEntry);
    for (std::string_view entry : entries) {
        const std::vector<std::string_view> fields = Split(entry, kField);
        if (fields.size() != 4) return {};
        const std::optional<unsigned> cause = NumberOf<unsigned>(fields[0]);
        const std::optional<LONG> number = NumberOf<LONG>(fields[1]);
        const std::optional<LONG> combination = NumberOf<LONG>(fields[2]);
        const std::optional<std::size_t> place = cause ? PlaceOf(*cause) : std::nullopt;
        if (!place || !number || !combination) return {};
        read.cases_[*place] = EC5_CauseCase{*number, *combination, std::string(fields[3])};
    }
    return read;
}

}  // namespace timberfw
