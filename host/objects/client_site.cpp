/*
 * Answers the module's requests for language, directories and tools, and keeps the results object
 * it hands over. Directories are normalised when they are set, so a request only passes on the
 * stored text. The tool getters share one helper, and so do the reserved slots.
 */
#include "host/objects/client_site.h"

#include "host/objects/serve_value.h"

namespace host {

std::string ClientSite::AsDirectory(std::string_view utf8)
{
    std::string directory(utf8);
    // "/opt/lang" becomes "/opt/lang/"; an empty directory stays empty, because a lone "/" would
    // name the root.
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

HRESULT ClientSite::AnswerDirectory(int slot, const std::string& utf8, BSTR* directory)
{
    return ServeText(log_, slot, directory, utf8);
}

HRESULT ClientSite::Reserved(int slot)
{
    return log_.Serve(slot, [] { return E_NOTIMPL; });
}

template <class Tool>
HRESULT ClientSite::GiveTool(int slot, const platform::ComPtr<Tool>& held, Tool** tool)
{
    // Cleared outside Serve, because an injected failure skips the body and would otherwise leave
    // the caller's pointer unset.
    if (tool) *tool = nullptr;
    return log_.Serve(slot, [&] {
        if (!tool) return E_POINTER;
        return held ? held.CopyTo(tool) : E_FAIL;
    });
}

HRESULT ClientSite::GetLanguage(LONG* language)
{
    return ServeValue(log_, SlotGetLanguage, language, language_);
}

HRESULT ClientSite::GetLanguageDirectory(BSTR* directory)
{
    return AnswerDirectory(SlotGetLanguageDirectory, languageDirectory_, directory);
}

HRESULT ClientSite::GetHelpDirectory(BSTR* directory)
{
    return AnswerDirectory(SlotGetHelpDirectory, helpDirectory_, directory);
}

HRESULT ClientSite::GetPointsEditor(HostPointsEditor** editor)
{
    return GiveTool(SlotGetPointsEditor, pointsEditor_, editor);
}

HRESULT ClientSite::GetBucklingData(HostBucklingData** data)
{
    return GiveTool(SlotGetBucklingData, bucklingData_, data);
}

HRESULT ClientSite::GetAdjoinModel(HostAdjoinModel** model)
{
    return GiveTool(SlotGetAdjoinModel, adjoinModel_, model);
}

HRESULT ClientSite::TakeResults(LONG kind, IDispatch* results)
{
    return log_.Serve(SlotTakeResults, [&] {
        // Replaces the object taken before; null leaves none held. The kind goes only to the log,
        // and an injected failure keeps the earlier object.
        takenResults_ = platform::ComPtr<IDispatch>(results);
        return S_OK;
    }, kind);
}

HRESULT ClientSite::Reserved9() { return Reserved(SlotReserved9); }
HRESULT ClientSite::Reserved10() { return Reserved(SlotReserved10); }
HRESULT ClientSite::Reserved11() { return Reserved(SlotReserved11); }
HRESULT ClientSite::Reserved15() { return Reserved(SlotReserved15); }
HRESULT ClientSite::Reserved17() { return Reserved(SlotReserved17); }
HRESULT ClientSite::Reserved18() { return Reserved(SlotReserved18); }

}  // namespace host
