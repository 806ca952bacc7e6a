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

// The host's kind of the message a walk found: the module's table, a note past it.
LONG KindOf(std::span<const LONG> kinds, int message)
{
    const auto at = static_cast<std::size_t>(message);
    return at < kinds.size() ? kinds[at] : kMessageKindWarning;
}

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
        driver_.CollectMessages(OwnMessages());
        definitionRead_ = false;
        return S_OK;
    });
}

HRESULT CoNormMembCalc::GetMessageCount(LONG* count)
{
    if (!count) return E_POINTER;
    *count = Messages().Count();
    return S_OK;
}

HRESULT CoNormMembCalc::GetMessageText(LONG index, LONG language, BSTR* text)
{
    return modulecore::Guarded([&] {
        if (!text) return E_POINTER;
        *text = nullptr;
        const int list = Messages().Find(index);
        if (list < 0) return E_FAIL;
        if (!LanguageLoaded(language)) return E_FAIL;
        *text = platform::AllocBstr(MessageText(list));
        return *text ? S_OK : E_OUTOFMEMORY;
    });
}

// A flag list's string with its numbers; a reason list names its reason before them.
std::string CoNormMembCalc::MessageText(int list) const
{
    return Messages().Text(list, ContextTexts(ThisModule().Context()), kNotCheckableMessage);
}

// Without the module's kinds every index is a note; with them an index outside the messages
// present has no kind.
HRESULT CoNormMembCalc::GetMessageKind(LONG index, LONG* kind)
{
    if (!kind) return E_POINTER;
    *kind = kMessageKindWarning;
    if (hooks_.messageKinds.empty()) return S_OK;
    const int message = Messages().Find(index);
    if (message < 0) {
        *kind = 0;
        return E_FAIL;
    }
    *kind = KindOf(hooks_.messageKinds, message);
    return S_OK;
}

}  // namespace codefw
