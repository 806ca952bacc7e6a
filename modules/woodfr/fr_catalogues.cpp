#include "modules/woodfr/fr_catalogues.h"

#include <string>
#include <vector>

#include "modules/woodeu/catalogue/ec5_main_report_keys.h"
#include "modules/woodeu/catalogue/ec5_main_report_lines.h"
#include "modules/woodeu/catalogue/eu5_catalogues.h"
#include "modules/woodfr/detail/fr_detail_checks.h"
#include "modules/woodfr/detail/fr_detail_report_keys.h"
#include "modules/woodfr/fr_param_keys.h"
#include "modules/woodfr/results/fr_result_rows.h"

namespace woodfr {
namespace {

// The initial deflection's title is the annex's text 24616 (its library gives 24580 to a message
// of its detailed checks).
constexpr UINT kFrTextInitialDeflection = 24616;

int FrMainReportValue(const timberfw::EC5_Context& context, const std::string& key, std::string& first,
                      std::string& second)
{
    if (key == "DeflInitY" || key == "DeflInitZ") {
        first = timberfw::ReportLineDeflInit(context, kFrTextInitialDeflection, key == "DeflInitY");
        return 1;
    }
    return timberfw::FillReportKeys(context, key, first, second);
}

timberfw::ModuleCatalogues MakeFrCatalogues()
{
    timberfw::ModuleCatalogues catalogues = woodeu::Eu5Catalogues();
    catalogues.paramKeys = &FrParamKeys();
    catalogues.resultRows = FrResultRowTables();
    catalogues.lastRowCode = kFrLastRowCode;
    catalogues.rowOfBaseCode = FrRowOfEuCode;
    catalogues.mainReport.value = FrMainReportValue;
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
