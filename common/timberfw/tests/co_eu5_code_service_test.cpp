/*
 * Checks that the code service creates definition and calculation objects, leaves a configuration
 * alone, and translates between the host's tag and the member kind. For definitions, a replaced
 * source of host defaults records which service kind was asked for, and the finished object is
 * saved to a stream and read back to see what it holds. Failing calls are made with out values set
 * beforehand, so that it shows whether the service cleared them.
 */
#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/code_service_exchange.h"
#include "common/timberfw/dynamic_library.h"
#include "common/timberfw/member_data_stream.h"
#include "common/timberfw/member_kind_map.h"
#include "common/timberfw/tests/code_service_fixture.h"
#include "host/objects/calc_config.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/ui/ui_records.h"

namespace timberfw_test {
namespace {

// The service kinds the host was asked for, in order.
std::vector<SHORT> askedKinds;

// Passed by address as the default source, so it keeps its findings in askedKinds, which the test
// empties before each creation.
void RecordingHostDefinition(SHORT serviceKind, MEMB_Definition& record)
{
    askedKinds.push_back(serviceKind);
    record = KnownHostRecord();
}

// The service has to turn this exception into E_FAIL instead of letting it reach the host.
void MissingHostLibrary(SHORT, MEMB_Definition&) { throw timberfw::UDynamicLibrary::Ex_UnableToLoad("dsn.dll"); }

// What a definition object holds, read back through its stream as the host would.
MEMB_Definition SavedRecord(IQDsnMembDef* definition)
{
    const auto stream = host::CreateHostObject<host::DataStream>();
    MEMB_Definition record;
    EXPECT_EQ(definition->Save(stream.Get()), S_OK);
    // Answers 1 on success, not an HRESULT, so S_OK would be the wrong value to compare with.
    EXPECT_EQ(timberfw::MemberDataFromHost(stream.Get(), record), 1);
    return record;
}

// Each member type's defaults over the host's definition of its service kind.
struct TypeCase {
    LONG memberType;
    SHORT serviceKind;
    // One value expected in all four SuppCond fields.
    SHORT suppCond;
    SHORT laterBuck;
    SHORT loadY;
};

TEST_F(CodeServiceTest, ADefinitionOfEachMemberTypeHoldsThatTypesDefaults)
{
    // Types 1 and 2 share service kind 9 and its values. Type 3 differs in LaterBuck, which is 0,
    // and type 4 in its support conditions and LoadY, both 0.
    const TypeCase cases[] = {
        {1, 9, 6, 3, 1},
        {2, 9, 6, 3, 1},
        {3, 11, 6, 0, 1},
        {4, 10, 0, 3, 0},
    };
    // Stays in place for the whole loop, so both the creation and the reading back run with this
    // source.
    const timberfw::ScopedHostDefaultSource host(&RecordingHostDefinition);
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.memberType);
        askedKinds.clear();
        platform::ComPtr<IQDsnMembDef> definition;
        ASSERT_EQ(service_->CreateMemberDefinition(c.memberType, definition.Out()), S_OK);
        ASSERT_NE(definition.Get(), nullptr);
        ASSERT_FALSE(askedKinds.empty());
        // Only the first request is tied to the member type; later ones are allowed.
        EXPECT_EQ(askedKinds.front(), c.serviceKind);
        const MEMB_Definition record = SavedRecord(definition.Get());
        for (SHORT supp : {record.SuppCondY, record.SuppCondZ, record.SuppCond3, record.SuppCond4})
            EXPECT_EQ(supp, c.suppCond);
        EXPECT_EQ(record.LaterBuck, c.laterBuck);
        EXPECT_EQ(record.LoadY, c.loadY);
        EXPECT_EQ(record.gammaM0, 1.3);         // the module's, over the host's 1.5
        EXPECT_EQ(record.DispLimitX, 200.0);    // the host's, kept
        EXPECT_EQ(record.Name, "host default");
    }
}

