// A test that runs codecheck over many members, slips or cases: the release build runs them all;
// a sanitizer build (CODECHECK_SWEEP_ONE_OF_EACH) keeps the first case of each kind, so that every
// path the sweep takes is still run under the sanitizers, once.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace codecheck_test {

#ifdef CODECHECK_SWEEP_ONE_OF_EACH
inline constexpr bool kWholeSweeps = false;
#else
inline constexpr bool kWholeSweeps = true;
#endif

// The cases of a sweep (any range: an array, a vector) it runs: all of them, or each case that is
// the first of its kind by any of kindOfs (a module, and the route it takes), so that every kind
// of each is run once at least.
template <class Cases, class... KindOfs>
    requires(sizeof...(KindOfs) > 0)
auto Swept(const Cases& cases, KindOfs... kindOfs)
{
    using Case = std::remove_cvref_t<decltype(*std::begin(cases))>;
    std::vector<Case> kept;
    std::array<std::set<std::string>, sizeof...(KindOfs)> kinds;
    for (const Case& c : cases) {
        std::size_t by = 0;
        bool first = false;
        // Each kind is noted, whether or not an earlier one was new.
        ((first = kinds[by++].insert(std::string(kindOfs(c))).second || first), ...);
        if (kWholeSweeps || first) kept.push_back(c);
    }
    return kept;
}

// The cases of a sweep whose cases are all of one kind: all, or the first.
template <class Cases>
auto Swept(const Cases& cases)
{
    return Swept(cases, [](const auto&) { return std::string(); });
}

// Each a of as with each b of bs, in turns: turn t pairs the i-th a with the (i + t)-th b, counted
// round bs, so that all the pairs are made once. Swept by the kinds of both, the first turn keeps
// every a, and meets every b where there are as many as or more.
template <class As, class Bs>
auto InTurns(const As& as, const Bs& bs)
{
    using A = std::remove_cvref_t<decltype(*std::begin(as))>;
    using B = std::remove_cvref_t<decltype(*std::begin(bs))>;
    const std::vector<B> round(std::begin(bs), std::end(bs));
    std::vector<std::pair<A, B>> pairs;
    for (std::size_t turn = 0; turn < round.size(); ++turn) {
        std::size_t i = turn;
        for (const A& a : as) pairs.emplace_back(a, round[i++ % round.size()]);
    }
    return pairs;
}

// A module by its name, file or code name as the kind of its checks: woodfi is woodeu built under
// another identity (modules/woodfi), one kind with it.
inline std::string ChecksOf(std::string module)
{
    if (module == "EC5 - Finnish NAD") return "EC5";
    if (module.starts_with("woodfi")) module.replace(0, 6, "woodeu");
    return module;
}

// "woodeu, no load cases" as its kind: the part after the module's name.
inline std::string AfterModule(const char* name)
{
    const std::string text(name);
    const auto comma = text.find(", ");
    return comma == std::string::npos ? text : text.substr(comma + 2);
}

}  // namespace codecheck_test
