// The calc tests stand in for steelru: the module's host tables, message lists and
// configuration, with a check made up for the tests in place of the SNiP checks.
#pragma once

#include <memory>

#include "common/codefw/check_accessors.h"
#include "common/codefw/code_check.h"

namespace steelru::testing {

// The made-up check: its result is case integer 2 and its message flags case integer 1, so that a
// test sets what the calculation object receives through the reference host's case values.
std::unique_ptr<codefw::CodeCheck> CreateCaseDrivenCheck(codefw::CheckAccessors& accessors);

}  // namespace steelru::testing
