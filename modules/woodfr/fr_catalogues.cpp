#include "modules/woodfr/fr_catalogues.h"

#include "modules/woodeu/catalogue/eu5_catalogues.h"
#include "modules/woodfr/detail/fr_detail_checks.h"
#include "modules/woodfr/detail/fr_detail_report_keys.h"
#include "modules/woodfr/dialogs/fr_detail_pages.h"
#include "modules/woodfr/fr_param_keys.h"
#include "modules/woodfr/results/fr_main_report_keys.h"
#include "modules/woodfr/results/fr_deflection_lines.h"
#include "modules/woodfr/results/fr_result_rows.h"
#include "modules/woodfr/results/fr_short_results_lines.h"

namespace woodfr {
namespace {

timberfw::ModuleCatalogues MakeFrCatalogues()
{
    timberfw::ModuleCatalogues catalogues = woodeu::Eu5Catalogues();
    catalogues.paramKeys = &FrParamKeys();
    catalogues.resultRows = FrResultRowTables();
    catalogues.lastRowCode = kFrLastRowCode;
    catalogues.rowOfBaseCode = FrRowOfEuCode;
    // The main report's keys: woodeu's but where its rows and lines differ.
    catalogues.mainReport.condition = FrConditionKeysMain;
    catalogues.mainReport.value = FrFillReportKeys;
    // The short-results dialog over woodfr's lines and keys.
    catalogues.shortResultsLines = FrShortResultsLines;
    catalogues.deflectionLines = DeflectionLines;
    // The annex's own detailed checks and the keys of their report.
    catalogues.detailChecks = &MakeFrDetailChecks;
    catalogues.detailReport = FrDetailReportKeys();
    catalogues.detailPages = FrDetailPages();
    catalogues.detailRefusalTitled = true;
    return catalogues;
}

}  // namespace

const timberfw::ModuleCatalogues& FrCatalogues()
{
    static const timberfw::ModuleCatalogues catalogues = MakeFrCatalogues();
    return catalogues;
}

}  // namespace woodfr
