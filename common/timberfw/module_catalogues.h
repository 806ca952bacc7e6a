// What a framework-B module answers from its own tables: the rows of its results table, the keys
// of its main and detailed reports, the lines of its short-results dialog, its parameter keys,
// its detailed checks and the pages of their dialog. The framework walks them; a module without
// them (null) answers no row, key or line and shows no page.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/modulecore/param_key_access.h"
#include "common/timberfw/ec5_result_rows.h"
#include "common/timberfw/ec5_results_table.h"
#include "hostapi/memb_definition.h"

class CWnd;

namespace timberfw {

class DRW_Common;
class EC5_Context;
class EC5_DetailChecks;
class DetailReportView;
class LangDllHolder;
struct EC5_DetailInput;
struct ShortResultsLine;

// A page of the detailed-checks dialog: the tab it sits at, its tab's text and how it is made
// over its part of the dialog's working copy of the input (checks: the holder's detailed checks,
// null when the dialog runs without them).
struct DetailPage {
    int tab = 0;
    UINT tabText = 0;
    std::unique_ptr<DRW_Common> (*make)(const LangDllHolder* holder, EC5_DetailInput& input,
                                        const EC5_DetailChecks* checks, CWnd* parent) = nullptr;
};

// One report's keys, over what the report reads (the context, or the view of the detailed checks).
template <class Source>
struct ReportKeyTable {
    // Whether the answer for "Name=Value" holds; the key text becomes empty when Name is known.
    int (*condition)(const Source& source, std::string& key) = nullptr;
    // 1 and the key's line in first for a known key, else 0; second is never written.
    int (*value)(const Source& source, const std::string& key, std::string& first, std::string& second) = nullptr;
    // 1 and the key text replaced by its title for a known key, else 0.
    int (*title)(const Source& source, std::string& key) = nullptr;
    // The count of a counted block; 0 for a key the report does not count.
    int (*count)(const Source& source, const std::string& key) = nullptr;

    // The answers; 0 for a key of a report the module has no table for.
    int Condition(const Source& source, std::string& key) const { return condition ? condition(source, key) : 0; }
    int Value(const Source& source, const std::string& key, std::string& first, std::string& second) const
    {
        return value ? value(source, key, first, second) : 0;
    }
    int Title(const Source& source, std::string& key) const { return title ? title(source, key) : 0; }
    int Count(const Source& source, const std::string& key) const { return count ? count(source, key) : 0; }
};

struct ModuleCatalogues {
    // The row tables of the results table; each row's code lies in 0 to lastRowCode, and a row of
    // a later table replaces the row of the same code of an earlier one.
    std::span<std::span<const ResultRow> (*const)()> resultRows;
    SHORT lastRowCode = kLastRowCode;
    // The code in this module's table of the row that woodeu's catalogue code names by its own
    // code (its report keys and short-results lines read rows so); null: the same code.
    SHORT (*rowOfBaseCode)(SHORT baseCode) = nullptr;
    ReportKeyTable<EC5_Context> mainReport;
    ReportKeyTable<DetailReportView> detailReport;
    // The text of every control the short-results dialog fills, by control id.
    std::vector<ShortResultsLine> (*shortResultsLines)(const EC5_Context& context) = nullptr;
    // The deflection and displacement lines by line kind, of the main report's keys and the
    // displacement dialog; null: the framework's, their texts as data.
    bool (*deflectionLines)(const EC5_Context& context, int kind, std::string& out) = nullptr;
    // The member-definition parameters by key name.
    const modulecore::ParamKeyAccess<MEMB_Definition>* paramKeys = nullptr;
    // The detailed checks of a results holder over its context; null: the framework's
    // EC5_DetailChecks.
    std::unique_ptr<EC5_DetailChecks> (*detailChecks)(const EC5_Context& context) = nullptr;
    // The pages of the detailed-checks dialog in the order they are made, at tabs 0 to n - 1.
    std::span<const DetailPage> detailPages;
    // The message of a refused input in the detailed-checks dialog carries the dialog's title and
    // the error icon; false: a plain message box.
    bool detailRefusalTitled = false;
};

// The catalogues of the module's definition; an empty set when it names none.
const ModuleCatalogues& ThisCatalogues();

}  // namespace timberfw
