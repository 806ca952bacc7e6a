#include "modules/steelnl/run_check_library.h"

// The check library is not built yet: no section is supported, and no line is added.
SHORT RunCheckLibrary(NEN_Calc&) { return -3; }
