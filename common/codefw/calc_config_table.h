// Where the framework-A modules' calculation configurations differ: the value double item 1
// starts with, and which fields of the record the module's own data in the host's stream fills.
#pragma once

#include <span>

#include "common/codefw/calc_config_record.h"
#include "common/modulecore/record_field.h"

namespace codefw {

struct CalcConfigTable {
    double value1 = 0.0;  // before the host's value is read
    // The module's own data, each channel in table order; a channel's further values are read and
    // dropped, a channel that holds fewer leaves the rest at their start values. None: no own data.
    std::span<const modulecore::RecordField<CalcConfigRecord>> ownData;
};

}  // namespace codefw
