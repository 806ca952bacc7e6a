/*
 * Checks the member services through the loaded exports: what record a service starts from, how
 * long its handle is good, what is logged, and that threads do not disturb each other. Most tests
 * create a service, read its record with get_ and compare it with a record built beside it.
 * Services that a test leaves open are cleared by the fixture's scoped reset, so the next test
 * starts with an empty table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/membdef/packed_definition.h"
#include "host/libs/default_definitions.h"
#include "host/libs/tests/host_libraries_fixture.h"
#include "platform/testing/on_threads.h"

namespace hostlibs_test {
namespace {

using host::libs::DsnLog;
using host::libs::OpenMemberServices;

class MemberServicesTest : public HostLibrariesTest {};

// One value stands for several fields: suppCond for the four support conditions, loadY for both
// LoadY and LoadYAux.
struct KindCase {
    SHORT kind;
    SHORT suppCond;
    SHORT laterBuck;
    SHORT loadY;
};

// The defaults of the member types: kind 11 for type 3, 10 for type 4, 9 for any other.
constexpr KindCase kKinds[] = {
    {11, 6, 0, 1},
    {10, 0, 3, 0},
    {9, 6, 3, 1},
};

TEST_F(MemberServicesTest, DefaultRecordsOfTheKindsCarryTheirSupportBucklingAndLoadTypes)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        // CreateDefault passes no record, so what is read here comes from the host's default for
        // the kind.
        const MEMB_Definition* record = get_(CreateDefault(c.kind));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->SuppCondY, c.suppCond);
        EXPECT_EQ(record->SuppCondZ, c.suppCond);
        EXPECT_EQ(record->SuppCond3, c.suppCond);
        EXPECT_EQ(record->SuppCond4, c.suppCond);
        EXPECT_EQ(record->LaterBuck, c.laterBuck);
        EXPECT_EQ(record->LoadY, c.loadY);
        EXPECT_EQ(record->LoadYAux, c.loadY);
    }
}

// Beyond the types of its member type the host gives nothing: every other field as a new record
// has it, no name, no lists, no packed data. The module writes its own defaults over it.
TEST_F(MemberServicesTest, DefaultRecordsHoldNothingBesideTheTypesOfTheirKind)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        MEMB_Definition expected;
        // Starts from a new record and sets only the fields of the kind, so the comparison below
        // also covers every field left alone.
        expected.SuppCondY = expected.SuppCondZ = expected.SuppCond3 = expected.SuppCond4 = c.suppCond;
        expected.LaterBuck = c.laterBuck;
        expected.LoadY = expected.LoadYAux = c.loadY;
        const MEMB_Definition* record = get_(CreateDefault(c.kind));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(*record, expected);
        // Checked apart from the comparison, which would still hold if a new record itself came
        // with a name or a block.
        EXPECT_TRUE(record->Name.empty());
        EXPECT_FALSE(record->HasBuffer());
        EXPECT_TRUE(record->CodeData.CurveValues.empty());
    }
}

TEST_F(MemberServicesTest, AServiceStartsFromACopyOfTheModulesRecord)
{
    MEMB_Definition module;
    module.Name = "beam 1";
    module.gammaM0 = 1.25;
    // A list and a packed block are included so that the copy is tested beyond plain numbers.
    module.CodeData.IntBracesY = {0.25, 0.5};
    const std::vector<BYTE> block = membdef::PackDefinitionBlock("stored", DataStreamImage{{7}, {}, {}});
    ASSERT_TRUE(module.SetBuffer(block.data(), static_cast<LONG>(block.size())));

    DSN_MemberService* service = create_("beam 1", 0, &module, nullptr, kMemberServiceEdit, 2, 0);
    // Taken before the change below: copy keeps 1.25 while module goes to 9.0, so a service that
    // shared the module's record would fail the comparison.
    const MEMB_Definition copy = module;
    module.gammaM0 = 9.0;
    ASSERT_NE(get_(service), nullptr);
    EXPECT_EQ(*get_(service), copy);
    EXPECT_NE(get_(service), &module);
}

TEST_F(MemberServicesTest, AnEditWithoutRecordStartsEmpty)
{
    // The two edit modes have no default definition, so the record stays as it was constructed.
    for (SHORT mode : {kMemberServiceEdit, kMemberServiceEditOnce}) EXPECT_EQ(*get_(CreateDefault(mode)), MEMB_Definition{});
}

TEST_F(MemberServicesTest, ServicesAreOpenUntilDestroyedAndUnknownHandlesAnswerNull)
{
    DSN_MemberService* first = CreateDefault(9);
    DSN_MemberService* second = CreateDefault(10);
    EXPECT_EQ(OpenMemberServices(), (std::vector<DSN_MemberService*>{first, second}));
    destroy_(first);
    // The handle is only looked up by address, so asking with a destroyed one answers null and
    // does not touch freed memory.
    EXPECT_EQ(get_(first), nullptr);
    EXPECT_NE(get_(second), nullptr);
    // Destroying again, or destroying null, finds nothing to take out and must leave the second
    // service open.
    destroy_(first);
    destroy_(nullptr);
    EXPECT_EQ(get_(nullptr), nullptr);
    EXPECT_EQ(OpenMemberServices(), std::vector<DSN_MemberService*>{second});
}

TEST_F(MemberServicesTest, CallsAreLoggedWithTheirArguments)
{
    DSN_MemberService* service = create_("a b", -3, nullptr, nullptr, 11, 2, 4);
    get_(service);
    destroy_(service);
    // In order: name, value, no definition, 0 for the missing partner's window, mode, group and
    // last. Handles are logged as "set" because their addresses change from run to run.
    EXPECT_EQ(DsnLog().Calls(), (std::vector<host::Call>{{host::libs::kSlotCreateMemberService, "\"a b\", -3, null, 0, 11, 2, 4"},
                                                         {host::libs::kSlotGetMemberDefinition, "set"},
                                                         {host::libs::kSlotDestroyMemberService, "set"}}));
}

// A stored default with packed data hands a copy of the block to every new service.
TEST_F(MemberServicesTest, PackedDataOfADefaultReachesTheServiceWhole)
{
    const DataStreamImage image{{1, -2, 3}, {0.5, 2.0}, {"name", ""}};
    const std::vector<BYTE> block = membdef::PackDefinitionBlock("stored", image);
    // This is a copy; the block added to it reaches the host only through SetDefaultDefinition.
    MEMB_Definition stored = host::libs::DefaultDefinition(9).value();
    ASSERT_TRUE(stored.SetBuffer(block.data(), static_cast<LONG>(block.size())));
    ASSERT_TRUE(host::libs::SetDefaultDefinition(9, stored));

    const MEMB_Definition* record = get_(CreateDefault(9));
    ASSERT_TRUE(record->HasBuffer());
    // Compares the raw bytes over the full size, so a cut or altered block fails even if its text
    // still reads well.
    EXPECT_EQ(std::vector<BYTE>(record->GetBuffer(), record->GetBuffer() + record->GetBufferSize()), block);
    EXPECT_EQ(record->GetPackedText(), "stored");
    DataStreamImage read;
    ASSERT_TRUE(membdef::ReadPackedImage(*record, read));
    EXPECT_EQ(read, image);

    // Destroys the service that record points into, so record must not be used from here on. The
    // built-in default, which has no block, is back.
    host::libs::ResetHostLibraries();
    EXPECT_FALSE(host::libs::DefaultDefinition(9).value().HasBuffer());
    // A kind without a default cannot be given one either: setting it is refused.
    EXPECT_EQ(host::libs::DefaultDefinition(12), std::nullopt);
    EXPECT_FALSE(host::libs::SetDefaultDefinition(12, stored));
}

// Modules checking separate members on separate threads each create, read and destroy their
// own services at once (the timber modules do it at every calculation). Each thread finds its
// own record and nothing is left open; an unguarded table loses services or frees one twice.
TEST_F(MemberServicesTest, ServicesOfSeparateThreadsStayTheirOwn)
{
    constexpr int kThreads = 6;
    constexpr int kRounds = 300;
    // One counter per thread, so the threads write to separate elements and need no lock; the
    // totals are checked on the main thread.
    std::vector<int> wrong(kThreads, 0);
    test_threads::RunOnThreads(kThreads, [&](int t) {
        MEMB_Definition own;
        own.Name = "member " + std::to_string(t);
        // Threads 0 to 5 get kinds 9, 10, 11, 9, 10, 11, so each kind is used by two threads at
        // once.
        const SHORT kind = static_cast<SHORT>(9 + t % 3);
        for (int round = 0; round < kRounds; ++round) {
            // The name differs per thread, so a record that belongs to another thread is noticed
            // below.
            DSN_MemberService* edited = create_("", t, &own, nullptr, kMemberServiceEdit, 2, 0);
            DSN_MemberService* fallback = CreateDefault(kind);
            const MEMB_Definition* record = get_(edited);
            const MEMB_Definition* standard = get_(fallback);
            if (record == nullptr || record->Name != own.Name) ++wrong[t];
            // Among the three kinds only 10 has LoadY 0, as in kKinds; 9 and 11 have 1.
            if (standard == nullptr || standard->LoadY != (kind == 10 ? 0 : 1)) ++wrong[t];
            // The newer service goes first, so entries leave from varying places in the table
            // while other threads add and search.
            destroy_(fallback);
            destroy_(edited);
        }
    });
    EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
    EXPECT_TRUE(OpenMemberServices().empty());
}

}  // namespace
}  // namespace hostlibs_test
