// The member calculation object: the notes of the final results and the messages collected.
#include "common/timberfw/co_eu5_memb_calc.h"

#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/timber_module.h"
#include "platform/com/bstr.h"

namespace timberfw {
namespace {

constexpr LONG kFinalResults = 1;
constexpr SHORT kLateralBucklingOff = 3;

// The list's text in the host's language: the library is loaded again for it; empty without a
// host client, a language or its library. The text is data, never a printf format (SafeFormat).
std::string MessageText(const Eu5MessageLists& messages, int list)
{
    LONG language = 0;
    if (!ThisModule().Host().GetLanguage(&language)) return {};
    EC5_Context context = EC5_Context::ForTexts();
    context.BuildLangDllPath(language);
    return messages.Text(list, [&context](UINT id) { return context.LoadResText(id); });
}

}  // namespace

HRESULT CoEu5MembCalc::UpdateMessages(LONG what)
{
    return modulecore::Guarded([&] {
        if (what != kFinalResults) return S_OK;
        EC5_CalcRecord& record = engine_.GetResultsRecord();
        record.FinalResults = 1;
        const bool lateralBuckling = definition_.LaterBuck != kLateralBucklingOff;
        messages_.AddNotes(record.CheckFlags, engine_.GetMemberNumber(), lateralBuckling);
        return S_OK;
    });
}

HRESULT CoEu5MembCalc::GetMessageCount(LONG* count) { return modulecore::Give(count, messages_.Count()); }

// The second argument is not used: the text is in the language the host client gives.
HRESULT CoEu5MembCalc::GetMessageText(LONG index, LONG, BSTR* text)
{
    return modulecore::Guarded([&] {
        if (!text) return E_POINTER;
        *text = platform::AllocBstr(MessageText(messages_, messages_.Find(index)));
        return *text ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT CoEu5MembCalc::GetMessageKind(LONG index, LONG* kind)
{
    return modulecore::Guarded([&] { return modulecore::Give(kind, messages_.Kind(messages_.Find(index))); });
}

}  // namespace timberfw
