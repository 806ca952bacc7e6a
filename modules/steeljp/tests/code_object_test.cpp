// The host's first steps with the module: discovery through the registry, the code object and
// the host client.
#include "common/modulecore/testing/code_object_checks.h"
#include "common/modulecore/testing/registry_reader.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_client.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"

namespace steeljp_test {
namespace {

using moduletest::ReadString;
using platform::ComPtr;

class CodeObject : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        const auto guid = ReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kelvast\\COM Services\\AIJ-ASD 05 - Kelvast 2006",
                                     "GUID");
        ASSERT_TRUE(guid);
        GUID clsid{};
        ASSERT_TRUE(platform::ParseGuid(*guid, clsid));
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code_.OutVoid()), S_OK);
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
    }

    host::HostClasses hostClasses_;
    ComPtr<IQDsnClient> code_;
    ComPtr<host::ClientSite> site_;
};

TEST_F(CodeObject, DiscoveryHandsTheCodeObjectTheHostClient)
{
    EXPECT_EQ(code_->SetHost(site_.Get()), S_OK);
    EXPECT_EQ(code_->SetHost(nullptr), E_POINTER);
}

TEST_F(CodeObject, UnitTableAsTheModuleStatesIt)
{
    moduletest::ExpectCodeUnitTable(code_.Get());
}

TEST_F(CodeObject, ModuleKindAndFlag)
{
    LONG kind = 0, flag = 7;
    EXPECT_EQ(code_->GetModuleKind(&kind), S_OK);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(code_->GetSpecialFlag(&flag), S_OK);
    EXPECT_EQ(flag, 0);
}

TEST_F(CodeObject, NullOutPointersAreRefused)
{
    moduletest::ExpectNullOutPointersRefused(code_.Get());
}

}  // namespace
}  // namespace steeljp_test
