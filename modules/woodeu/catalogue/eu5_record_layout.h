// The stream layout of the Eurocode 5 results record; its record starts as the record's own.
#pragma once

#include "common/timberfw/ec5_record_layout.h"

namespace woodeu {

const timberfw::RecordLayout& Eu5RecordLayout();

}  // namespace woodeu
