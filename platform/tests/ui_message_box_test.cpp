/*
 * Checks what the window layer records and answers when code shows a message box, asks for help,
 * sets status text or loads icons. Boxes are answered by a scripted answerer or by their default
 * button, and each test reads the records back afterwards. The tests based on UiTest start with
 * empty records, which is why they can expect exact counts and positions. IconTest uses the
 * executable's resources instead and compares the number of GDI objects with a starting value.
 */
#include <gtest/gtest.h>

#include "platform/tests/resources_executable_fixture.h"
#include "platform/tests/ui_test_dialog.h"

namespace {

using platform::ui::testing::UiTest;

// A box type and the button id it must answer when nobody is scripted to reply.
struct DefaultCase {
    UINT type;
    int answer;
};

class DefaultAnswer : public UiTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultAnswer, IsTheDefaultButton)
{
    // No answerer is installed here, so the answer comes from the type flags alone.
    EXPECT_EQ(MessageBox(nullptr, "Replace?", "Check", GetParam().type), GetParam().answer);
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Replace?");
    EXPECT_EQ(boxes[0].caption, "Check");
    EXPECT_EQ(boxes[0].type, GetParam().type);
    EXPECT_EQ(boxes[0].answer, GetParam().answer);
}

// MB_DEFBUTTON2 and 3 count within the box's own buttons: the third of Yes, No, Cancel gives
// IDCANCEL, and the second of Abort, Retry, Ignore gives IDRETRY.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultAnswer, ::testing::Values(
    DefaultCase{MB_OK, IDOK}, DefaultCase{MB_OK | MB_ICONEXCLAMATION, IDOK}, DefaultCase{MB_OKCANCEL, IDOK},
    DefaultCase{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL}, DefaultCase{MB_YESNO, IDYES},
    DefaultCase{MB_YESNO | MB_DEFBUTTON2, IDNO}, DefaultCase{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
    DefaultCase{MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY}, DefaultCase{MB_RETRYCANCEL, IDRETRY}));

using MessageBoxTest = UiTest;

TEST_F(MessageBoxTest, TheScriptedUserAnswersAndAnImpossibleAnswerTakesTheDefault)
{
    {
        // Returning 0 names no button, so the box "Other" falls back to its default, Yes.
        platform::ui::ScopedMessageBoxAnswerer answerer([](const platform::ui::MessageBoxRecord& box) {
            return box.text == "Replace?" ? IDNO : 0;
        });
        EXPECT_EQ(MessageBox(nullptr, "Replace?", nullptr, MB_YESNO), IDNO);
        EXPECT_EQ(MessageBox(nullptr, "Other", nullptr, MB_YESNO), IDYES);
        // Takes over from the outer answerer until the block ends. Both are then undone in reverse
        // order, leaving none installed.
        platform::ui::ScopedMessageBoxAnswerer inner(IDNO);
        EXPECT_EQ(MessageBox(nullptr, "Saved.", nullptr, MB_OK), IDOK);  // an OK box has no No
    }
    // The boxes above passed a null caption, which is recorded as "Error".
    EXPECT_EQ(platform::ui::MessageBoxes().at(0).caption, "Error");
    // The three boxes together leave a single failure entry.
    ASSERT_EQ(platform::ui::UiFailures().size(), 1u);
    EXPECT_FALSE(platform::ui::CurrentMessageBoxAnswerer());  // put back
}

TEST_F(MessageBoxTest, FrameworkMessagesUseTheirTextAndTheApplicationName)
{
    CWinApp* app = AfxGetApp();
    EXPECT_EQ(app->m_pszAppName, "platform_tests");
    EXPECT_EQ(AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP), IDOK);
    const auto box = platform::ui::MessageBoxes().at(0);
    EXPECT_EQ(box.text, "Help could not be started.");
    EXPECT_EQ(box.caption, "platform_tests");
    EXPECT_EQ(box.promptId, 61703u);
}

TEST_F(MessageBoxTest, HelpCallsAreRecordedAndFailWhenHelpIsAway)
{
    const HWND window = CreateWindowEx(0, "AfxWnd", "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // The data value is a sum: 11539 + 131072 = 142611, as compared below.
    EXPECT_TRUE(HtmlHelp(window, "/help/steeljp_001.chm", HH_HELP_CONTEXT, 11539 + 0x20000));
    // Stays off for the rest of the test; UiTest::TearDown switches it on again. The refused call
    // is still recorded, with opened false.
    platform::ui::SetHelpAvailable(false);
    EXPECT_FALSE(HtmlHelp(window, "/help/x.chm", HH_HELP_CONTEXT, 5));
    CWinApp* app = AfxGetApp();
    app->m_pszHelpFilePath = "/help/app.chm";
    // Passes no file name: the path recorded for this call is the application's m_pszHelpFilePath.
    app->WinHelp(7, HELP_CONTEXTPOPUP);
    // The application object outlives this test, so the path is not left set on it.
    app->m_pszHelpFilePath = "";

    const auto calls = platform::ui::HelpCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].caller, window);
    EXPECT_EQ(calls[0].file, "/help/steeljp_001.chm");
    EXPECT_EQ(calls[0].command, HH_HELP_CONTEXT);
    EXPECT_EQ(calls[0].data, 142611u);
    EXPECT_TRUE(calls[0].opened);
    EXPECT_FALSE(calls[1].opened);
    EXPECT_EQ(calls[2].file, "/help/app.chm");
    EXPECT_EQ(calls[2].command, HELP_CONTEXTPOPUP);
    // Required before TearDown, which compares the window count with the one taken in SetUp.
    DestroyWindow(window);
}

