// The section values of a point as the host gives them through the check accessors.
#pragma once

#include "common/codefw/check_accessors.h"
#include "common/steelsect/section_data.h"

namespace steelsect {

// Every value of SectionData, read with the flag (0 the first host query kind, 1 the second).
SectionData ReadSectionData(codefw::CheckAccessors& in, int flag);

}  // namespace steelsect
