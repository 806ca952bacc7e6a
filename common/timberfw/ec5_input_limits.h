// The range a physical value of a timber check may take: the one of every module.
#pragma once

#include "common/modulecore/physical_range.h"
#include "common/timbercommon/match_sign.h"

namespace timberfw {

using modulecore::IsDesignFactor;
using modulecore::IsPhysicalMagnitude;
using modulecore::IsPositiveQuantity;
using modulecore::kMaxPhysicalMagnitude;

}  // namespace timberfw
