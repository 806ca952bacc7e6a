/*
 * Tests how a member definition is put together in two layers: the record the host's library gives
 * for a kind, then the module's defaults over it. BuildMemberDefinition turns the member type into
 * a kind and takes the host layer from the installed source, here FromTestGateway, which asks the
 * gateway testGateway points at. That gateway creates a member service, gets the definition,
 * destroys the service and keeps the record for its kind. The library's call log tells a fresh
 * request from a kept record, so it is cleared wherever earlier calls would blur the answer.
 */
#include "common/timberfw/host_member_default.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/member_data_stream.h"
#include "common/timberfw/member_defaults.h"
#include "common/timberfw/qdsn_interface.h"
#include "common/timberfw/tests/gateway_fixture.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/comptr.h"

namespace timberfw_test {
namespace {

using host::libs::DefaultDefinition;
using host::libs::SetDefaultDefinition;
using host::libs::DsnLog;
using host::libs::kSlotCreateMemberService;
using host::libs::kSlotDestroyMemberService;
using host::libs::kSlotGetMemberDefinition;
using timberfw::BuildMemberDefinition;

// The gateway the default definitions come through in a test: one of its own, so that the
// libraries it loads go with it.
timberfw::QDSN_Interface* testGateway = nullptr;

// The source's signature has no room for a gateway, so the one to use comes through testGateway,
// which must be set before a definition is asked for.
void FromTestGateway(SHORT serviceKind, MEMB_Definition& record)
{
    timberfw::DefinitionFromHostLibrary(*testGateway, serviceKind, record);
}

// The default definitions of the host's member library, each marked so that the record that
// arrives tells which kind it came from.
class HostMemberDefault : public GatewayTest {
protected:
    HostMemberDefault() { testGateway = &gateway_; }
    // This body runs before the members are destroyed, so testGateway does not outlive the gateway
    // it points at.
    ~HostMemberDefault() override { testGateway = nullptr; }

    void SetUp() override
    {
        GatewayTest::SetUp();
        for (SHORT kind : {9, 10, 11}) {
            MEMB_Definition host = DefaultDefinition(kind).value();
            host.Name = "host kind " + std::to_string(kind);
            // Gives 90, 100 and 110 for the kinds 9, 10 and 11.
            host.DispLimitX = 10.0 * kind;
            host.HostText = "host text";
            host.gammaM0 = 1.5;  // the module's 1.3 goes over it
            // Three entries against the two of the module's default: a list that was merged
            // instead of replaced would show.
            host.CodeData.CurveInts = {5, 5, 5};
            ASSERT_TRUE(SetDefaultDefinition(kind, host));
        }
    }

    static std::vector<int> SlotsCalled()
    {
        std::vector<int> slots;
        for (const auto& call : DsnLog().Calls()) slots.push_back(call.slot);
        return slots;
    }

