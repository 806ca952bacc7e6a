/*
 * Gathers the row tables, report callbacks, short-results lines, parameter keys and detail checks
 * of the module into one object, which callers get by reference. Most entries are function
 * pointers that run only when a report or result asks for them.
 */
#include "modules/woodeu/catalogue/eu5_catalogues.h"

#include "common/timberfw/ec5_context.h"
#include "modules/woodeu/catalogue/ec5_detail_report_keys.h"
#include "modules/woodeu/catalogue/ec5_main_report_keys.h"
#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "modules/woodeu/catalogue/eu5_detail_checks.h"
#include "modules/woodeu/catalogue/eu5_param_keys.h"
#include "modules/woodeu/catalogue/woodeu_short_results_lines.h"

namespace woodeu {
namespace {

using timberfw::ResultRow;

// Listed by ascending range of codes, from 0 to 128 without a gap; keep that order when adding a
// table.
constexpr std::span<const ResultRow> (*kRowTables[])() = {
    timberfw::MaterialRows,    timberfw::FireRows,      timberfw::StressRows,
    timberfw::CoefficientRows, timberfw::StabilityRows, timberfw::DeflectionRows,
};

// Drops the context, since CountKeysMain takes the key alone.
int MainReportCount(const timberfw::EC5_Context&, const std::string& key) { return timberfw::CountKeysMain(key); }

}  // namespace

const timberfw::ModuleCatalogues& Eu5Catalogues()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const timberfw::ModuleCatalogues catalogues{
        .resultRows = kRowTables,
        .mainReport = {.condition = timberfw::ConditionKeysMain,
                       .value = timberfw::FillReportKeys,
                       .title = timberfw::TitleKeysMain,
                       .count = MainReportCount},
        .detailReport = {.condition = timberfw::DetailConditionKeys,
                         .value = timberfw::DetailValueKeys,
                         .title = timberfw::DetailTitleKeys,
                         .count = timberfw::DetailCountKeys},
        .shortResultsLines = timberfw::ShortResultsLines,
        .paramKeys = &timberfw::ParamKeys(),
        .detailChecks = MakeEu5DetailChecks,
        .detailPages = Eu5DetailPages(),
    };
    return catalogues;
}

}  // namespace woodeu
