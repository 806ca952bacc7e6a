// The Eurocode 5 module's catalogues for framework B: its results rows, report keys, short-results
// lines and parameter keys. Every build of the module (woodeu, woodfi) names them.
#pragma once

#include "common/timberfw/module_catalogues.h"

namespace woodeu {

const timberfw::ModuleCatalogues& Eu5Catalogues();

}  // namespace woodeu
