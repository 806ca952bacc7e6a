// One choice of a picture kind; index -1 is no choice.
#pragma once

#include "platform/com/types.h"

namespace moduleui {

struct PictureRef {
    int kind = 0;
    SHORT index = -1;

    PictureRef() = default;
    PictureRef(int pictureKind, SHORT pictureIndex) : kind(pictureKind), index(pictureIndex) {}
};

}  // namespace moduleui