    timberfw::QDSN_Interface gateway_;
    // Declared after gateway_ and so destroyed before it: the source is gone by the time its
    // gateway goes.
    timberfw::ScopedHostDefaultSource source_{&FromTestGateway};
};

struct KindCase {
    LONG memberType;
    SHORT kind;
    SHORT suppCond;
    SHORT laterBuck;
    bool asked;  // the library is asked the first time of a kind; the gateway keeps its record
};

// The order of the rows counts. Type 2 makes the gateway fetch kind 9, so type 1, which has the
// same kind, finds the record kept and logs no call; placed first, type 1 would be the one that
// asks.
constexpr KindCase kKindCases[] = {{2, 9, 6, 3, true}, {3, 11, 6, 0, true}, {4, 10, 0, 3, true}, {1, 9, 6, 3, false}};

TEST_F(HostMemberDefault, TheHostRecordOfTheKindArrivesUnderTheModuleDefaults)
{
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.memberType);
        DsnLog().Clear();
        MEMB_Definition record;
        record.Name = "replaced";
        BuildMemberDefinition(c.memberType, record);
        EXPECT_EQ(record.Name, "host kind " + std::to_string(c.kind));
        EXPECT_EQ(record.DispLimitX, 10.0 * c.kind);
        EXPECT_EQ(record.HostText, "host text");
        EXPECT_EQ(record.SuppCondY, c.suppCond);
        EXPECT_EQ(record.LaterBuck, c.laterBuck);
        EXPECT_EQ(record.gammaM0, 1.3);
        EXPECT_EQ(record.CodeData.CurveInts, (std::vector<LONG>{0, 0}));
        if (c.asked) {
            EXPECT_EQ(DsnLog().ArgsOf(kSlotCreateMemberService),
                      std::vector<std::string>{"\"\", 0, null, 0, " + std::to_string(c.kind) + ", 2, 0"});
            EXPECT_EQ(SlotsCalled(),
                      (std::vector<int>{kSlotCreateMemberService, kSlotGetMemberDefinition, kSlotDestroyMemberService}));
        } else {
            EXPECT_TRUE(SlotsCalled().empty());
        }
        // Holds for a kept record as well as a fetched one: no service stays open once the
        // definition is built.
        EXPECT_TRUE(host::libs::OpenMemberServices().empty());
    }
    EXPECT_EQ(gateway_.GetGroupId(), 2);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

// Without a host record the module's defaults go over what the record held.
TEST_F(HostMemberDefault, AFailedCreateGivesTheModuleDefaultsAlone)
{
    DsnLog().FailCall(kSlotCreateMemberService, 0, E_FAIL);
    MEMB_Definition record;
    record.Name = "kept";
    record.gammaM0 = 2.0;
    BuildMemberDefinition(4, record);
    EXPECT_EQ(record.Name, "kept");
    EXPECT_EQ(record.gammaM0, 1.3);
    EXPECT_EQ(record.SuppCondY, 0);
    // Without a service there is nothing to get or destroy, so the failed create is the only call.
    EXPECT_EQ(SlotsCalled(), std::vector<int>{kSlotCreateMemberService});
}

// The service exists by the time the get fails, so it must still be destroyed or it would stay
// open in the library.
TEST_F(HostMemberDefault, AFailedGetGivesTheModuleDefaultsAloneAndTheServiceIsDestroyed)
{
    DsnLog().FailCall(kSlotGetMemberDefinition, 0, E_FAIL);
    MEMB_Definition record;
    record.Name = "kept";
    BuildMemberDefinition(3, record);
    EXPECT_EQ(record.Name, "kept");
    EXPECT_EQ(record.LaterBuck, 0);
    EXPECT_EQ(record.CodeData.CurveValues, (std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(SlotsCalled(),
              (std::vector<int>{kSlotCreateMemberService, kSlotGetMemberDefinition, kSlotDestroyMemberService}));
    EXPECT_TRUE(host::libs::OpenMemberServices().empty());
}

// A kind the host gave no record for is asked again next time; a record it gave is kept.
TEST_F(HostMemberDefault, OnlyARecordTheHostGaveIsKept)
{
    DsnLog().FailCall(kSlotGetMemberDefinition, 0, E_FAIL);
    MEMB_Definition record;
    BuildMemberDefinition(3, record);
    // The failed get must not leave an empty record behind as the kept one for kind 11.
    EXPECT_NE(record.Name, "host kind 11");
    DsnLog().ClearFaults();
    DsnLog().Clear();
    BuildMemberDefinition(3, record);
    EXPECT_EQ(record.Name, "host kind 11");
    // Three calls, create, get and destroy, show that the library was really asked again.
    EXPECT_EQ(SlotsCalled().size(), 3u);
    DsnLog().Clear();
    // Blanks the record, so that the name found below can only come from what the gateway kept.
    record = MEMB_Definition{};
    BuildMemberDefinition(3, record);
    EXPECT_EQ(record.Name, "host kind 11");
    EXPECT_TRUE(SlotsCalled().empty());
}

TEST_F(HostMemberDefault, AMissingLibraryRaisesAfterItsMessageWithTheRecordAsItWas)
{
    timberfw::QDSN_Interface gateway({"missing_dsn.dll", "missing_dsnd.dll", "missing_dsnq2.dll"});
    MEMB_Definition record;
    record.Name = "as it was";
    // The gateway is passed directly and no guard stands around the call, so the exception itself
    // reaches the test.
    EXPECT_THROW(timberfw::DefinitionFromHostLibrary(gateway, 9, record), timberfw::UDynamicLibrary::Ex_UnableToLoad);
    EXPECT_EQ(record.Name, "as it was");
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 1u);
}

TEST_F(HostMemberDefault, AMissingLibraryFailsTheLoadSlotWithOneMessage)
{
    platform::ComPtr<IQDsnMembDef> def;
    ASSERT_EQ(platform::ComObject<timberfw::CoEu5MembDef>::Create(nullptr, def.Out()), S_OK);
    auto stream = host::CreateHostObject<host::DataStream>();
    // Saving first gives Load a stream written by the same class, which leaves the missing library
    // as the reason for the failure.
    ASSERT_EQ(def->Save(stream.Get()), S_OK);

    timberfw::QDSN_Interface missing({"missing_dsn.dll", "missing_dsnd.dll", "missing_dsnq2.dll"});
    // The pointer now leads to a local gateway and has to be put back before that goes out of
    // scope. The checks in between are EXPECTs, which do not leave the function when they fail.
    testGateway = &missing;
    EXPECT_EQ(def->Load(stream.Get()), E_FAIL);
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 1u);
    testGateway = &gateway_;
}

// A load reads the stream over the host's record of kind 9.
TEST_F(HostMemberDefault, ALoadStartsFromTheHostRecord)
{
    platform::ComPtr<IQDsnMembDef> def;
    ASSERT_EQ(platform::ComObject<timberfw::CoEu5MembDef>::Create(nullptr, def.Out()), S_OK);
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(def->Save(stream.Get()), S_OK);
    // With the log empty, the one create found below must come from Load. It also shows that kind
    // 9 had not been kept before, as a kept record logs no call.
    DsnLog().Clear();
    ASSERT_EQ(def->Load(stream.Get()), S_OK);
    const MEMB_Definition& loaded = static_cast<timberfw::CoEu5MembDef*>(def.Get())->Definition();
    EXPECT_EQ(loaded.HostText, "host text");  // not in the stream
    EXPECT_EQ(DsnLog().ArgsOf(kSlotCreateMemberService), std::vector<std::string>{"\"\", 0, null, 0, 9, 2, 0"});
}

}  // namespace
}  // namespace timberfw_test
