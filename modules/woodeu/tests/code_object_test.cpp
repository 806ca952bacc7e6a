// The host's first steps with the module: discovery through the registry, the code object, the
// host client and the units the module states.
#include "common/modulecore/testing/code_object_checks.h"
#include "common/modulecore/testing/registry_reader.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_client.h"
#include "modules/woodeu/tests/module_fixture.h"
#include "modules/woodeu/woodeu_classes.h"
#include "platform/com/bstr.h"
#include "platform/com/classfactory.h"
#include "platform/com/comptr.h"

namespace woodeu_test {
namespace {

using moduletest::ReadString;
using platform::ComPtr;

ULONG ReferencesOn(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

class CodeObject : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        const auto guid =
            ReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kelvast\\COM Services\\Eurocode 5 - Kelvast 2000", "GUID");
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
    EXPECT_EQ(ReferencesOn(site_.Get()), 2u) << "the module holds one reference";
    EXPECT_EQ(code_->SetHost(nullptr), E_POINTER);
    EXPECT_EQ(ReferencesOn(site_.Get()), 2u) << "a null client keeps the one bound";
}

TEST_F(CodeObject, ASecondClientReleasesTheFirstOnce)
{
    auto second = host::CreateHostObject<host::ClientSite>();
    ASSERT_TRUE(second);
    ASSERT_EQ(code_->SetHost(site_.Get()), S_OK);
    ASSERT_EQ(code_->SetHost(second.Get()), S_OK);
    EXPECT_EQ(ReferencesOn(site_.Get()), 1u);
    EXPECT_EQ(ReferencesOn(second.Get()), 2u);
    // Another code object hands its client to the same module-wide holder.
    ComPtr<IQDsnClient> other;
    ASSERT_EQ(CoCreateInstance(woodeu::CLSID_Eu5Code, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid,
                               other.OutVoid()),
              S_OK);
    ASSERT_EQ(other->SetHost(site_.Get()), S_OK);
    EXPECT_EQ(ReferencesOn(second.Get()), 1u);
    EXPECT_EQ(ReferencesOn(site_.Get()), 2u);
}

TEST_F(CodeObject, UnitTableAsTheModuleStatesIt)
{
    moduletest::ExpectCodeUnitTable(code_.Get());
}

TEST_F(CodeObject, ModuleKindTwoAndFlagZero)
{
    LONG kind = 0, flag = 7;
    EXPECT_EQ(code_->GetModuleKind(&kind), S_OK);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(code_->GetSpecialFlag(&flag), S_OK);
    EXPECT_EQ(flag, 0);
}

TEST_F(CodeObject, NullOutPointersAreRefused)
{
    moduletest::ExpectNullOutPointersRefused(code_.Get());
}

// Registered ahead of their objects: the code service, member definition, calculation and
// results classes answer E_NOTIMPL until they are built, and leave no object behind.
TEST_F(CodeObject, ClassesNotBuiltYetAnswerNotImplemented)
{
    IQDsnCodeService* service = reinterpret_cast<IQDsnCodeService*>(1);
    EXPECT_EQ(code_->CreateCodeService(&service), E_NOTIMPL);
    EXPECT_EQ(service, nullptr);
    for (const CLSID* clsid : {&woodeu::CLSID_Eu5CodeService, &woodeu::CLSID_Eu5MembDef, &woodeu::CLSID_Eu5MembCalc,
                               &woodeu::CLSID_Eu5MembRes}) {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(getClassObject_(*clsid, IClassFactory::iid, factory.OutVoid()), S_OK);
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, &object), E_NOTIMPL)
            << platform::GuidToString(*clsid);
        EXPECT_EQ(object, nullptr);
    }
    code_.Reset();
    EXPECT_EQ(canUnloadNow_(), S_OK);
}

}  // namespace
}  // namespace woodeu_test
