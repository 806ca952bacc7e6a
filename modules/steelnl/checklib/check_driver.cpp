#include "modules/steelnl/checklib/check_driver.h"

namespace nenlib {

// No member check is built yet: the driver adds no line.
void CheckDriver(const NLIB_Context* /*context*/, NLIB_Model* /*model*/) {}

}  // namespace nenlib
