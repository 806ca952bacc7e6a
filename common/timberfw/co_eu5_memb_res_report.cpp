// The member results object: the dialogs, the grid table, the results table and the report keys,
// answered by the results holder.
#include <cstdint>
#include <string>

#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/modulecore/report_key_slots.h"
#include "common/timberfw/co_eu5_memb_res.h"
#include "common/timberfw/ec5_results_table.h"
#include "platform/com/bstr.h"

namespace timberfw {
namespace {

using modulecore::GiveText;

constexpr LONG kShortResultsDialog = 0;
constexpr LONG kDisplacementDialog = 1;
constexpr LONG kDetailChecksDialog = 2;
constexpr LONG kGridTable = 1;
constexpr LONG kServiceTable = 2;
constexpr LONG kFlaggedColumn = 3;

}  // namespace

HRESULT CoEu5MembRes::GetReportTemplate(BSTR* name)
{
    return modulecore::Guarded([&] {
        if (!name) return E_POINTER;
        *name = nullptr;
        return GiveText(name, holder_.GetTemplateName());
    });
}

// Kept as the host knows it: the modal detailed-checks dialog leaves the out value 0, so kind 2
// answers E_FAIL once the dialog has closed.
HRESULT CoEu5MembRes::ShowDialog(LONG kind, LONG parent, LONG* window)
{
    return modulecore::Guarded([&] {
        if (!window) return E_POINTER;
        switch (kind) {
        case kShortResultsDialog: *window = holder_.ShowShortResults(parent, this); break;
        case kDisplacementDialog: *window = holder_.ShowDispResults(parent, this); break;
        case kDetailChecksDialog:
            *window = 0;
            holder_.ShowDetailChecks(parent, this);
            break;
        default: return E_FAIL;
        }
        return *window != 0 ? S_OK : E_FAIL;
    });
}

HRESULT CoEu5MembRes::GetTableSize(LONG, LONG* rows, LONG* columns)
{
    return rows && columns ? S_OK : E_POINTER;
}

HRESULT CoEu5MembRes::GetColumnFlag(LONG table, LONG column, LONG* result, LONG* flag)
{
    if (!result || !flag) return E_POINTER;
    if (table == kServiceTable && column == kFlaggedColumn) {
        *flag = 1;
        *result = 0;
    }
    return S_OK;
}

HRESULT CoEu5MembRes::GetTableCell(LONG table, LONG row, LONG column, LONG* outRow, BSTR* text, LONG* empty)
{
    return modulecore::Guarded([&] {
        if (!outRow || !text || !empty) return E_POINTER;
        if (table != kGridTable) return E_FAIL;
        LONG none = 1;
        const std::string cell = holder_.GetTableCell(row, column, none);
        *text = nullptr;
        const HRESULT given = GiveText(text, cell);
        if (FAILED(given)) return given;
        *outRow = TableIndex(row);  // the row code: the argument's low 16 bits
        *empty = none;
        return S_OK;
    });
}

// Kept as the host iterates: the count is the last row code (128), asked inclusive.
HRESULT CoEu5MembRes::GetLineCount(LONG* count) { return modulecore::Give(count, holder_.GetLastRowCode()); }

HRESULT CoEu5MembRes::GetLinePresent(LONG item, LONG* present)
{
    return modulecore::Guarded([&] {
        if (!present) return E_POINTER;
        *present = holder_.IsRowVisible(item);
        return S_OK;
    });
}

HRESULT CoEu5MembRes::GetLineGroup(LONG item, LONG* group)
{
    return modulecore::Guarded([&] { return modulecore::Give<LONG>(group, holder_.GetRowGroup(item)); });
}

HRESULT CoEu5MembRes::GetLineText(LONG item, LONG column, BSTR* text)
{
    return modulecore::Guarded([&] {
        if (!text) return E_POINTER;
        *text = nullptr;
        return GiveText(text, holder_.RowText(item, column, text_));
    });
}

HRESULT CoEu5MembRes::GetReportCount(BSTR key, LONG* count, LONG* present)
{
    return modulecore::Guarded([&] {
        return modulecore::AnswerReportCount(key, count, present, reportTexts_,
                                             [this](const std::string& text) { return holder_.CountKey(text); });
    });
}

HRESULT CoEu5MembRes::GetReportCondition(BSTR key, LONG* answer, LONG* handled)
{
    return modulecore::Guarded([&] {
        return modulecore::AnswerReportCondition(key, answer, handled, reportTexts_,
                                                 [this](std::string& text) { return holder_.ConditionKey(text); });
    });
}

HRESULT CoEu5MembRes::GetReportText(BSTR key, BSTR* text, LONG* handled)
{
    return modulecore::Guarded([&] {
        return modulecore::AnswerReportText(key, text, handled, reportTexts_,
                                            [this](std::string& copy) { return holder_.TitleKey(copy); });
    });
}

HRESULT CoEu5MembRes::GetReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled)
{
    return modulecore::Guarded([&] {
        return modulecore::AnswerReportValue(key, first, second, handled, reportTexts_,
                                             [this](const std::string& text, std::string& one, std::string& two) {
                                                 return holder_.ValueKey(text, one, two);
                                             });
    });
}

// The low 16 bits choose the opening that the detailed report's opening keys describe.
HRESULT CoEu5MembRes::SetReportMode(LONG mode)
{
    holder_.DetailChecks().SetCurrentOpening(static_cast<SHORT>(mode & 0xFFFF));
    return S_OK;
}

}  // namespace timberfw
