#include "modules/steelnl/checklib/check_driver.h"

namespace nenlib {

// No member check is built yet: the driver adds no line, and a member without checks must not
// read as passed.
bool CheckDriver(const NLIB_Context* /*context*/, NLIB_Model* /*model*/) { return false; }

}  // namespace nenlib
