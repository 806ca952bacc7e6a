// woodfr's catalogues for the framework: woodeu's where woodfr names none of its own (parameter
// keys, results rows and lines, report keys, detailed checks and their pages).
#pragma once

#include "common/timberfw/module_catalogues.h"

namespace woodfr {

const timberfw::ModuleCatalogues& FrCatalogues();

}  // namespace woodfr
