// DDX_Text: texts and numbers in edit controls. Numbers are read and written as in the "C"
// locale.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/text/decimal.h"
#include "platform/text/text.h"
#include "platform/ui/cwinapp.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_box.h"

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

bool OnlyBlanks(const char* rest)
{
    while (IsBlank(*rest)) ++rest;
    return *rest == '\0';
}

CString ControlText(HWND control)
{
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    return text;
}

// Sets the text only when it differs, so that an unchanged control is not touched.
void ShowText(HWND control, const char* text)
{
    // Setting the same text again would still reset a single-line edit's selection and send
    // EN_UPDATE and EN_CHANGE to its parent.
    if (ControlText(control) != text) ::SetWindowText(control, text);
}

// Writes value only when the whole text is one number in range: "12 " gives 12, while "12x", "1 2"
// and blanks alone fail.
bool ParseInteger(const CString& text, long long lowest, long long highest, long long& value)
{
    const char* start = text.GetString();
    while (IsBlank(*start)) ++start;
    // strtoll reads "-0" as 0, which would pass an unsigned range, so a minus sign is turned down
    // first.
    if (lowest >= 0 && *start == '-') return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an old ERANGE would make a good
    // number fail.
    errno = 0;
    const long long parsed = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || !OnlyBlanks(end) || parsed < lowest || parsed > highest) return false;
    value = parsed;
    return true;
}

[[noreturn]] void Refuse(CDataExchange* exchange, UINT promptId)
{
    // The message has to come before Fail, which does not return.
    platform::ui::ShowFrameworkMessage(promptId, platform::ui::FrameworkString(promptId));
    exchange->Fail();
}

template <class Integer>
void ExchangeInteger(CDataExchange* exchange, int id, Integer& value, UINT promptId)
{
    const HWND control = exchange->PrepareEditCtrl(id);
    if (!exchange->m_bSaveAndValidate) {
        ShowText(control, std::to_string(value).c_str());
        return;
    }
    // A long long holds both the int and the UINT range, so one parser serves both and the final
    // cast loses nothing.
    long long parsed = 0;
    if (!ParseInteger(ControlText(control), std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(), parsed)) {
        Refuse(exchange, promptId);
    }
    value = static_cast<Integer>(parsed);
}

template <class Real>
void ExchangeReal(CDataExchange* exchange, int id, Real& value, int digits)
{
    const HWND control = exchange->PrepareEditCtrl(id);
    if (!exchange->m_bSaveAndValidate) {
        // The digit count hides the noise of widening: a float 0.1 becomes 0.100000001490116 as a
        // double, but six digits show 0.1.
        ShowText(control, platform::text::Format("%.*g", digits, static_cast<double>(value)).c_str());
        return;
    }
    double parsed = 0.0;
    const CString text = ControlText(control);
    // Finiteness is tested after narrowing, since 1e39 is finite as a double but infinite as a
    // float.
    if (!platform::text::ReadDecimal(text.GetString(), parsed) || !std::isfinite(static_cast<Real>(parsed))) {
        Refuse(exchange, AFX_IDP_PARSE_REAL);
    }
    value = static_cast<Real>(parsed);
}

}  // namespace

void DDX_Text(CDataExchange* exchange, int id, CString& value)
{
    const HWND control = exchange->PrepareEditCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        value = ControlText(control);
    } else {
        ShowText(control, value);
    }
}

void DDX_Text(CDataExchange* exchange, int id, int& value) { ExchangeInteger(exchange, id, value, AFX_IDP_PARSE_INT); }
void DDX_Text(CDataExchange* exchange, int id, UINT& value) { ExchangeInteger(exchange, id, value, AFX_IDP_PARSE_UINT); }
void DDX_Text(CDataExchange* exchange, int id, double& value) { ExchangeReal(exchange, id, value, 15); }
void DDX_Text(CDataExchange* exchange, int id, float& value) { ExchangeReal(exchange, id, value, 6); }
