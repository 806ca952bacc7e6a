// The member calculation object: the warnings collected over the points calculated.
#include "common/codefw/co_norm_memb_calc.h"

#include "common/codefw/code_module.h"
#include "common/codefw/not_checkable.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/number_lists.h"
#include "common/modulecore/safe_format.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

constexpr LONG kCollectMessages = 1;
constexpr LONG kMessageKindWarning = 1;

// The language library named for the given language unless one is held; true when one is.
bool LanguageLoaded(LONG language)
{
    CodeModule& module = ThisModule();
    ModuleContext& context = module.Context();
    if (context.IsLoaded()) return true;
    context.SetResourceNames(module.Identity().shortName, module.Identity().reportName, language);
    context.LoadLanguageLibrary();
    return context.IsLoaded();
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
    const ModuleContext& context = ThisModule().Context();
    std::string pattern;
    if (list < kMessageListCount) {
        context.LoadResString(kMessageListKinds[list].stringId, pattern);
        return modulecore::SafeFormat(pattern, {modulecore::FormatIntList(driver_.GetMessageLists()[list])});
    }
    const ReasonMessages& reason = driver_.GetReasonMessages()[static_cast<std::size_t>(list - kMessageListCount)];
    std::string why;
    context.LoadResString(static_cast<UINT>(reason.reason), why);
    context.LoadResString(kNotCheckableMessage, pattern);
    return modulecore::SafeFormat(pattern, {why, modulecore::FormatIntList(reason.items)});
}

HRESULT CoNormMembCalc::GetMessageKind(LONG, LONG* kind)
{
    if (!kind) return E_POINTER;
    *kind = kMessageKindWarning;
    return S_OK;
}

}  // namespace codefw
