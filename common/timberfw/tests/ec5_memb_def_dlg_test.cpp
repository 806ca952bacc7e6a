/*
 * Sends the window messages of the member definition shell to real shell objects and checks the
 * answers, the message boxes shown and the calls that reach the host's test library. Tests of the
 * name check build a shell directly, while tests of apply and release first run OpenService, which
 * hands a shell to OpenHostDialog and leaves a member service open. From then on shell, service
 * and record are reached through State(). Faults are injected into the host classes or the library
 * gateway, and an answer alone may not show a failure, so logs and box counts are checked too.
 */
#include "common/timberfw/ec5_memb_def_dlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/timberfw/tests/member_def_shell_fixture.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/ui_records.h"

namespace timberfw_test {
namespace {

using timberfw::WOODEU_MembDefDlg;

class MembDefShell : public MemberDefShellTest {
protected:
    // A dialog that does nothing leaves the service open, so that messages can be sent to it.
    void OpenService()
    {
        // The script stands in for the dialog while this function runs. Returning true without
        // touching the run leaves the service and its record as they were opened.
        host::libs::ScopedDefinitionDialogScript script([](host::libs::DefinitionDialogRun&) { return true; });
        MEMB_Definition record;
        record.Name = "Beam 1";
        record.DispLimitX = 300.0;
        // The shell is moved into the call, so callers use State().shell afterwards.
        WOODEU_MembDefDlg::OpenHostDialog(std::make_unique<WOODEU_MembDefDlg>(1, HWND()), 0, 0, record);
        ASSERT_NE(State().service, nullptr);
    }
};

TEST_F(MembDefShell, WindowComesHiddenFromTheModulesTemplate)
{
    // Counting relative to this value keeps windows the fixture may own out of the check; the
    // inner block ends first, so the shell's destructor has already run at the second count.
    const std::size_t before = platform::ui::WindowCount();
    {
        WOODEU_MembDefDlg shell(7, HWND());
        ASSERT_TRUE(shell.IsCreated());
        EXPECT_EQ(shell.Language(), 7);
        EXPECT_FALSE(shell.IsWindowVisible());
        CString caption;
        shell.GetWindowText(caption);
        EXPECT_EQ(caption.Str(), "Dialog");
        CString cancel;
        ASSERT_NE(shell.GetDlgItem(IDCANCEL), nullptr);
        shell.GetDlgItemText(IDCANCEL, cancel);
        EXPECT_EQ(cancel.Str(), "Cancel");
    }
    EXPECT_EQ(platform::ui::WindowCount(), before);
}

struct NameCase {
    const char* what;
    std::optional<bool> known;  // empty: the host does not know the name; else may it be replaced
    int userAnswer;             // to the question, if asked
    // 1 lets the name be used, -1 reports a known name that may not be replaced, and 0 means the
    // user declined.
    LRESULT expected;
    bool asked;
};

// The host's two flags: the name is known, and it may be replaced. Only a replaceable known
// name makes the shell ask.
TEST_F(MembDefShell, ConfirmNameAsksOnlyForAKnownReplaceableName)
{
    // In the two rows without a question the prepared answer contradicts the expected result, so a
    // shell that asked anyway would return a different value.
    const NameCase cases[] = {
        {"unknown name", std::nullopt, IDNO, 1, false},
        {"known, not replaceable", false, IDYES, -1, false},
        {"known, replaceable, yes", true, IDYES, 1, true},
        {"known, replaceable, no", true, IDNO, 0, true},
    };
    WOODEU_MembDefDlg shell(1, HWND());
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ui::ClearUiRecords();
        HostLibrary().ClearNames();
        if (c.known) HostLibrary().AddName("Beam 1", *c.known);
        platform::ui::ScopedMessageBoxAnswerer answer(c.userAnswer);
        EXPECT_EQ(Send(shell, kMemberDefConfirmName), c.expected);
        const std::vector<platform::ui::MessageBoxRecord> boxes = platform::ui::MessageBoxes();
        ASSERT_EQ(boxes.size(), c.asked ? 1U : 0U);
        if (c.asked) {
            EXPECT_EQ(boxes[0].text, kQuestion1);
            // The low four bits of a message box type hold its button set; the mask drops icon and
            // default-button flags.
            EXPECT_EQ(boxes[0].type & 0xF, UINT(MB_YESNO));
        }
    }
    EXPECT_EQ(HostLibrary().Log().ArgsOf(host::MemberDefDialog::SlotCheckName).back(), "\"Beam 1\"");
}

TEST_F(MembDefShell, TheQuestionComesInTheShellsLanguage)
{
    HostLibrary().AddName("Beam 1", true);
    platform::ui::ScopedMessageBoxAnswerer answer(IDYES);
    WOODEU_MembDefDlg shell(7, HWND());
    EXPECT_EQ(Send(shell, kMemberDefConfirmName), 1);
    ASSERT_EQ(platform::ui::MessageBoxes().size(), 1U);
    EXPECT_EQ(platform::ui::MessageBoxes()[0].text, kQuestion7);
}

TEST_F(MembDefShell, ConfirmNameAnswersZeroWhenTheHostObjectFails)
{
    WOODEU_MembDefDlg shell(1, HWND());
    classes_.MemberDefDialogs().FailCreations(E_FAIL);
    EXPECT_EQ(Send(shell, kMemberDefConfirmName), 0);
    // Creation works again from here, so the second 0 comes from the failing name check.
    classes_.MemberDefDialogs().FailCreations(S_OK);
    HostLibrary().Log().FailCall(host::MemberDefDialog::SlotCheckName, 1, E_FAIL);
    EXPECT_EQ(Send(shell, kMemberDefConfirmName), 0);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(MembDefShell, ApplyHandsTheServicesRecordToTheHostAsANewDefinition)
{
    OpenService();
    // The record opened with 300.0, so 250.0 at the host proves that apply reads the service's
    // current record and not the initial one.
    host::libs::FindMemberService(State().service)->record.DispLimitX = 250.0;  // the user's edit
    EXPECT_EQ(Send(*State().shell, kMemberDefApplyDefinition), 0);
    ASSERT_EQ(HostLibrary().Definitions().size(), 1U);
    const MEMB_Definition& taken = Record(HostLibrary().Definitions()[0]);
    EXPECT_EQ(taken.Name, "Beam 1");
    EXPECT_EQ(taken.DispLimitX, 250.0);
}

struct ApplyCase {
    const char* what;
    void (*fault)(host::HostClasses&);
};

TEST_F(MembDefShell, ApplyAnswersOneWhenAStepFails)
{
    const ApplyCase cases[] = {
        {"host object not created", [](host::HostClasses& c) { c.MemberDefDialogs().FailCreations(E_FAIL); }},
        {"host refuses the definition",
         [](host::HostClasses& c) {
             c.MemberDefDialogs().Library().Log().FailCall(host::MemberDefDialog::SlotTakeDefinition, 0, E_FAIL);
         }},
    };
    OpenService();
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.fault(classes_);
        EXPECT_EQ(Send(*State().shell, kMemberDefApplyDefinition), 1);
        classes_.MemberDefDialogs().FailCreations(S_OK);
        HostLibrary().Log().ClearFaults();
    }
    // Neither failed attempt may leave a definition behind at the host.
    EXPECT_TRUE(HostLibrary().Definitions().empty());

    State().shell->OnReleaseMemberService(0, 0);
    EXPECT_EQ(Send(*State().shell, kMemberDefApplyDefinition), 1);  // no service open
}

TEST_F(MembDefShell, ReleaseEndsTheServiceAndDropsItsRecordOnce)
{
    OpenService();
    ASSERT_NE(State().serviceRecord, nullptr);
    EXPECT_EQ(State().serviceRecord->DispLimitX, 300.0);
    EXPECT_EQ(State().serviceRecord->CodeId, 433);
    EXPECT_EQ(Send(*State().shell, kMemberDefReleaseService), 0);
    EXPECT_EQ(State().service, nullptr);
    EXPECT_EQ(State().serviceRecord, nullptr);
    EXPECT_TRUE(host::libs::OpenMemberServices().empty());
    // A second release also answers 0, but the destroy count must stay at 1.
    EXPECT_EQ(Send(*State().shell, kMemberDefReleaseService), 0);
    EXPECT_EQ(host::libs::DsnLog().CountOf(host::libs::kSlotDestroyMemberService), 1);
}

// The host dialog's messages never throw back into it: a library that cannot be loaded gives
// the message's failure answer after the loader's message.
TEST_F(MembDefShell, MessagesAnswerTheirFailureWhenTheLibraryCannotBeLoaded)
{
    OpenService();
    timberfw::QDSN_Interface missing({"missing_dsn.dll", "missing_dsnd.dll", "missing_dsnq2.dll"});
    // Declared after the gateway it uses, so it is destroyed first and the gateway outlives its
    // use.
    const timberfw::ScopedGateway use(missing);
    platform::ui::ClearUiRecords();
    EXPECT_EQ(Send(*State().shell, kMemberDefApplyDefinition), 1);
    EXPECT_EQ(Send(*State().shell, kMemberDefReleaseService), 0);
    // Release answers 0 in success and failure alike; the second box is what shows that its load
    // failed.
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 2U);
}

}  // namespace
}  // namespace timberfw_test
