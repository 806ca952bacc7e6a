/*
 * Converts one long by a range check, a search of the rows in order, then the fallback.
 */
#include "common/modulecore/param_key_codes.h"

namespace modulecore {

std::optional<LONG> ParamCodeMap::Apply(LONG value) const
{
    if (!domain.Holds(value)) return std::nullopt;
    for (const ParamCodeRow& row : rows)
        if (row.from == value) return row.to;
    return otherwise;
}

}  // namespace modulecore
