// Rolled H names written with the series letter last (HE300A, he260m, HE300BZ) rewritten with the
// letter after "HE" (HEA300, hem260, HEB300Z).
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_section.h"

namespace nenlib {

// Rewrites the name in place, within its first zero or its 48 characters; 0 when it rewrote it,
// else 1.
int16_t NormalizeSectionName(char name[kSectionNameLength]);

}  // namespace nenlib
