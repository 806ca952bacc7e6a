#include "common/modulecore/param_key_codes.h"

namespace modulecore {

LONG ParamCodeMap::Apply(LONG value) const
{
    for (const ParamCodeRow& row : rows)
        if (row.from == value) return row.to;
    return otherwise;
}

}  // namespace modulecore
