// woodfr's catalogues for the framework: woodeu's results rows, report keys, short-results lines,
// detailed checks and their pages, with woodfr's parameter keys.
#pragma once

#include "common/timberfw/module_catalogues.h"

namespace woodfr {

const timberfw::ModuleCatalogues& FrCatalogues();

}  // namespace woodfr
