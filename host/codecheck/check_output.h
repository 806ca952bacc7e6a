// What `codecheck check` prints: plain text for a person, or JSON for tools.
#pragma once

#include <iosfwd>

#include "host/codecheck/check_run.h"

namespace codecheck {

void PrintCheckText(const CheckRun& run, std::ostream& out);
void PrintCheckJson(const CheckRun& run, std::ostream& out);

}  // namespace codecheck
