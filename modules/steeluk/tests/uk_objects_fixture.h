// steeluk's own objects made in the test process (the module's definition stands in for the
// module): the host's classes, a client site with the host's buckling tools as the module's host
// client, and the module's adjoin service and BS parameter classes registered in the process.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/code_module.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/host_buckling_tools.h"
#include "common/codefw/testing/member_service_test.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/client_site.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/steeluk_classes.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/ui/cwnd.h"

namespace steeluk_test {

using codefwtest::PutLongKey;

class UkObjectsTest : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        ASSERT_TRUE(site_);
        ASSERT_TRUE(tools_.Install(*site_.Get(), steeluk::CLSID_NormAdjoinService));
        platform::ComPtr<IClassFactory> factory;
        ASSERT_EQ(codefw::ThisModule().Com().GetClassObject(steeluk::CLSID_NormMembParamsBS59_2000, IClassFactory::iid,
                                                            factory.OutVoid()),
                  S_OK);
        ASSERT_EQ(CoRegisterClassObject(steeluk::CLSID_NormMembParamsBS59_2000, factory.Get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &paramsCookie_),
                  S_OK);
    }
    void TearDown() override
    {
        if (paramsCookie_ != 0) CoRevokeClassObject(paramsCookie_);
        tools_.Remove();
        HostExchangeTest::TearDown();
    }

    static platform::ComPtr<IQDsnMembDef> MakeDefinition()
    {
        platform::ComPtr<IQDsnMembDef> def;
        EXPECT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def.Out()), S_OK);
        return def;
    }
    static steeluk::MembDefRecord& RecordOf(const platform::ComPtr<IQDsnMembDef>& def)
    {
        return codefw::RecordAs<steeluk::MembDefRecord>(static_cast<codefw::CoNormMembDef*>(def.Get())->Record());
    }
    static HRESULT Save(IQDsnMembDef& def)
    {
        auto stream = host::CreateHostObject<host::DataStream>();
        return def.Save(stream.Get());
    }
    static std::unique_ptr<CWnd> MakeOwnerWindow()
    {
        auto window = std::make_unique<CWnd>();
        window->CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0);
        return window;
    }

    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    codefwtest::HostBucklingTools tools_;

private:
    DWORD paramsCookie_ = 0;
};

}  // namespace steeluk_test
