// The code service of the module: member definitions with the defaults of a member type, new member
// calculations, the dialog slots that are not offered yet, and their failures.
#include <functional>
#include <memory>
#include <vector>

#include "host/objects/client_site.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_client.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/definition/memb_def_stream.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"
#include "platform/testing/test_paths.h"

namespace steeljp_test {
namespace {

using platform::ComPtr;

// Drives the code service through the module's class objects and checks what its create and dialog
// slots return. SetUp brings up the host's classes, hands a client site to a code object and only
// then makes the service, which the tests call through service_. The module's own classes start
// unregistered, so a test that expects a definition or a calculation calls registerServer_ first.
// TearDown lets go of the service and the host's classes before the base fixture's teardown runs.
class CodeServiceObject : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // Held by pointer so that a test can take the host's classes away halfway;
        // CreateMemberDefinition fails once they are gone.
        hostClasses_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(hostClasses_->Status(), S_OK);
        site_ = host::CreateHostObject<host::ClientSite>();
        site_->SetLanguageDirectory(test_paths::BinDir());
        // The service through the module's class object: its own classes stay unregistered until a
        // test registers them.
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(getClassObject_(steeljp::CLSID_NormCode, IClassFactory::iid, factory.OutVoid()), S_OK);
        // This reference ends with SetUp. The site stays alive in site_, and the tests work with
        // the service alone.
        ComPtr<IQDsnClient> code;
        ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnClient::iid, code.OutVoid()), S_OK);
        ASSERT_EQ(code->SetHost(site_.Get()), S_OK);
        ASSERT_EQ(getClassObject_(steeljp::CLSID_NormCodeService, IClassFactory::iid, factory.OutVoid()), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnCodeService::iid, service_.OutVoid()), S_OK);
    }

    void TearDown() override
    {
        // The service goes first, while the host's classes still exist. A test may have reset
        // either pointer already; a second reset does nothing.
        service_.Reset();
        hostClasses_.reset();
        ModuleTest::TearDown();
    }

    std::unique_ptr<host::HostClasses> hostClasses_;
    ComPtr<host::ClientSite> site_;
    ComPtr<IQDsnCodeService> service_;
};

TEST_F(CodeServiceObject, NullOutPointersAreRefused)
{
    LONG out = 0;
    // Nothing is registered here, and with a valid pointer CreateMemberDefinition and
    // CreateMemberCalc would return E_FAIL in that state. E_POINTER therefore also shows that the
    // null pointer is noticed before the class is looked for.
    const std::vector<std::function<HRESULT()>> slots = {
        [&] { return service_->CreateMemberDefinition(2, nullptr); },
        [&] { return service_->CreateMemberCalc(nullptr); },
        [&] { return service_->ManualVerification(0, nullptr, nullptr); },
        [&] { return service_->EditCalcConfiguration(0, nullptr, nullptr); },
    };
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i](), E_POINTER) << "case " << i;
    EXPECT_EQ(out, 0);
}

TEST_F(CodeServiceObject, DefinitionsCarryTheDefaultsOfTheirMemberType)
{
    ASSERT_EQ(registerServer_(), S_OK);
    // Types 3 and 4 have names of their own; 0 and the negative -7 stand for types without one and
    // fall back to the name of type 2.
    const struct {
        LONG type;
        const char* name;
    } cases[] = {{2, "Member"}, {3, "Column"}, {4, "Beam"}, {0, "Member"}, {-7, "Member"}};
    // Gives the expected record its name by text id, so that the comparison of whole records below
    // covers the name as well.
    const codefw::TextSource names = [](UINT id) {
        return id == 21028 ? std::string("Column") : id == 21027 ? std::string("Beam") : std::string("Member");
    };
    for (const auto& c : cases) {
        ComPtr<IQDsnMembDef> def;
        ASSERT_EQ(service_->CreateMemberDefinition(c.type, def.Out()), S_OK) << c.type;
        ASSERT_TRUE(def);
        ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
        ASSERT_EQ(def->Save(stream.Get()), S_OK);
        steeljp::MembDefRecord read, expected;
        // Success is 1 here, not S_OK. The stream is read straight after Save, with no seek
        // between them in the test.
        ASSERT_EQ(steeljp::ReadMembDefRecord(stream.Get(), read, 0.0), 1);
        steeljp::InitMembDefRecord(c.type, expected, names);
        // The literal name is checked apart from the whole record, because read and expected both
        // come from the module's own defaults and could share a mistake.
        EXPECT_EQ(read.name, c.name) << c.type;
        EXPECT_TRUE(read == expected) << c.type;
    }
}

TEST_F(CodeServiceObject, NoDefinitionWithoutItsClassOrAHostStream)
{
    ComPtr<IQDsnMembDef> def;
    EXPECT_EQ(service_->CreateMemberDefinition(2, def.Out()), E_FAIL);  // not registered
    EXPECT_FALSE(def);
    ASSERT_EQ(registerServer_(), S_OK);
    // The definition's class is registered by now, so the next E_FAIL can only come from the
    // missing host classes.
    hostClasses_.reset();
    EXPECT_EQ(service_->CreateMemberDefinition(2, def.Out()), E_FAIL);
    EXPECT_FALSE(def);
    // S_FALSE while the service lives shows that the module does count its objects; without this
    // line the S_OK below would prove less.
    EXPECT_EQ(canUnloadNow_(), S_FALSE);  // the service itself
    service_.Reset();
    EXPECT_EQ(canUnloadNow_(), S_OK);  // the new definition went on failure
}

TEST_F(CodeServiceObject, EachCalculationIsANewObject)
{
    ComPtr<IQDsnMembCalc> calc;
    EXPECT_EQ(service_->CreateMemberCalc(calc.Out()), E_FAIL);  // not registered
    EXPECT_FALSE(calc);
    ASSERT_EQ(registerServer_(), S_OK);
    ComPtr<IQDsnMembCalc> other;
    ASSERT_EQ(service_->CreateMemberCalc(calc.Out()), S_OK);
    ASSERT_EQ(service_->CreateMemberCalc(other.Out()), S_OK);
    // Both calculations are held at once: had the first been released, the second could be given
    // the same address and the comparison would say nothing.
    ASSERT_TRUE(calc && other);
    EXPECT_NE(calc.Get(), other.Get());
    // Starts at 0, so the 1 expected below must have been written by the call.
    LONG can = 0;
    EXPECT_EQ(calc->CanCalculate(&can), S_OK);
    EXPECT_EQ(can, 1);
}

TEST_F(CodeServiceObject, DialogsAreNotOfferedYet)
{
    ASSERT_EQ(registerServer_(), S_OK);
    ComPtr<IQDsnMembDef> def;
    ASSERT_EQ(service_->CreateMemberDefinition(2, def.Out()), S_OK);
    EXPECT_EQ(service_->EditMemberDefinition(0, 1, 0, nullptr), E_FAIL);  // opening one: memb_def_dialog tests
    // Starts at a value other than the expected 2, which shows that the slot fills its out value
    // even though it returns E_FAIL.
    LONG result = 0;
    EXPECT_EQ(service_->ManualVerification(0, nullptr, &result), E_FAIL);
    EXPECT_EQ(result, 2);  // as a cancelled verification
    // The 5 must be overwritten. Because the slot returns S_OK, a caller learns from the 0, not
    // from the return code, that nothing was written.
    LONG written = 5;
    EXPECT_EQ(service_->EditCalcConfiguration(0, nullptr, &written), S_OK);  // reports through its out value
    EXPECT_EQ(written, 0);
}

}  // namespace
}  // namespace steeljp_test
