/*
 * Checks what ManualVerifCall passes to the manual verification dialog and what it does when that
 * dialog cannot be reached. Answering installs a script that plays the dialog: it copies its
 * arguments into seen_ and returns a chosen end code, so a test compares seen_ and the result of
 * Run with what it passed in. The last two tests give the gateway other library names to provoke a
 * lacking export and a failed load.
 */
#include "common/timberfw/manual_verif_call.h"

#include <gtest/gtest.h>

#include "common/timberfw/tests/gateway_fixture.h"
#include "platform/ui/cwnd.h"

namespace timberfw_test {
namespace {

using host::libs::ManualVerifRun;
using host::libs::ScopedManualVerifScript;
using timberfw::ManualVerifCall;
using timberfw::QDSN_Interface;

class ManualVerifCallTest : public GatewayTest {
protected:
    // What the dialog was given, and the end code it answers.
    struct Seen {
        CWnd* parent = nullptr;
        SHORT group = 0;
        // Still null after a call means that the script never ran.
        DSNQ_ManualDataType* data = nullptr;
    };
    ScopedManualVerifScript Answering(INT endCode)
    {
        // The lambda keeps this, so the returned script must not outlive the fixture.
        return ScopedManualVerifScript([this, endCode](ManualVerifRun& run) {
            seen_ = {run.Parent(), run.Group(), &run.Data()};
            return endCode;
        });
    }

    Seen seen_;
    DSNQ_ManualDataType data_;
};

TEST_F(ManualVerifCallTest, TheDialogGetsThePermanentParentGroupTwoAndTheData)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    QDSN_Interface gateway;
    const ScopedManualVerifScript script = Answering(10101);
    EXPECT_EQ(ManualVerifCall(parent.m_hWnd, gateway).Run(&data_), 10101);
    EXPECT_EQ(seen_.parent, &parent);
    EXPECT_EQ(seen_.group, 2);
    EXPECT_EQ(seen_.data, &data_);
    EXPECT_EQ(gateway.GetGroupId(), 2);
}

// A window without a permanent window object, and no window at all, give no parent.
TEST_F(ManualVerifCallTest, AHandleWithoutWindowObjectGivesNoParent)
{
    const HWND plain = CreateWindowEx(0, "Static", "plain", WS_POPUP, 0, 0, 10, 10, HWND(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(plain);
    QDSN_Interface gateway;
    const ScopedManualVerifScript script = Answering(1);
    for (HWND handle : {plain, HWND()}) {
        // Without this reset the data pointer left by the first handle would satisfy the check for
        // the second.
        seen_ = {};
        EXPECT_EQ(ManualVerifCall(handle, gateway).Run(&data_), 1);
        EXPECT_EQ(seen_.parent, nullptr);
        EXPECT_EQ(seen_.data, &data_);
    }
    DestroyWindow(plain);
}

TEST_F(ManualVerifCallTest, WithoutTheExportTheAnswerIsMinusOneAndNothingIsShown)
{
    // The third name is the library the dialog is looked up in; here it names one that loads but
    // has no such export.
    QDSN_Interface gateway({kDsnLibraryName, kDsndLibraryName, kDsnLibraryName});
    const ScopedManualVerifScript script = Answering(1);
    EXPECT_EQ(ManualVerifCall(HWND(), gateway).Run(&data_), -1);
    EXPECT_EQ(seen_.data, nullptr);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(ManualVerifCallTest, WithoutTheLibraryTheLoadFailureIsRaisedAfterItsMessage)
{
    QDSN_Interface gateway({kDsnLibraryName, kDsndLibraryName, "missing_dsnq2.dll"});
    EXPECT_THROW(ManualVerifCall(HWND(), gateway).Run(&data_), timberfw::UDynamicLibrary::Ex_UnableToLoad);
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 1u);
}

}  // namespace
}  // namespace timberfw_test
