// woodpol's picture kinds as its UI identity names them: the bitmap ids of each kind with the
// coefficients of the definition's tables; a stored choice of 1000 or more shows the user's
// picture (kind 6).
#pragma once

#include "common/moduleui/picture_catalog.h"

namespace woodpol {

extern const moduleui::PictureCatalog kPnPictureCatalog;

}  // namespace woodpol
