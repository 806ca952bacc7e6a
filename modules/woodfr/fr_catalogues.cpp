#include "modules/woodfr/fr_catalogues.h"

#include "modules/woodeu/catalogue/eu5_catalogues.h"
#include "modules/woodfr/fr_param_keys.h"

namespace woodfr {
namespace {

timberfw::ModuleCatalogues MakeFrCatalogues()
{
    timberfw::ModuleCatalogues catalogues = woodeu::Eu5Catalogues();
    catalogues.paramKeys = &FrParamKeys();
    // woodfr's own detailed checks (detailChecks, detailPages) take woodeu's place here.
    return catalogues;
}

}  // namespace

const timberfw::ModuleCatalogues& FrCatalogues()
{
    static const timberfw::ModuleCatalogues catalogues = MakeFrCatalogues();
    return catalogues;
}

}  // namespace woodfr
