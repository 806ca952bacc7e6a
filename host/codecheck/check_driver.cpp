/*
 * Gives an installed code its driver, a new ComCheckDriver that the caller owns.
 */
#include "host/codecheck/check_driver.h"

#include "host/codecheck/com_check_driver.h"

namespace codecheck {

std::unique_ptr<CheckDriver> DriverFor(const InstalledCode& code) { return std::make_unique<ComCheckDriver>(code); }

}  // namespace codecheck
