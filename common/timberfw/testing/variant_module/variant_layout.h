// The test variant's results-record layout: the check's status and governing values, the six
// fields woodeu does not stream, and one text, in orders of its own, with starts of its own.
#pragma once

#include "common/timberfw/ec5_record_layout.h"

namespace timberfw_variant {

// The doubles its writer puts in the stream, in order.
inline constexpr std::size_t kVariantDoubles = 9;

const timberfw::RecordLayout& VariantRecordLayout();

}  // namespace timberfw_variant
