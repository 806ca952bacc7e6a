#include "modules/woodfr/fr_catalogues.h"

#include <string>
#include <vector>

#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "modules/woodeu/catalogue/eu5_catalogues.h"
#include "modules/woodfr/detail/fr_detail_checks.h"
#include "modules/woodfr/detail/fr_detail_report_keys.h"
#include "modules/woodfr/fr_param_keys.h"
#include "modules/woodfr/results/fr_main_report_keys.h"

namespace woodfr {
namespace {

using timberfw::ResultRow;

// The annex's library gives 24579 and 24580 to the messages of its detailed checks; the material
// factor's description is its text 24615.
constexpr UINT kFrTextMaterialFactor = 24615;
constexpr SHORT kMaterialFactorRow = 1;

std::span<const ResultRow> FrMaterialRows()
{
    static const std::vector<ResultRow> rows = [] {
        const auto eu = timberfw::MaterialRows();
        std::vector<ResultRow> own(eu.begin(), eu.end());
        for (ResultRow& row : own)
            if (row.code == kMaterialFactorRow) row.description = timberfw::Text(kFrTextMaterialFactor);
        return own;
    }();
    return rows;
}

constexpr std::span<const ResultRow> (*kFrRowTables[])() = {
    FrMaterialRows,            timberfw::FireRows,      timberfw::StressRows,
    timberfw::CoefficientRows, timberfw::StabilityRows, timberfw::DeflectionRows,
};

timberfw::ModuleCatalogues MakeFrCatalogues()
{
    timberfw::ModuleCatalogues catalogues = woodeu::Eu5Catalogues();
    catalogues.paramKeys = &FrParamKeys();
    catalogues.resultRows = kFrRowTables;
    // The main report's keys: woodeu's but where its rows and lines differ.
    catalogues.mainReport.condition = FrConditionKeysMain;
    catalogues.mainReport.value = FrFillReportKeys;
    // The annex's own detailed checks and the keys of their report.
    catalogues.detailChecks = &MakeFrDetailChecks;
    catalogues.detailReport = FrDetailReportKeys();
    return catalogues;
}

}  // namespace

const timberfw::ModuleCatalogues& FrCatalogues()
{
    static const timberfw::ModuleCatalogues catalogues = MakeFrCatalogues();
    return catalogues;
}

}  // namespace woodfr
