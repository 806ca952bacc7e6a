// A code service over the reference host: the host's stream class and the module's definition
// and calculation classes registered in the process, the host library stand-ins with their
// logs, and a host that gives no default definition.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/co_eu5_code_service.h"
#include "common/timberfw/co_eu5_memb_calc.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/data_stream_image.h"
#include "common/timberfw/member_data_stream.h"
#include "common/membdef/packed_definition.h"
#include "common/timberfw/tests/gateway_fixture.h"
#include "common/timberfw/tests/host_default_sources.h"
#include "common/timberfw/tests/timberfw_test_classes.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"

namespace timberfw_test {

class CodeServiceTest : public GatewayTest {
protected:
    void SetUp() override
    {
        GatewayTest::SetUp();
        ASSERT_EQ(classes_.Status(), S_OK);
        Register<timberfw::CoEu5MembDef>(kTestMembDefClass);
        Register<timberfw::CoEu5MembCalc>(kTestMembCalcClass);
        ASSERT_EQ(platform::ComObject<timberfw::CoEu5CodeService>::Create(nullptr, service_.Out()), S_OK);
    }
    void TearDown() override
    {
        RevokeOwnClasses();
        GatewayTest::TearDown();
    }

    template <class T>
    void Register(const CLSID& clsid)
    {
        platform::ComPtr<IClassFactory> factory;
        ASSERT_EQ(platform::CreateHostClassFactory<T>(factory.Out()), S_OK);
        DWORD cookie = 0;
        ASSERT_EQ(CoRegisterClassObject(clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
        cookies_.push_back(cookie);
    }
    void RevokeOwnClasses()
    {
        for (DWORD cookie : cookies_) CoRevokeClassObject(cookie);
        cookies_.clear();
    }

    // The record a definition object of the module holds.
    static MEMB_Definition& RecordOf(IQDsnMembDef* definition)
    {
        return static_cast<timberfw::CoEu5MembDef*>(definition)->Definition();
    }
    // A definition object of the module, made directly.
    static platform::ComPtr<IQDsnMembDef> NewDefinition()
    {
        platform::ComPtr<IQDsnMembDef> made;
        EXPECT_EQ(platform::ComObject<timberfw::CoEu5MembDef>::Create(nullptr, made.Out()), S_OK);
        return made;
    }

    // A packed block of a text and the stream image of record, as the host stores definitions.
    static std::vector<BYTE> PackedBlockOf(const MEMB_Definition& record)
    {
        const auto stream = host::CreateHostObject<host::DataStream>();
        DataStreamImage image;
        EXPECT_EQ(timberfw::MemberDataToHost(record, stream.Get()), 1);
        EXPECT_TRUE(timberfw::AppendStreamImage(stream.Get(), image));
        return membdef::PackDefinitionBlock("stored", image);
    }

    host::HostClasses classes_;
    timberfw::ScopedHostDefaultSource noHost_{&NoHostDefinition};
    platform::ComPtr<IQDsnCodeService> service_;
    std::vector<DWORD> cookies_;
};

}  // namespace timberfw_test
