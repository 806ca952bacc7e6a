// A test that runs codecheck over many members, slips or cases: the release build runs them all;
// a sanitizer build (CODECHECK_SWEEP_ONE_OF_EACH) keeps the first case of each kind, so that every
// path the sweep takes is still run under the sanitizers, once.
#pragma once

#include <iterator>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace codecheck_test {

#ifdef CODECHECK_SWEEP_ONE_OF_EACH
inline constexpr bool kWholeSweeps = false;
#else
inline constexpr bool kWholeSweeps = true;
#endif

// The cases of a sweep (any range: an array, a vector) it runs: all of them, or the first of each
// kind kindOf gives.
template <class Cases, class KindOf>
auto Swept(const Cases& cases, KindOf kindOf)
{
    using Case = std::remove_cvref_t<decltype(*std::begin(cases))>;
    std::vector<Case> kept;
    std::set<std::string> kinds;
    for (const Case& c : cases)
        if (kWholeSweeps || kinds.insert(std::string(kindOf(c))).second) kept.push_back(c);
    return kept;
}

// The cases of a sweep whose cases are all of one kind: all, or the first.
template <class Cases>
auto Swept(const Cases& cases)
{
    return Swept(cases, [](const auto&) { return std::string(); });
}

// "woodeu, no load cases" as its kind: the part after the module's name.
inline std::string AfterModule(const char* name)
{
    const std::string text(name);
    const auto comma = text.find(", ");
    return comma == std::string::npos ? text : text.substr(comma + 2);
}

}  // namespace codecheck_test
