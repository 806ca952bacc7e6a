// The creep factor kdef of the final deflections: the table shared with the other timber code.
#pragma once

#include "common/timbercommon/kdef_table.h"

namespace timberfw {

using timbercommon::KdefOf;
using timbercommon::KdefTable;
using timbercommon::kKdefDurationClasses;
using timbercommon::kKdefServiceClasses;

}  // namespace timberfw
