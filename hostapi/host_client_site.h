// The host application's client object, handed to a module's code object (IQDsnClient slot 7);
// the module calls it whenever it needs the host while it holds it. Every slot returns an
// HRESULT; negative is failure. Out BSTRs are new and the module frees them; out interfaces
// carry one reference that the module releases.
#pragma once

#include "platform/com/unknown.h"

struct HostPointsEditor;
struct HostBucklingData;
struct HostAdjoinModel;

struct HostClientSite : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{3E0B7C41-5D2A-4F1B-9A61-7C2E4B8D1F07}");
    using base_interface = IDispatch;

    // 7: language of the texts, the "%03d" of the language library and help file names.
    virtual HRESULT GetLanguage(LONG* language) = 0;
    // 8: directory of the language libraries, ending with a path separator.
    virtual HRESULT GetLanguageDirectory(BSTR* directory) = 0;
    virtual HRESULT Reserved9() = 0;
    virtual HRESULT Reserved10() = 0;
    virtual HRESULT Reserved11() = 0;
    // 12: the internal-points editor; failure means no editor.
    virtual HRESULT GetPointsEditor(HostPointsEditor** editor) = 0;
    // 13: the buckling-data object of the adjoining-members tool; failure means no tool.
    virtual HRESULT GetBucklingData(HostBucklingData** data) = 0;
    // 14: the model of the members adjoining the member being checked.
    virtual HRESULT GetAdjoinModel(HostAdjoinModel** model) = 0;
    virtual HRESULT Reserved15() = 0;
    // 16: the module hands the host an object to show again; kind 1: a member results object
    // (queried for IDispatch) that the detailed checks have just recalculated. The host adds a
    // reference if it keeps it; the module reads nothing from the answer.
    virtual HRESULT TakeResults(LONG kind, IDispatch* results) = 0;
    virtual HRESULT Reserved17() = 0;
    virtual HRESULT Reserved18() = 0;
    // 19: directory of the compiled help files, ending with a path separator.
    virtual HRESULT GetHelpDirectory(BSTR* directory) = 0;

protected:
    ~HostClientSite() = default;
};
