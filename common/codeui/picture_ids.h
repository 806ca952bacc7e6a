// The bitmap ids of each picture kind: one pair (normal, selected) per choice, ended by the
// negated column count of the picture menu. An id of 0 stands for no picture.
#pragma once

#include "platform/com/types.h"

namespace codeui {

// Null for a kind without list.
const SHORT* PictureIdList(int kind);

}  // namespace codeui
