// The report-key slots of a results object (IQDsnMembRes 36 to 39) as every framework answers
// them: the key as text, the module's answer, the out values. Each slot body runs guarded by the
// caller; a null out pointer answers E_POINTER and a null key reads as empty.
#pragma once

#include <string>

#include "platform/com/bstr.h"
#include "platform/com/hresult.h"

namespace modulecore {

// A new BSTR of text into out (not null).
inline HRESULT GiveText(BSTR* out, const std::string& text)
{
    *out = platform::AllocBstr(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// count = rows(key); present 1 when it is above 0.
template <class Rows>
HRESULT AnswerReportCount(BSTR key, LONG* count, LONG* present, Rows&& rows)
{
    if (!count || !present) return E_POINTER;
    *present = 0;
    *count = rows(platform::BstrToUtf8(key));
    *present = *count > 0 ? 1 : 0;
    return S_OK;
}

// answer = match(copy of the key); handled 1 when match left the copy empty.
template <class Match>
HRESULT AnswerReportCondition(BSTR key, LONG* answer, LONG* handled, Match&& match)
{
    if (!answer || !handled) return E_POINTER;
    *handled = 0;
    std::string copy = platform::BstrToUtf8(key);
    *answer = match(copy);
    *handled = copy.empty() ? 1 : 0;
    return S_OK;
}

// handled = replace(copy of the key); text = the copy as replace left it.
template <class Replace>
HRESULT AnswerReportText(BSTR key, BSTR* text, LONG* handled, Replace&& replace)
{
    if (!text || !handled) return E_POINTER;
    *text = nullptr;
    std::string copy = platform::BstrToUtf8(key);
    *handled = replace(copy);
    return GiveText(text, copy);
}

// handled = fill(key, first, second); both texts go out, or neither.
template <class Fill>
HRESULT AnswerReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled, Fill&& fill)
{
    if (!first || !second || !handled) return E_POINTER;
    *first = nullptr;
    *second = nullptr;
    std::string firstText;
    std::string secondText;
    *handled = fill(platform::BstrToUtf8(key), firstText, secondText);
    platform::BStr one(firstText);
    platform::BStr two(secondText);
    if (!one.Get() || !two.Get()) return E_OUTOFMEMORY;
    *first = one.Detach();
    *second = two.Detach();
    return S_OK;
}

}  // namespace modulecore
