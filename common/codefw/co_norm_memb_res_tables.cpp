// The member results object: the results dialog, the grid tables, the result items and the keys of
// the report template.
#include <cstdint>
#include <optional>
#include <string>

#include "common/codefw/co_norm_memb_res.h"
#include "common/codefw/results/detailed_report.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/report_key_slots.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

using modulecore::GiveText;

constexpr LONG kResultsDialog = 0;
constexpr LONG kServiceDialog = 1;
constexpr LONG kDetailedDialog = 2;

std::optional<ResultTable> TableOf(LONG table)
{
    switch (table) {
    case 1: return ResultTable::Ultimate;
    case 2: return ResultTable::Service;
    default: return std::nullopt;
    }
}

}  // namespace

HRESULT CoNormMembRes::ShowDialog(LONG kind, LONG parent, LONG* window)
{
    return modulecore::Guarded([&] {
        if (!window) return E_POINTER;
        if (kind == kDetailedDialog) {
            // Modal: no window is left open.
            if (!results_->RunDetailedDialog(HWND(static_cast<std::uint32_t>(parent)))) return E_FAIL;
            *window = 0;
            return S_OK;
        }
        if (kind != kResultsDialog && kind != kServiceDialog) return E_FAIL;
        const HWND parentWindow(static_cast<std::uint32_t>(parent));
        const HWND shown = kind == kResultsDialog ? results_->ShowResultsDialog(parentWindow)
                                                  : results_->ShowServiceDialog(parentWindow);
        *window = static_cast<LONG>(shown.Id());
        return shown ? S_OK : E_FAIL;
    });
}

HRESULT CoNormMembRes::GetTableSize(LONG table, LONG* rows, LONG* columns)
{
    return modulecore::Guarded([&] {
        if (!rows || !columns) return E_POINTER;
        const std::optional<ResultTable> which = TableOf(table);
        if (!which) return E_FAIL;
        LONG count = 0;
        *rows = results_->GetTableSize(*which, count);
        *columns = count;
        return S_OK;
    });
}

HRESULT CoNormMembRes::GetColumnFlag(LONG table, LONG column, LONG* result, LONG* flag)
{
    return modulecore::Guarded([&] {
        if (!result || !flag) return E_POINTER;
        const std::optional<ResultTable> which = TableOf(table);
        if (!which) return E_FAIL;
        LONG columnFlag = 0;
        *result = results_->GetColumnInfo(*which, column, columnFlag);
        *flag = columnFlag;
        return S_OK;
    });
}

HRESULT CoNormMembRes::GetTableCell(LONG table, LONG row, LONG column, LONG* outRow, BSTR* text, LONG* empty)
{
    return modulecore::Guarded([&] {
        if (!outRow || !text || !empty) return E_POINTER;
        *text = nullptr;
        const std::optional<ResultTable> which = TableOf(table);
        if (!which) return E_FAIL;
        LONG givenRow = *outRow;
        LONG emptyFlag = 0;
        const std::string cell = results_->GetCellText(*which, row, column, givenRow, emptyFlag);
        *outRow = givenRow;
        *empty = emptyFlag;
        return GiveText(text, cell);
    });
}

HRESULT CoNormMembRes::GetLineCount(LONG* count)
{
    return modulecore::Guarded([&] {
        if (!count) return E_POINTER;
        *count = results_->GetItemCount();
        return S_OK;
    });
}

HRESULT CoNormMembRes::GetLinePresent(LONG item, LONG* present)
{
    return modulecore::Guarded([&] {
        if (!present) return E_POINTER;
        *present = results_->IsItemPresent(item);
        return S_OK;
    });
}

HRESULT CoNormMembRes::GetLineGroup(LONG item, LONG* group)
{
    return modulecore::Guarded([&] {
        if (!group) return E_POINTER;
        *group = results_->GetItemKind(item);
        return S_OK;
    });
}

HRESULT CoNormMembRes::GetLineText(LONG item, LONG column, BSTR* text)
{
    return modulecore::Guarded([&] {
        if (!text) return E_POINTER;
        *text = nullptr;
        return GiveText(text, results_->GetItemText(item, column, text_));
    });
}

HRESULT CoNormMembRes::GetReportCount(BSTR key, LONG* count, LONG* present)
{
    return modulecore::Guarded([&] {
        return modulecore::AnswerReportCount(key, count, present, reportTexts_,
                                             [this](const std::string& text) { return results_->GetTableKey(text); });
    });
}

HRESULT CoNormMembRes::GetReportCondition(BSTR key, LONG* answer, LONG* handled)
{
    return modulecore::Guarded([&] {
        return modulecore::AnswerReportCondition(key, answer, handled, reportTexts_,
                                                 [this](std::string& text) { return results_->GetConditionKey(text); });
    });
}

HRESULT CoNormMembRes::GetReportText(BSTR key, BSTR* text, LONG* handled)
{
    return modulecore::Guarded([&] {
        return modulecore::AnswerReportText(key, text, handled, reportTexts_,
                                            [this](std::string& copy) { return results_->GetTextKey(copy); });
    });
}

HRESULT CoNormMembRes::GetReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled)
{
    return modulecore::Guarded([&] {
        return modulecore::AnswerReportValue(key, first, second, handled, reportTexts_,
                                             [this](const std::string& text, std::string& one, std::string& two) {
                                                 return results_->GetValueKey(text, one, two);
                                             });
    });
}

// In the detailed mode the row of the detailed report's repeated block, from the low 16 bits.
HRESULT CoNormMembRes::SetReportMode(LONG mode)
{
    DetailedReport* detailed = results_->DetailedMode() ? results_->Detailed() : nullptr;
    if (detailed) detailed->SetReportRow(static_cast<SHORT>(static_cast<std::uint16_t>(mode & 0xFFFF)));
    return S_OK;
}

}  // namespace codefw
