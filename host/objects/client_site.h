// The host application's client object as the reference host hands it to a code object.
// The host tools (points editor, buckling data, adjoining-members model) are offered when the
// host set them; a tool not set answers E_FAIL, which the module reads as "no tool".
#pragma once

#include <string>
#include <string_view>

#include "host/objects/call_log.h"
#include "hostapi/host_client_site.h"
#include "hostapi/host_adjoin_model.h"
#include "hostapi/host_buckling_data.h"
#include "hostapi/host_points_editor.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace host {

class ClientSite : public platform::ComClass<HostClientSite> {
public:
    using Interface = HostClientSite;
    enum Slot : int {
        SlotGetLanguage = 7,
        SlotGetLanguageDirectory,
        SlotReserved9,
        SlotReserved10,
        SlotReserved11,
        SlotGetPointsEditor,
        SlotGetBucklingData,
        SlotGetAdjoinModel,
        SlotReserved15,
        SlotTakeResults,
        SlotReserved17,
        SlotReserved18,
        SlotGetHelpDirectory,
    };

    CallLog& Log() { return log_; }

    // Host settings; not calls of the module, so not logged. A directory that does not end
    // with a path separator gets one.
    void SetLanguage(LONG language) { language_ = language; }
    void SetLanguageDirectory(std::string_view utf8) { languageDirectory_ = AsDirectory(utf8); }
    void SetHelpDirectory(std::string_view utf8) { helpDirectory_ = AsDirectory(utf8); }
    // The tools the site hands out, each with one reference of its own; null takes it back.
    void SetPointsEditor(HostPointsEditor* editor) { pointsEditor_ = platform::ComPtr<HostPointsEditor>(editor); }
    void SetBucklingData(HostBucklingData* data) { bucklingData_ = platform::ComPtr<HostBucklingData>(data); }
    void SetAdjoinModel(HostAdjoinModel* model) { adjoinModel_ = platform::ComPtr<HostAdjoinModel>(model); }
    // The object the module handed over last (slot 16), held with a reference; null before.
    IDispatch* TakenResults() const { return takenResults_.Get(); }

    HRESULT GetLanguage(LONG* language) override;
    HRESULT GetLanguageDirectory(BSTR* directory) override;
    HRESULT Reserved9() override;
    HRESULT Reserved10() override;
    HRESULT Reserved11() override;
    HRESULT GetPointsEditor(HostPointsEditor** editor) override;
    HRESULT GetBucklingData(HostBucklingData** data) override;
    HRESULT GetAdjoinModel(HostAdjoinModel** model) override;
    HRESULT Reserved15() override;
    HRESULT TakeResults(LONG kind, IDispatch* results) override;
    HRESULT Reserved17() override;
    HRESULT Reserved18() override;
    HRESULT GetHelpDirectory(BSTR* directory) override;

private:
    static std::string AsDirectory(std::string_view utf8);
    HRESULT AnswerDirectory(int slot, const std::string& utf8, BSTR* directory);
    HRESULT Reserved(int slot);
    template <class Tool>
    HRESULT GiveTool(int slot, const platform::ComPtr<Tool>& held, Tool** tool);

    LONG language_ = 1;
    std::string languageDirectory_;
    std::string helpDirectory_;
    platform::ComPtr<HostPointsEditor> pointsEditor_;
    platform::ComPtr<HostBucklingData> bucklingData_;
    platform::ComPtr<HostAdjoinModel> adjoinModel_;
    platform::ComPtr<IDispatch> takenResults_;
    CallLog log_;
};

}  // namespace host
