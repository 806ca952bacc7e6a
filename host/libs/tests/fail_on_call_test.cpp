/*
 * Injects one fault into each listed slot and checks that the call answers its failure value and
 * has no effect. A table pairs a log and slot with a check that makes the call; the test runs each
 * check twice, expecting true with the fault and false once it is used up. Every case begins with
 * Start, which gives it a fresh service and fresh counters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/libs/tests/host_libraries_fixture.h"
#include "host/libs/tests/partner_window.h"

namespace hostlibs_test {
namespace {

using namespace host::libs;

// A definition service with a partner that answers 1, and scripts that count their runs.
class FailOnCallTest : public HostLibrariesTest {
public:
    void Start()
    {
        ResetHostLibraries();
        runs = 0;
        // Neither the 0 of a faulted message nor the partner's 1, so it shows that no answer came.
        confirmed = -9;
        service = create_("beam", 0, nullptr, &partner, kMemberServiceEdit, 2, 0);
    }

    using HostLibrariesTest::CreateDefault;
    using HostLibrariesTest::destroy_;
    using HostLibrariesTest::dialog_;
    using HostLibrariesTest::get_;
    using HostLibrariesTest::manual_;

    Partner partner;
    DSN_MemberService* service = nullptr;
    DSNQ_ManualDataType data;
    int runs = 0;
    LRESULT confirmed = 0;
};

struct FailCase {
    const char* what;
    host::CallLog& (*log)();
    int slot;
    // Runs the call that meets the fault; true when it answered the failure and did nothing.
    std::function<bool(FailOnCallTest&)> failed;
};

// The fault meets the first call of the slot only; the second call does its work.
TEST_F(FailOnCallTest, AnInjectedFaultAnswersTheFailureValueAndDoesNothing)
{
    // For create, the faulted call answers null and only the service from Start is open, so the
    // check is true; the second call answers a handle and it turns false.
    const FailCase cases[] = {
        {"create", &DsnLog, kSlotCreateMemberService,
         [](FailOnCallTest& t) { return t.CreateDefault(9) == nullptr && OpenMemberServices().size() == 1; }},
        {"get", &DsnLog, kSlotGetMemberDefinition, [](FailOnCallTest& t) { return t.get_(t.service) == nullptr; }},
        {"destroy", &DsnLog, kSlotDestroyMemberService,
         [](FailOnCallTest& t) {
             t.destroy_(t.service);
             // Still found after the faulted call; the second destroy removes it.
             return FindMemberService(t.service) != nullptr;
         }},
        {"definition dialog", &DsndLog, kSlotMemberDefDialog,
         [](FailOnCallTest& t) { return t.dialog_(t.service) == nullptr && t.runs == 0; }},
        {"confirm name", &DsndLog, kMemberDefConfirmName,
         [](FailOnCallTest& t) { return t.dialog_(t.service) != nullptr && t.confirmed == 0; }},
        {"manual verification", &Dsnq2Log, kSlotManualVerifDialog,
         [](FailOnCallTest& t) { return t.manual_(nullptr, 2, &t.data) == -1 && t.runs == 0; }},
    };
    ASSERT_TRUE(partner.Create());
    // Must not be 0, or a real answer would look like the faulted one. Start leaves the partner
    // alone, so this holds for all cases.
    partner.answers[kMemberDefConfirmName] = 1;
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        // Installed after Start, whose reset would empty the script slot again.
        const ScopedDefinitionDialogScript dialog([this](DefinitionDialogRun& run) {
            ++runs;
            confirmed = run.ConfirmName();
            return true;
        });
        const ScopedManualVerifScript manual([this](ManualVerifRun&) { return ++runs; });
        // Start has already called the create export, so its entry is cleared before the slot's
        // first call is made to fail.
        c.log().Clear();
        c.log().FailCall(c.slot, 1, E_FAIL);
        EXPECT_TRUE(c.failed(*this));
        EXPECT_FALSE(c.failed(*this));
    }
}

}  // namespace
}  // namespace hostlibs_test
