// steeljp's picture kinds as its UI identity names them: the bitmap ids of each kind
// (modules/steeljp/tables/picture_kind.h), their coefficients (the module's picture coefficients)
// and the no-choice picture of kind 9 for a stored choice of 1000 or more.
#pragma once

#include "common/moduleui/picture_catalog.h"

namespace steeljp {

extern const moduleui::PictureCatalog kPictureCatalog;

}  // namespace steeljp
