// The parameter keys by which a host reads and sets single values of a member definition.
// One table serves every module of the family; each module supports a subset of it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/com/types.h"

namespace modulecore {

struct ParamKey {
    LONG id;
    const char* name;
};

// 228 key rows and the end row {-1, ""}. Id 191 ("LEffectZ") is listed twice, as it always was.
inline constexpr std::size_t kParamKeyRows = 228;
extern const std::array<ParamKey, kParamKeyRows + 1> ParamKeyTable;

// True for a row that ends a table: a negative id or an empty name.
bool IsParamKeyEnd(const ParamKey& row);

// The id of the first row named exactly `name` (case-sensitive), searching up to the end row.
std::optional<LONG> FindParamKeyIn(std::span<const ParamKey> rows, std::string_view name);
std::optional<LONG> FindParamKey(std::string_view name);

}  // namespace modulecore
