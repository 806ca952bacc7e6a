// Values with units in the parameter dialogs: unit kinds of edit controls, unit labels and the
// data exchange of numeric edit fields through the host's unit service.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/typed_numbers.h"
#include "platform/com/cocreate.h"
#include "platform/ui/message_box.h"

namespace moduleui {
namespace {

constexpr LONG kHostUnitSystem = 1;

// True for an empty text too. The cast is needed because isspace is undefined for negative char
// values.
bool IsBlankText(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// The message comes first because Fail leaves by an exception; nothing after a call of this runs,
// and callers count on that.
[[noreturn]] void RefuseNumberWithMessage(CDataExchange* exchange)
{
    platform::ui::ShowFrameworkMessage(AFX_IDP_PARSE_REAL, platform::ui::FrameworkString(AFX_IDP_PARSE_REAL));
    exchange->Fail();
}

}  // namespace

void CTRL_CDialog::RefuseNumber(CDataExchange* exchange) { RefuseNumberWithMessage(exchange); }

// With commaAsDecimalPoint "1,5" reads as 1.5; firstCommaOnly matters only for a text with several
// commas.
std::string CTRL_CDialog::TypedNumber(const std::string& typed) const { return CommaAsPoint(typed, policy_); }

// Keeps one entry per control, so the first match FindUnitType meets is the only one.
void CTRL_CDialog::SetUnitType(int controlId, int kind)
{
    for (auto& [id, unitKind] : unitTypes_) {
        if (id == controlId) {
            unitKind = kind;
            return;
        }
    }
    unitTypes_.emplace_back(controlId, kind);
}

// Leaves kind untouched when it answers false.
bool CTRL_CDialog::FindUnitType(int controlId, int& kind) const
{
    const auto found = std::find_if(unitTypes_.begin(), unitTypes_.end(),
                                    [controlId](const auto& pair) { return pair.first == controlId; });
    if (found == unitTypes_.end()) return false;
    kind = found->second;
    return true;
}

void CTRL_CDialog::SetUnitLabel(int controlId, int kind)
{
    if (GetUnitService() == nullptr) return;
    SetDlgItemText(controlId, UnitName(kind).c_str());
}

void CTRL_CDialog::FormatUnitValue(int kind, double value, std::string& text)
{
    if (GetUnitService() == nullptr) return;
    text = FormatValueWithUnit(kind, value, 1.0);
}

void CTRL_CDialog::ParseUnitValue(int kind, const std::string& text, double& value)
{
    if (GetUnitService() == nullptr) return;
    value = ParseValueWithUnit(kind, text);
}

// Lets the host parse the text "1.0" in the user's unit: where that unit is ten stored ones, the
// scale is 10. Without a service the parse leaves the starting 1.0 in place, and a result of 1e-12
// or less counts as no factor.
double CTRL_CDialog::UnitScale(int kind)
{
    double scale = 1.0;
    ParseUnitValue(kind, "1.0", scale);
    return std::isfinite(scale) && scale > 1e-12 ? scale : 1.0;
}

void CTRL_CDialog::DDX_UnitValue(CDataExchange* exchange, int controlId, double& value)
{
    const HWND control = exchange->PrepareEditCtrl(controlId);
    int kind = 0;
    // FromHandlePermanent finds only windows attached to a C++ object, so a unit edit must be
    // bound, for instance by DDX_Control, before this runs; otherwise its number is exchanged
    // without conversion.
    if (dynamic_cast<CEdit*>(CWnd::FromHandlePermanent(control)) == nullptr || !FindUnitType(controlId, kind)) {
        DDX_Text(exchange, controlId, value);
        return;
    }
    if (exchange->m_bSaveAndValidate) {
        CString text;
        CWnd::FromHandle(control)->GetWindowText(text);
        ParseUnitValue(kind, TypedNumber(text.Str()), value);
        return;
    }
    std::string text;
    FormatUnitValue(kind, value, text);
    ::SetWindowText(control, text.c_str());
}

// Without a unit service a unit field shows nothing and keeps its value: its empty text is then
// none of the user's.
void CTRL_CDialog::DDX_FiniteUnitValue(CDataExchange* exchange, int controlId, double& value)
{
    // The text is checked before DDX_UnitValue reads it, because a failed parse there goes to
    // OnValueFailure, which shows nothing and does not stop the exchange.
    if (exchange->m_bSaveAndValidate) {
        CString text;
        const HWND control = exchange->PrepareEditCtrl(controlId);
        CWnd::FromHandle(control)->GetWindowText(text);
        int kind = 0;
        const bool unitField =
            dynamic_cast<CEdit*>(CWnd::FromHandlePermanent(control)) != nullptr && FindUnitType(controlId, kind);
        if (unitField && IsBlankText(text.Str()) && GetUnitService() == nullptr) return;
        if (!ReadTypedNumber(text.Str(), policy_)) RefuseNumber(exchange);
    }
    // Works on a copy, since a refusal leaves by exception and must not have touched value. The
    // second check catches what only the conversion makes infinite: 1e308 is a valid double, but
    // overflows in a unit of 1000 stored ones.
    double exchanged = value;
    DDX_UnitValue(exchange, controlId, exchanged);
    if (exchange->m_bSaveAndValidate && !std::isfinite(exchanged)) RefuseNumber(exchange);
    value = exchanged;
}

// With a scale of 10 the text "1 2.5" gives 10 and 25.
std::optional<std::vector<double>> CTRL_CDialog::ParseNumberList(const std::string& text, double scale) const
{
    return ReadTypedList(text, policy_, scale);
}

std::vector<double> CTRL_CDialog::ReadNumberList(CDataExchange* exchange, int controlId, double scale)
{
    CString text;
    CWnd::FromHandle(exchange->PrepareEditCtrl(controlId))->GetWindowText(text);
    std::optional<std::vector<double>> values = ParseNumberList(text.Str(), scale);
    // Does not return, so the list below holds a value, though perhaps no numbers.
    if (!values) RefuseNumber(exchange);
    return std::move(*values);
}

void CTRL_CDialog::DDV_FiniteList(CDataExchange* exchange, int controlId, double scale)
{
    // Only the refusal matters here; the numbers read are dropped.
    if (exchange->m_bSaveAndValidate) ReadNumberList(exchange, controlId, scale);
}

bool CTRL_CDialog::ReadForClick(int checkId)
{
    if (UpdateData(TRUE)) return true;
    // The box has already switched when the click arrives, so switching it once more restores the
    // earlier state.
    CheckDlgButton(checkId, IsDlgButtonChecked(checkId) != BST_UNCHECKED ? BST_UNCHECKED : BST_CHECKED);
    return false;
}

HostUnitService* CTRL_CDialog::GetUnitService()
{
    if (!units_) return CreateUnitService();
    return units_.Get();
}

// A failed creation keeps nothing, so the next request tries again.
HostUnitService* CTRL_CDialog::CreateUnitService()
{
    if (units_) return units_.Get();
    platform::ComPtr<HostUnitService> created;
    if (FAILED(CoCreateInstance(CLSID_HostUnitService, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                HostUnitService::iid, created.OutVoid())))
        return nullptr;
    // units_ is set only after Init succeeds; on failure the local pointer releases the half-made
    // service.
    if (!created || FAILED(created->Init(kHostUnitSystem))) return nullptr;
    units_ = std::move(created);
    return units_.Get();
}

}  // namespace moduleui
