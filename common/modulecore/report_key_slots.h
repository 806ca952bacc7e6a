// The report-key slots of a results object (IQDsnMembRes 36 to 39) as every framework answers
// them: the key as text, the module's answer, the out values. Each slot body runs guarded by the
// caller; a null out pointer answers E_POINTER and a null key reads as empty.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/com/bstr.h"
#include "platform/com/hresult.h"

namespace modulecore {

// A new BSTR of text into out (not null).
inline HRESULT GiveText(BSTR* out, std::string_view text)
{
    *out = platform::AllocBstr(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The storage a results object keeps for its report slots: each call's key and texts are made
// in it, so that a host asking key after key allocates none of them anew.
struct ReportSlotTexts {
    std::string key;
    std::string first;
    std::string second;
};

// count = rows(key); present 1 when it is above 0.
template <class Rows>
HRESULT AnswerReportCount(BSTR key, LONG* count, LONG* present, ReportSlotTexts& texts, Rows&& rows)
{
    if (!count || !present) return E_POINTER;
    *present = 0;
    platform::BstrToUtf8(key, texts.key);
    *count = rows(texts.key);
    *present = *count > 0 ? 1 : 0;
    return S_OK;
}

// answer = match(copy of the key); handled 1 when match left the copy empty.
template <class Match>
HRESULT AnswerReportCondition(BSTR key, LONG* answer, LONG* handled, ReportSlotTexts& texts, Match&& match)
{
    if (!answer || !handled) return E_POINTER;
    *handled = 0;
    platform::BstrToUtf8(key, texts.key);
    *answer = match(texts.key);
    *handled = texts.key.empty() ? 1 : 0;
    return S_OK;
}

// handled = replace(copy of the key); text = the copy as replace left it.
template <class Replace>
HRESULT AnswerReportText(BSTR key, BSTR* text, LONG* handled, ReportSlotTexts& texts, Replace&& replace)
{
    if (!text || !handled) return E_POINTER;
    *text = nullptr;
    platform::BstrToUtf8(key, texts.key);
    *handled = replace(texts.key);
    return GiveText(text, texts.key);
}

// handled = fill(key, first, second), both texts empty before; both texts go out, or neither.
template <class Fill>
HRESULT AnswerReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled, ReportSlotTexts& texts, Fill&& fill)
{
    if (!first || !second || !handled) return E_POINTER;
    *first = nullptr;
    *second = nullptr;
    platform::BstrToUtf8(key, texts.key);
    texts.first.clear();
    texts.second.clear();
    *handled = fill(std::as_const(texts.key), texts.first, texts.second);
    platform::BStr one(texts.first);
    platform::BStr two(texts.second);
    if (!one.Get() || !two.Get()) return E_OUTOFMEMORY;
    *first = one.Detach();
    *second = two.Detach();
    return S_OK;
}

}  // namespace modulecore
