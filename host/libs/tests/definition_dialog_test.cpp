/*
 * Runs the definition dialog through its loaded export, with a script acting as the user and a
 * partner window that records what it is sent. The fixture opens one editing service tied to that
 * partner; the tests install a script, run the dialog and compare the script's answers, the
 * partner's messages and the log. A run that the script accepts answers the service's own record,
 * and the other outcomes answer null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/libs/tests/host_libraries_fixture.h"
#include "host/libs/tests/partner_window.h"

namespace hostlibs_test {
namespace {

using host::libs::DefinitionDialogRun;
using host::libs::DsndLog;
using host::libs::ScopedDefinitionDialogScript;

class DefinitionDialogTest : public HostLibrariesTest {
protected:
    // The order matters: the base set-up resolves the exports that create_ needs, and the window
    // must exist before the service takes its handle.
    void SetUp() override
    {
        HostLibrariesTest::SetUp();
        ASSERT_TRUE(partner_.Create());
        service_ = create_("beam", 0, &record_, &partner_, kMemberServiceEdit, 2, 0);
        ASSERT_NE(service_, nullptr);
    }

    MEMB_Definition record_;
    Partner partner_;
    DSN_MemberService* service_ = nullptr;
};

TEST_F(DefinitionDialogTest, TheScriptSendsTheMessagesWithTheNameAndGetsThePartnersAnswers)
{
    partner_.answers = {{kMemberDefConfirmName, -1}, {kMemberDefApplyDefinition, 0}, {kMemberDefReleaseService, 0}};
    std::vector<LRESULT> answers;
    const ScopedDefinitionDialogScript script([&](DefinitionDialogRun& run) {
        EXPECT_EQ(run.Mode(), kMemberServiceEdit);
        run.Record()->gammaM0 = 1.5;
        answers.push_back(run.ConfirmName());
        answers.push_back(run.ApplyDefinition());
        return true;
    });
    // Compares pointers: the dialog answers the very record that get_ gives, so the change to
    // gammaM0 is visible through both.
    EXPECT_EQ(dialog_(service_), get_(service_));
    EXPECT_EQ(answers, (std::vector<LRESULT>{-1, 0}));
    EXPECT_EQ(partner_.received, (std::vector<Partner::Received>{{1126, "beam"}, {1127, "beam"}}));
    EXPECT_EQ(get_(service_)->gammaM0, 1.5);
    // The dialog's own entry comes first although its body is still running when the two messages
    // are logged.
    EXPECT_EQ(DsndLog().Calls(), (std::vector<host::Call>{{1, "set"}, {1126, "\"beam\""}, {1127, "\"beam\""}}));
}

TEST_F(DefinitionDialogTest, ANameChangedInTheDialogTravelsWithTheMessages)
{
    const ScopedDefinitionDialogScript script([](DefinitionDialogRun& run) {
        run.Name() = "beam 2";
        run.ConfirmName();
        return true;
    });
    dialog_(service_);
    EXPECT_EQ(partner_.received, (std::vector<Partner::Received>{{1126, "beam 2"}}));
}

// The module ends the service when it gets 1128: the dialog then has no record to answer.
TEST_F(DefinitionDialogTest, ReleaseByThePartnerEndsTheServiceUnderTheDialog)
{
    // Destroys the service while the script is still running, so nothing in the rest of the run
    // may rely on the old record.
    partner_.onMessage = [&](UINT message) {
        if (message == kMemberDefReleaseService) destroy_(service_);
    };
    // Starts as true, so the check for false also fails if the script never runs.
    bool recordAfterRelease = true;
    const ScopedDefinitionDialogScript script([&](DefinitionDialogRun& run) {
        run.ReleaseService();
        recordAfterRelease = run.Record() != nullptr;
        EXPECT_EQ(run.ConfirmName(), 0);  // no service: nothing is sent
        return true;
    });
    EXPECT_EQ(dialog_(service_), nullptr);
    EXPECT_FALSE(recordAfterRelease);
    EXPECT_EQ(partner_.received, (std::vector<Partner::Received>{{1128, "beam"}}));
    EXPECT_TRUE(host::libs::OpenMemberServices().empty());
}

TEST_F(DefinitionDialogTest, CancelNoScriptOrAnUnknownServiceAnswerNull)
{
    // No script is installed yet at this point, so this null does not come from a cancel.
    EXPECT_EQ(dialog_(service_), nullptr);
    int runs = 0;
    const ScopedDefinitionDialogScript script([&](DefinitionDialogRun&) {
        ++runs;
        return false;
    });
    EXPECT_EQ(dialog_(service_), nullptr);
    EXPECT_EQ(dialog_(nullptr), nullptr);
    // Of the three calls only the second reaches the script: the first had none, and the third had
    // no service. All three are logged.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(DsndLog().CountOf(host::libs::kSlotMemberDefDialog), 3);
    EXPECT_TRUE(partner_.received.empty());
}

TEST_F(DefinitionDialogTest, AServiceWithoutPartnerGetsNoAnswers)
{
    DSN_MemberService* alone = create_("alone", 0, nullptr, nullptr, kMemberServiceEditOnce, 2, 0);
    // Differs from the expected 0, so the check proves that ConfirmName really answered.
    LRESULT answer = -7;
    const ScopedDefinitionDialogScript script([&](DefinitionDialogRun& run) {
        answer = run.ConfirmName();
        return true;
    });
    EXPECT_EQ(dialog_(alone), get_(alone));
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(partner_.received.empty());
}

}  // namespace
}  // namespace hostlibs_test