TEST_F(CodeServiceTest, ADefinitionNeedsAnOutPointerTheHostLibraryAndItsClass)
{
    EXPECT_EQ(service_->CreateMemberDefinition(1, nullptr), E_POINTER);

    // An invalid pointer that is never followed; finding null afterwards proves that the service
    // cleared it.
    IQDsnMembDef* definition = reinterpret_cast<IQDsnMembDef*>(1);
    {
        // The inner block ends this source before the classes are revoked, so the second failure
        // comes from the missing class alone.
        const timberfw::ScopedHostDefaultSource host(&MissingHostLibrary);
        EXPECT_EQ(service_->CreateMemberDefinition(1, &definition), E_FAIL);
        EXPECT_EQ(definition, nullptr);
    }
    RevokeOwnClasses();
    definition = reinterpret_cast<IQDsnMembDef*>(1);
    EXPECT_EQ(service_->CreateMemberDefinition(1, &definition), E_FAIL);
    EXPECT_EQ(definition, nullptr);
}

TEST_F(CodeServiceTest, ACalculationIsMadeThroughItsClass)
{
    platform::ComPtr<IQDsnMembCalc> calc;
    ASSERT_EQ(service_->CreateMemberCalc(calc.Out()), S_OK);
    ASSERT_NE(calc.Get(), nullptr);
    LONG can = 0;
    // A call on the new object shows that it works, not merely that a pointer came back.
    EXPECT_EQ(calc->CanCalculate(&can), S_OK);
    EXPECT_EQ(can, 1);

    EXPECT_EQ(service_->CreateMemberCalc(nullptr), E_POINTER);
    // Comes after the successful creation above, which needs the class to be registered.
    RevokeOwnClasses();
    IQDsnMembCalc* none = reinterpret_cast<IQDsnMembCalc*>(1);
    EXPECT_EQ(service_->CreateMemberCalc(&none), E_FAIL);
    EXPECT_EQ(none, nullptr);
}

// Nothing to configure: changed is 0 and the configuration is not asked anything.
TEST_F(CodeServiceTest, TheConfigurationIsNeverChanged)
{
    const host::CallLogging logging;
    const auto config = host::CreateHostObject<host::CalcConfig>();
    // 7 is a value the service does not give here, so a 0 afterwards must have been written.
    LONG changed = 7;
    EXPECT_EQ(service_->EditCalcConfiguration(0, config.Get(), &changed), S_OK);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(config->Log().Calls().empty());
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());

    EXPECT_EQ(service_->EditCalcConfiguration(0, config.Get(), nullptr), E_POINTER);
    changed = 7;
    EXPECT_EQ(service_->EditCalcConfiguration(0, nullptr, &changed), E_FAIL);
    // The out value is cleared even though the call fails, unlike ManualVerification, which leaves
    // its result untouched on failure.
    EXPECT_EQ(changed, 0);
}

TEST(MemberKindMap, SwapsThreeAndFourAndKeepsTwoAnythingElseIsOne)
{
    // Pairs of input and mapped kind. Applying the map twice gives back 1 to 4 (3 to 4 to 3),
    // while 0, 5 and -3 fall to 1 and cannot be recovered.
    const LONG cases[][2] = {{2, 2}, {3, 4}, {4, 3}, {0, 1}, {1, 1}, {5, 1}, {-3, 1}};
    for (const auto& c : cases) EXPECT_EQ(timberfw::MapMemberKind(c[0]), c[1]) << c[0];
}

// The tag becomes the member kind on reading and comes back through the same map on writing.
TEST_F(CodeServiceTest, TheTagGoesThroughTheMemberKindMapBothWays)
{
    // Tag put, kind read, tag written back: 3 becomes kind 4 and returns as 3, but 5 becomes kind
    // 1 and returns as 1, so a round trip changes tags outside 1 to 4.
    const LONG cases[][3] = {{3, 4, 3}, {4, 3, 4}, {2, 2, 2}, {0, 1, 1}, {1, 1, 1}, {5, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // A new object for each case, so no tag is left over from the one before.
        const platform::ComPtr<IQDsnMembDef> definition = NewDefinition();
        ASSERT_EQ(definition->PutTag(c[0]), S_OK);
        MEMB_Definition record;
        ASSERT_EQ(timberfw::CodeService_ReadMember(definition.Get(), record), 1);
        EXPECT_EQ(record.MemberKind, c[1]);
        // Writes to the object it was read from, so the tag checked below has replaced the one put
        // at the start.
        ASSERT_EQ(timberfw::CodeService_WriteMember(record, definition.Get()), 1);
        LONG tag = 0;
        ASSERT_EQ(definition->GetTag(&tag), S_OK);
        EXPECT_EQ(tag, c[2]);
    }
}

}  // namespace
}  // namespace timberfw_test
