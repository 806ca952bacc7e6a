// The member results object: the dialogs, the grid table, the results table and the report keys,
// answered by the results holder.
#include <cstdint>
#include <string>

#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/timberfw/co_eu5_memb_res.h"
#include "platform/com/bstr.h"

namespace timberfw {
namespace {

constexpr LONG kShortResultsDialog = 0;
constexpr LONG kDisplacementDialog = 1;
constexpr LONG kDetailChecksDialog = 2;
constexpr LONG kGridTable = 1;
constexpr LONG kServiceTable = 2;
constexpr LONG kFlaggedColumn = 3;

HRESULT GiveText(BSTR* out, const std::string& text)
{
    *out = platform::AllocBstr(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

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
        case kShortResultsDialog: *window = holder_.ShowShortResults(parent); break;
        case kDisplacementDialog: *window = holder_.ShowDispResults(parent); break;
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
        *outRow = row;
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
        return GiveText(text, holder_.RowText(item, column));
    });
}

HRESULT CoEu5MembRes::GetReportCount(BSTR key, LONG* count, LONG* present)
{
    return modulecore::Guarded([&] {
        if (!count || !present) return E_POINTER;
        *present = 0;
        *count = holder_.CountKey(platform::BstrToUtf8(key));
        *present = *count > 0 ? 1 : 0;
        return S_OK;
    });
}

HRESULT CoEu5MembRes::GetReportCondition(BSTR key, LONG* answer, LONG* handled)
{
    return modulecore::Guarded([&] {
        if (!answer || !handled) return E_POINTER;
        *handled = 0;
        std::string copy = platform::BstrToUtf8(key);
        *answer = holder_.ConditionKey(copy);
        *handled = copy.empty() ? 1 : 0;
        return S_OK;
    });
}

HRESULT CoEu5MembRes::GetReportText(BSTR key, BSTR* text, LONG* handled)
{
    return modulecore::Guarded([&] {
        if (!text || !handled) return E_POINTER;
        *text = nullptr;
        std::string copy = platform::BstrToUtf8(key);
        *handled = holder_.TitleKey(copy);
        return GiveText(text, copy);
    });
}

HRESULT CoEu5MembRes::GetReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled)
{
    return modulecore::Guarded([&] {
        if (!first || !second || !handled) return E_POINTER;
        *first = nullptr;
        *second = nullptr;
        std::string firstText;
        std::string secondText;
        *handled = holder_.ValueKey(platform::BstrToUtf8(key), firstText, secondText);
        platform::BStr one(firstText);
        platform::BStr two(secondText);
        if (!one.Get() || !two.Get()) return E_OUTOFMEMORY;
        *first = one.Detach();
        *second = two.Detach();
        return S_OK;
    });
}

// The low 16 bits choose the opening that the detailed report's opening keys describe.
HRESULT CoEu5MembRes::SetReportMode(LONG mode)
{
    holder_.DetailChecks().SetCurrentOpening(static_cast<SHORT>(mode & 0xFFFF));
    return S_OK;
}

}  // namespace timberfw
