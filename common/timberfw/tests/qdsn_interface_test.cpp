/*
 * Calls the host's three libraries through QDSN_Interface and watches the effects from outside:
 * which libraries are loaded, what arguments the exports logged and which message boxes appeared.
 * An operation loads its library on first need, looks up the export and runs it with the group
 * number at 2. The tests stop that path at each point: a null service ends it before any load, a
 * failed load shows a message and raises, and a missing export gives an empty result in silence.
 * Only the explicit load operations pass over a failed load quietly.
 */
#include "common/timberfw/qdsn_interface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/timberfw/tests/gateway_fixture.h"
#include "platform/ui/messages.h"

namespace timberfw_test {
namespace {

using host::libs::DsnLog;
using host::libs::Dsnq2Log;
using host::libs::kSlotCreateMemberService;
using host::libs::kSlotManualVerifDialog;
using timberfw::QDSN_Interface;
using timberfw::UDynamicLibrary;

class QdsnInterfaceTest : public GatewayTest {};

// The names stand in the order dsn, dsnd, dsnq2. No library goes by them, so a load that is tried
// is bound to fail.
const timberfw::HostLibraryNames kMissing{"missing_dsn.dll", "missing_dsnd.dll", "missing_dsnq2.dll"};

TEST_F(QdsnInterfaceTest, GroupNumberStartsAtOneAndSetAnswersThePrevious)
{
    QDSN_Interface gateway;
    EXPECT_EQ(gateway.GetGroupId(), 1);
    EXPECT_EQ(gateway.SetGroupId(2), 1);
    EXPECT_EQ(gateway.SetGroupId(5), 2);
    EXPECT_EQ(gateway.GetGroupId(), 5);
}

// A library is loaded by the first operation that needs it and held by one load until the
// gateway ends: were it loaded at every call, the end of the gateway would not unload it.
TEST_F(QdsnInterfaceTest, EachLibraryLoadsOnFirstUseOnceAndGoesWithTheGateway)
{
    {
        // The inner block ends the gateway's life before the last three checks, which need it
        // gone.
        QDSN_Interface gateway;
        EXPECT_FALSE(IsLoaded(kDsnLibraryName));

        DSN_MemberService* service = gateway.DSN_CreateMemberService("a", 0, nullptr, nullptr, 9, 0);
        ASSERT_NE(service, nullptr);
        EXPECT_TRUE(IsLoaded(kDsnLibraryName));
        // Creating a service needs only the first library; the other two must wait for their own
        // first operation.
        EXPECT_FALSE(IsLoaded(kDsndLibraryName));
        EXPECT_FALSE(IsLoaded(kDsnq2LibraryName));

        EXPECT_NE(gateway.DSN_GetMemberDefinition(service), nullptr);
        EXPECT_EQ(gateway.DSND_MemberDefDialog(service), nullptr);  // no script: cancelled
        EXPECT_EQ(gateway.DSNQ2_ManualVerifDialog(nullptr, nullptr), -1);
        gateway.DSN_DestroyMemberService(service);
        // Destroying the service gives up the service, not the library: all three stay loaded as
        // long as the gateway lives.
        EXPECT_TRUE(IsLoaded(kDsnLibraryName));
        EXPECT_TRUE(IsLoaded(kDsndLibraryName));
        EXPECT_TRUE(IsLoaded(kDsnq2LibraryName));
        EXPECT_TRUE(host::libs::OpenMemberServices().empty());
    }
    EXPECT_FALSE(IsLoaded(kDsnLibraryName));
    EXPECT_FALSE(IsLoaded(kDsndLibraryName));
    EXPECT_FALSE(IsLoaded(kDsnq2LibraryName));
}

TEST_F(QdsnInterfaceTest, LoadOperationsMakeTheWrapperWhichTriesTheLoadSilently)
{
    QDSN_Interface gateway;
    EXPECT_EQ(gateway.LoadDsndLibrary(), 1);
    EXPECT_TRUE(IsLoaded(kDsndLibraryName));
    EXPECT_FALSE(IsLoaded(kDsnLibraryName));

    QDSN_Interface missing(kMissing);
    // The answer 1 says that the wrapper was made, not that the library was loaded: here the load
    // fails and the answer is still 1. The failure is reported only later, by an operation that
    // looks up an export.
    EXPECT_EQ(missing.LoadDsnLibrary(), 1);
    EXPECT_EQ(missing.LoadDsnq2Library(), 1);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

// The group number is 2 when each export runs, whatever it was before.
TEST_F(QdsnInterfaceTest, EveryCallSetsTheTimberGroupFirst)
{
    QDSN_Interface gateway;
    DSN_MemberService* service = gateway.DSN_CreateMemberService("a", 0, nullptr, nullptr, 9, 0);
    ASSERT_NE(service, nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"create", [&] { gateway.DSN_CreateMemberService("b", 0, nullptr, nullptr, 9, 0); }},
        {"get", [&] { gateway.DSN_GetMemberDefinition(service); }},
        {"destroy", [&] { gateway.DSN_DestroyMemberService(service); }},
        {"dialog", [&] { gateway.DSND_MemberDefDialog(service); }},
        {"manual", [&] { gateway.DSNQ2_ManualVerifDialog(nullptr, nullptr); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        // 7 is neither the starting number 1 nor the expected 2. Without this reset, the 2 left by
        // the call before would let a call that sets nothing pass.
        gateway.SetGroupId(7);
        call();
        EXPECT_EQ(gateway.GetGroupId(), 2);
    }
    // Shows the number that reached the export, not just the one the gateway holds. The first
    // create began at group 1 and the second at 7, yet both passed 2 in sixth place.
    EXPECT_EQ(DsnLog().ArgsOf(kSlotCreateMemberService),
              (std::vector<std::string>{"\"a\", 0, null, 0, 9, 2, 0", "\"b\", 0, null, 0, 9, 2, 0"}));
    EXPECT_EQ(Dsnq2Log().ArgsOf(kSlotManualVerifDialog), std::vector<std::string>{"0, 2, null"});
}

TEST_F(QdsnInterfaceTest, CreateMemberServicePassesTheGroupSixthAndTheLastArgumentSeventh)
{
    QDSN_Interface gateway;
    MEMB_Definition record;
    // The numbers 5, 8 and 77 differ from each other and from the group 2, so two arguments that
    // changed places would show in the log.
    ASSERT_NE(gateway.DSN_CreateMemberService("beam 1", 5, &record, nullptr, 8, 77), nullptr);
    EXPECT_EQ(DsnLog().ArgsOf(kSlotCreateMemberService), std::vector<std::string>{"\"beam 1\", 5, set, 0, 8, 2, 77"});
    const DSN_MemberService* service = host::libs::OpenMemberServices().at(0);
    EXPECT_EQ(service->group, 2);
    EXPECT_EQ(service->last, 77);
}

// One gateway operation and the library its failure must name. Every call is handed a service
// handle so that one loop can run them all; create and manual ignore it.
struct MissingCase {
    const char* what;
    const char* library;
    std::function<void(QDSN_Interface&, DSN_MemberService*)> call;
};

// Each failed load at a lookup shows the message once and raises Ex_UnableToLoad; the next
// operation tries the load again and shows the message again.
TEST_F(QdsnInterfaceTest, MissingLibraryShowsOneMessagePerAttemptAndRaises)
{
    const MissingCase cases[] = {
        {"create", "missing_dsn.dll", [](auto& g, auto*) { g.DSN_CreateMemberService("", 0, nullptr, nullptr, 9, 0); }},
        {"get", "missing_dsn.dll", [](auto& g, auto* s) { g.DSN_GetMemberDefinition(s); }},
        {"destroy", "missing_dsn.dll", [](auto& g, auto* s) { g.DSN_DestroyMemberService(s); }},
        {"dialog", "missing_dsnd.dll", [](auto& g, auto* s) { g.DSND_MemberDefDialog(s); }},
        {"manual", "missing_dsnq2.dll", [](auto& g, auto*) { g.DSNQ2_ManualVerifDialog(nullptr, nullptr); }},
    };
    // Any handle but null: the lookup fails before it is used.
    DSN_MemberService* anyService = reinterpret_cast<DSN_MemberService*>(this);
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the count of boxes at 0 for this operation, so that the count after each attempt
        // equals the attempt's number: 1, then 2. The gateway below is kept for both attempts,
        // since the point is that it tries the load again after a failure.
        platform::ui::ClearUiRecords();
        QDSN_Interface gateway(kMissing);
        for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
            try {
                c.call(gateway, anyService);
                // Reached only when nothing was raised; it records the failure and goes on, so the
                // box checks below still run.
                ADD_FAILURE() << "no Ex_UnableToLoad";
            } catch (const UDynamicLibrary::Ex_UnableToLoad& failure) {
                EXPECT_EQ(failure.FileName(), c.library);
            }
            const std::vector<platform::ui::MessageBoxRecord> boxes = platform::ui::MessageBoxes();
            // An ASSERT, because back() below must not be called on an empty list.
            ASSERT_EQ(boxes.size(), attempt);
            EXPECT_FALSE(boxes.back().owner);
            EXPECT_EQ(boxes.back().caption, "UDynamicLibrary Exception");
            EXPECT_EQ(boxes.back().text, std::string("Unable to load ") + c.library + " library.");
            EXPECT_EQ(boxes.back().type, MB_TOPMOST | MB_TASKMODAL);
        }
    }
}

TEST_F(QdsnInterfaceTest, NullServiceAnswersEmptyWithoutLookupOrMessage)
{
    // With these names a tried load could not go unnoticed: it would show a box and raise. A quiet
    // run therefore proves that the null check comes before the load.
    QDSN_Interface gateway(kMissing);
    EXPECT_EQ(gateway.DSN_GetMemberDefinition(nullptr), nullptr);
    gateway.DSN_DestroyMemberService(nullptr);
    EXPECT_EQ(gateway.DSND_MemberDefDialog(nullptr), nullptr);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

// Libraries that load but lack the export: each operation answers its empty result silently.
TEST_F(QdsnInterfaceTest, MissingExportAnswersTheEmptyResultWithoutMessage)
{
    // The three names are shifted by one place: the dsn slot opens the dsnq2 library, dsnd opens
    // dsn and dsnq2 opens dsnd. Each load succeeds, but the export is then sought in a library
    // that does not have it.
    QDSN_Interface gateway({kDsnq2LibraryName, kDsnLibraryName, kDsndLibraryName});
    DSN_MemberService* anyService = reinterpret_cast<DSN_MemberService*>(this);  // never reached
    EXPECT_EQ(gateway.DSN_CreateMemberService("", 0, nullptr, nullptr, 9, 0), nullptr);
    EXPECT_EQ(gateway.DSN_GetMemberDefinition(anyService), nullptr);
    gateway.DSN_DestroyMemberService(anyService);
    EXPECT_EQ(gateway.DSND_MemberDefDialog(anyService), nullptr);
    // This operation answers a number, so its empty result is -1 where the others give null.
    EXPECT_EQ(gateway.DSNQ2_ManualVerifDialog(nullptr, nullptr), -1);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    // All three logs stay empty, so no other export was run in place of the one not found.
    EXPECT_TRUE(DsnLog().Calls().empty());
    EXPECT_TRUE(host::libs::DsndLog().Calls().empty());
    EXPECT_TRUE(Dsnq2Log().Calls().empty());
}

TEST_F(QdsnInterfaceTest, TheModuleHasOneGateway)
{
    // Callers share one object, and with it the loaded libraries and the current group number.
    EXPECT_EQ(&timberfw::TheHostLibraries(), &timberfw::TheHostLibraries());
}

}  // namespace
}  // namespace timberfw_test
