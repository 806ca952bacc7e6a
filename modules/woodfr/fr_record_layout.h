// The stream layout of woodfr's results record and the fields its reset leaves alone.
#pragma once

#include "common/timberfw/ec5_record_layout.h"

namespace woodfr {

const timberfw::RecordLayout& FrRecordLayout();

}  // namespace woodfr
