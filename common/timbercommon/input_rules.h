// A validation written as rows taken in order: the first row whose condition the input does not
// meet refuses it with the row's code and the fields that condition reads, so a refusal always
// names the fields of the condition that made it.
#pragma once

#include <cstddef>
#include <vector>

namespace timbercommon {

// code 0: the input may be run. fields: the input's field names the refusing condition reads,
// with the member's values it compares them with ("notch.he, sectionDepth").
struct InputRefusal {
    int code = 0;
    const char* fields = "";
    constexpr bool Refused() const { return code != 0; }
};

// A condition the input must meet, written so that a value that is no number fails it; v holds
// what it is compared with besides the input.
template <class Part, class Against>
struct InputRule {
    int code;
    const char* fields;
    bool (*holds)(const Part& in, const Against& v);
};

template <class Part, class Against, std::size_t N>
InputRefusal FirstRefusal(const InputRule<Part, Against> (&rules)[N], const Part& in, const Against& v)
{
    for (const InputRule<Part, Against>& rule : rules)
        if (!rule.holds(in, v)) return {rule.code, rule.fields};
    return {};
}

template <class Part, class Against, std::size_t N>
void AppendRefusals(const InputRule<Part, Against> (&rules)[N], std::vector<InputRefusal>& out)
{
    for (const InputRule<Part, Against>& rule : rules) out.push_back({rule.code, rule.fields});
}

// Every refusal the tables of rows can give, in their order.
template <class... Tables>
std::vector<InputRefusal> RefusalsOf(const Tables&... tables)
{
    std::vector<InputRefusal> refusals;
    (AppendRefusals(tables, refusals), ...);
    return refusals;
}

}  // namespace timbercommon
