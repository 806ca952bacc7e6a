/*
 * Turns the member-pointer rows of kPnOwnLimits into a compile-time table of plain functions,
 * through which the framework reaches each switch and divisor without naming MembDefRecord.
 */
#include "modules/woodpol/definition/pn_own_limits.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "common/codefw/module_record.h"

namespace woodpol {
namespace {

template <std::size_t I>
LONG* OnOf(codefw::DefinitionRecord& record)
{
    // Points into the caller's record, so it must not outlive it.
    return &(codefw::RecordAs<MembDefRecord>(record).*kPnOwnLimits[I].on);
}

template <std::size_t I>
double* LimitOf(codefw::DefinitionRecord& record)
{
    return &(codefw::RecordAs<MembDefRecord>(record).*kPnOwnLimits[I].limit);
}

// One entry per row, in row order: a row added to kPnOwnLimits needs no change here.
template <std::size_t... I>
constexpr auto OwnLimitsOf(std::index_sequence<I...>)
{
    return std::array<codefw::OwnDeflectionLimit, sizeof...(I)>{{{kPnOwnLimits[I].name, &OnOf<I>, &LimitOf<I>}...}};
}

constexpr auto kOwnLimits = OwnLimitsOf(std::make_index_sequence<std::size(kPnOwnLimits)>());

}  // namespace

std::span<const codefw::OwnDeflectionLimit> PnOwnDeflectionLimits() { return kOwnLimits; }

}  // namespace woodpol
