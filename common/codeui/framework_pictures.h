// Framework A's picture kinds as a module names them in its UI identity: the bitmap ids of
// each kind (common/codefw/picture_kind.h), their coefficients (common/codefw/
// picture_coefficients.h) and the no-choice picture of kind 9 for a stored choice of 1000 or
// more.
#pragma once

#include "common/moduleui/picture_catalog.h"

namespace codeui {

extern const moduleui::PictureCatalog kFrameworkPictures;

}  // namespace codeui