TEST_F(MessageBoxTest, F1SendsHelpUpToTheDialog)
{
    class HelpDialog : public CDialog {
    public:
        int helpControl = 0;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_HELP) {
                // The structure belongs to the sender and is read while the message lasts; iCtrlId
                // is the control that had the focus when F1 was pressed.
                helpControl = reinterpret_cast<const HELPINFO*>(lParam)->iCtrlId;
                return TRUE;
            }
            return CDialog::WindowProc(message, wParam, lParam);
        }
    };
    HelpDialog dialog;
    dialog.CreateIndirect(&template_);
    dialog.ShowWindow(SW_SHOW);
    // The focus decides which control the help request names, so it has to be set before the key
    // is sent.
    platform::ui::driver::Focus(GetDlgItem(dialog.m_hWnd, platform::ui::testing::kLength));
    platform::ui::driver::SendKey(VK_F1);
    EXPECT_EQ(dialog.helpControl, platform::ui::testing::kLength);
    dialog.DestroyWindow();
}

TEST_F(MessageBoxTest, StatusTextsOfTheMainFrameAreRecorded)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("main"));
    AfxGetApp()->m_pMainWnd = &frame;
    CWnd* main = AfxGetMainWnd();
    ASSERT_TRUE(main->IsFrameWnd());
    static_cast<CFrameWnd*>(main)->SetMessageText("Buckling about y");
    static_cast<CFrameWnd*>(main)->SetMessageText("");
    // The frame is a local object, so the application must drop its pointer before the frame goes
    // out of scope.
    AfxGetApp()->m_pMainWnd = nullptr;
    // Clearing the text with an empty string counts as an entry of its own.
    EXPECT_EQ(platform::ui::StatusTexts(), (std::vector<std::string>{"Buckling about y", ""}));
}

class IconTest : public platform::resources::testing::ExecutableResources {
protected:
    void SetUp() override
    {
        ExecutableResources::SetUp();
        // Taken after the base set-up, so objects that already exist then do not enter the
        // comparison.
        before_ = platform::ui::GdiObjectCount();
    }
    std::size_t before_ = 0;
};

TEST_F(IconTest, IconsAreLiveObjectsOfTheirOwn)
{
    const HICON icon = LoadIcon(self_, MAKEINTRESOURCE(1));
    // "#1" is the string form of MAKEINTRESOURCE(1). Loading the same resource twice must still
    // give two handles, each destroyed separately.
    const HICON again = LoadIcon(self_, "#1");
    const HBITMAP bitmap = LoadBitmap(self_, "#201");
    ASSERT_TRUE(icon);
    ASSERT_TRUE(again);
    EXPECT_NE(icon, again);
    EXPECT_NE(icon.Id(), bitmap.Id());  // one id space for every GDI object
    // Two icons and one bitmap.
    EXPECT_EQ(platform::ui::GdiObjectCount(), before_ + 3);
    EXPECT_EQ(platform::ui::IconResource(icon)->name, "module");
    EXPECT_EQ(platform::ui::IconResource(icon)->width, 16);

    EXPECT_FALSE(LoadIcon(self_, "#201"));  // a bitmap, not an icon
    // The id is live but belongs to an icon. The refusal must leave the icon intact, as the
    // successful DestroyIcon after it shows.
    EXPECT_FALSE(DeleteObject(HBITMAP(icon.Id())));  // not a bitmap
    EXPECT_TRUE(DestroyIcon(icon));
    // Resets the code so that the error read below comes from the second DestroyIcon.
    SetLastError(0);
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(platform::ui::IconResource(icon));
    EXPECT_TRUE(DestroyIcon(again));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(platform::ui::GdiObjectCount(), before_);
}

TEST_F(IconTest, SetIconIsKeptByTheWindow)
{
    const HICON icon = LoadIcon(self_, "#1");
    CFrameWnd frame;
    frame.Create("main");
    // SetIcon returns the icon it replaces, which is none the first time and this icon when it is
    // taken off again. TRUE selects the big icon; the small one stays unset.
    EXPECT_FALSE(frame.SetIcon(icon, TRUE));
    EXPECT_EQ(platform::ui::driver::WindowIcon(frame.m_hWnd), icon);
    EXPECT_FALSE(platform::ui::driver::WindowIcon(frame.m_hWnd, false));
    EXPECT_EQ(frame.SetIcon(nullptr, TRUE), icon);
    frame.DestroyWindow();
    // The window is already gone, and the handle the test loaded is still the test's to destroy.
    DestroyIcon(icon);
}

}  // namespace
