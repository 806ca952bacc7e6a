// The member calculation object: the warnings collected over the points calculated.
#include "common/codefw/co_norm_memb_calc.h"

#include "common/codefw/code_module.h"
#include "common/codefw/not_checkable.h"
#include "common/modulecore/com_guard.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

constexpr LONG kCollectMessages = 1;
constexpr LONG kMessageKindWarning = 1;

// The language library named for the given language unless one is held; true when one is.
bool LanguageLoaded(LONG language)
{
    CodeModule& module = ThisModule();
    return module.Context().EnsureLanguageLibrary(module.Identity().shortName, module.Identity().reportName, language);
}

}  // namespace

HRESULT CoNormMembCalc::UpdateMessages(LONG what)
{
    return modulecore::Guarded([&] {
        if (what != kCollectMessages) return S_OK;
        driver_.CollectMessages();
        definitionRead_ = false;
        return S_OK;
    });
}

HRESULT CoNormMembCalc::GetMessageCount(LONG* count)
{
    if (!count) return E_POINTER;
    *count = driver_.GetMessageCount();
    return S_OK;
}

HRESULT CoNormMembCalc::GetMessageText(LONG index, LONG language, BSTR* text)
{
    return modulecore::Guarded([&] {
        if (!text) return E_POINTER;
        *text = nullptr;
        const int list = driver_.FindMessageList(index);
        if (list < 0) return E_FAIL;
        if (!LanguageLoaded(language)) return E_FAIL;
        *text = platform::AllocBstr(MessageText(list));
        return *text ? S_OK : E_OUTOFMEMORY;
    });
}

// A flag list's string with its numbers; a reason list names its reason before them.
std::string CoNormMembCalc::MessageText(int list) const
{
    return driver_.Messages().Text(list, ContextTexts(ThisModule().Context()), kNotCheckableMessage);
}

HRESULT CoNormMembCalc::GetMessageKind(LONG, LONG* kind)
{
    if (!kind) return E_POINTER;
    *kind = kMessageKindWarning;
    return S_OK;
}

}  // namespace codefw
