#include "modules/woodfr/fr_catalogues.h"

#include "modules/woodeu/catalogue/eu5_catalogues.h"
#include "modules/woodfr/fr_param_keys.h"

namespace woodfr {
namespace {

timberfw::ModuleCatalogues MakeFrCatalogues()
{
    timberfw::ModuleCatalogues catalogues = woodeu::Eu5Catalogues();
    catalogues.paramKeys = &FrParamKeys();
    // The seam of woodfr's own detailed checks (library woodfr_detail): detailChecks and
    // detailReport become woodfr's (MakeFrDetailChecks, FrDetailReportKeys()) in place of
    // woodeu's, and the detailed-report template in woodfr_definition.cpp "woodfr_dr.rtf".
    return catalogues;
}

}  // namespace

const timberfw::ModuleCatalogues& FrCatalogues()
{
    static const timberfw::ModuleCatalogues catalogues = MakeFrCatalogues();
    return catalogues;
}

}  // namespace woodfr
