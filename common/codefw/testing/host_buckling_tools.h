// The host's buckling tools for a module's dialog tests: the adjoining-members tool and the
// points editor set on the client site, the site as the module's host client, and the module's
// adjoin service class (where the module has one: GUID_NULL for none) registered in the
// process. Remove (or the destructor) undoes it all.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "host/objects/buckling_data.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"

namespace codefwtest {

class HostBucklingTools {
public:
    HostBucklingTools() = default;
    ~HostBucklingTools() { Remove(); }
    HostBucklingTools(const HostBucklingTools&) = delete;
    HostBucklingTools& operator=(const HostBucklingTools&) = delete;

    ::testing::AssertionResult Install(host::ClientSite& site, const CLSID& adjoinService)
    {
        bucklingData = host::CreateHostObject<host::BucklingData>();
        editor = host::CreateHostObject<host::PointsEditor>();
        if (!bucklingData || !editor) return ::testing::AssertionFailure() << "no host tools";
        site_ = &site;
        site.SetBucklingData(bucklingData.Get());
        site.SetPointsEditor(editor.Get());
        if (codefw::ThisModule().Context().SetHostClient(&site) != 1)
            return ::testing::AssertionFailure() << "the module refused the host site";
        // A module without an adjoin service has the points editor only.
        if (adjoinService == GUID_NULL) return ::testing::AssertionSuccess();
        platform::ComPtr<IClassFactory> factory;
        if (codefw::ThisModule().Com().GetClassObject(adjoinService, IClassFactory::iid, factory.OutVoid()) != S_OK)
            return ::testing::AssertionFailure() << "no adjoin service class";
        if (CoRegisterClassObject(adjoinService, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_) !=
            S_OK)
            return ::testing::AssertionFailure() << "the adjoin service class was not registered";
        return ::testing::AssertionSuccess();
    }

    void Remove()
    {
        if (cookie_ != 0) CoRevokeClassObject(cookie_);
        cookie_ = 0;
        if (site_ == nullptr) return;
        site_->SetBucklingData(nullptr);
        site_->SetPointsEditor(nullptr);
        codefw::ThisModule().Context().SetHostClient(nullptr);
        site_ = nullptr;
        bucklingData.Reset();
        editor.Reset();
    }

    platform::ComPtr<host::BucklingData> bucklingData;
    platform::ComPtr<host::PointsEditor> editor;

private:
    host::ClientSite* site_ = nullptr;
    DWORD cookie_ = 0;
};

}  // namespace codefwtest
