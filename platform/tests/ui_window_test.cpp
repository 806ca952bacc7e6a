/*
 * Checks the basic rules of the window layer: handles, destruction, focus, the message queue,
 * coordinates, painting and class registration. Most tests create windows of the class "Logging",
 * whose procedure appends a line to one shared log for the messages it watches, and then compare
 * that log with the expected order. The fixture clears the log, registers the class and destroys
 * the top-level windows it made. A test clears the log again when creation or preparation has
 * already written to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/ui_test_dialog.h"
#include "platform/ui/window_classes.h"

namespace {

using platform::ui::testing::UiTest;

// What the logging windows received: "name:message".
std::vector<std::string>& Log()
{
    // One list for the whole process, so it keeps its lines between tests until WindowTest::SetUp
    // clears it.
    static std::vector<std::string> log;
    return log;
}

std::string NameOf(HWND window)
{
    // Zeroed first, so a null or destroyed window reads as an empty name. Names are cut at 63
    // characters.
    char text[64] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

// The cases that break are logged and still get default handling; those that return are answered
// here in full.
LRESULT LoggingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY: Log().push_back(NameOf(window) + ":destroy"); break;
    case WM_NCDESTROY: Log().push_back(NameOf(window) + ":ncdestroy"); break;
    case WM_SETFOCUS: Log().push_back(NameOf(window) + ":setfocus from " + NameOf(platform::ui::HwndFromParam(wParam))); break;
    case WM_KILLFOCUS: Log().push_back(NameOf(window) + ":killfocus to " + NameOf(platform::ui::HwndFromParam(wParam))); break;
    // Posts B before sending C, yet C must be logged first: a sent message runs inside the call,
    // while the posted one waits for the pump.
    case WM_APP: {
        Log().push_back(NameOf(window) + ":A begins");
        PostMessage(window, WM_APP + 1, 0, 0);
        SendMessage(window, WM_APP + 2, 0, 0);
        Log().push_back(NameOf(window) + ":A ends");
        return 0;
    }
    case WM_APP + 1: Log().push_back(NameOf(window) + ":posted B"); return 0;
    case WM_APP + 2: Log().push_back(NameOf(window) + ":sent C"); return 0;
    case WM_APP + 3: PostMessage(window, WM_APP + 3, 0, 0); return 0;  // posts itself forever
    case WM_APP + 4: {  // destroys itself, then reads its own text while the message lasts
        DestroyWindow(window);
        Log().push_back("after destroy: [" + NameOf(window) + "]");
        // A distinctive result, so the test can see that it still reaches the sender although the
        // window is gone.
        return 7;
    }
    case WM_PAINT: Log().push_back(NameOf(window) + ":paint"); break;
    // The low word is the control id and the high word the notification code, logged as "11/512".
    case WM_COMMAND: Log().push_back(NameOf(window) + ":command " + std::to_string(LOWORD(wParam)) + "/" +
                                     std::to_string(HIWORD(wParam))); return 0;
    default: break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class WindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Log().clear();
        WNDCLASS logging;
        logging.lpfnWndProc = LoggingProc;
        logging.lpszClassName = "Logging";
        RegisterClass(&logging);
    }

    void TearDown() override
    {
        // A test may have destroyed some of these already; DestroyWindow then just answers FALSE.
        // The windows go before their class is unregistered and before the base fixture counts
        // them.
        for (HWND window : made_) DestroyWindow(window);
        UnregisterClass("Logging", nullptr);
        UiTest::TearDown();
    }

    HWND Make(const char* name, HWND parent = nullptr, DWORD style = WS_VISIBLE, RECT rect = {0, 0, 100, 50})
    {
        // The rectangle holds edges while the call wants a size: {10, 20, 60, 45} becomes 50 by
        // 25. A parent makes the window a child, no parent makes it a popup.
        const HWND window = CreateWindowEx(0, "Logging", name, style | (parent ? WS_CHILD : WS_POPUP), rect.left,
                                           rect.top, rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                                           nullptr, nullptr);
        // Children are left out because they are destroyed with their parent.
        if (!parent) made_.push_back(window);
        return window;
    }

    std::vector<HWND> made_;
};

TEST_F(WindowTest, HandlesAreDistinctIdsThatAreNotReused)
{
    const HWND first = Make("first");
    const HWND second = Make("second");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    DestroyWindow(first);
    const HWND third = Make("third");
    EXPECT_NE(third, first);
    // Ids keep growing, so an old handle cannot come to mean a newer window.
    EXPECT_GT(third.Id(), second.Id());
}

TEST_F(WindowTest, DestroyedHandleAnswersNothing)
{
    const HWND window = Make("gone");
    // Creates the wrapper object while the window lives, so the later lookup shows that it is no
    // longer found. The pointer itself is not used after the destruction.
    CWnd* object = CWnd::FromHandle(window);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(DestroyWindow(window));

    SetLastError(0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(SetWindowText(window, "x"));
    EXPECT_FALSE(PostMessage(window, WM_APP, 0, 0));
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
    EXPECT_FALSE(EnableWindow(window, FALSE));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_FALSE(GetParent(window));
    EXPECT_FALSE(SetFocus(window));
    // Arbitrary values that must come back unchanged, since a failing call may not write to the
    // rectangle.
    RECT rect{1, 2, 3, 4};
    EXPECT_FALSE(GetClientRect(window, &rect));
    EXPECT_EQ(rect, (RECT{1, 2, 3, 4}));
    EXPECT_EQ(CWnd::FromHandle(window), nullptr);
    EXPECT_EQ(platform::ui::driver::Text(window), "");
    EXPECT_FALSE(platform::ui::driver::ClickAt(window, 1, 1));
}

TEST_F(WindowTest, DestroyingAParentSendsDestroyParentFirstAndNcDestroyChildrenFirst)
{
    const HWND parent = Make("parent");
    const HWND child = Make("child", parent);
    Make("grandchild", child);
    Log().clear();
    DestroyWindow(parent);
    made_.clear();
    // WM_DESTROY travels from the parent down, and WM_NCDESTROY from the deepest child up.
    const std::vector<std::string> expected = {
        "parent:destroy", "child:destroy", "grandchild:destroy", "grandchild:ncdestroy", "child:ncdestroy",
        "parent:ncdestroy"};
    EXPECT_EQ(Log(), expected);
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(WindowTest, OwnedPopupGoesWithItsOwner)
{
    const HWND owner = Make("owner");
    // For a popup this argument names an owner, not a parent. GetParent answers the owner all the
    // same. The window is not in made_ and relies on the owner to be destroyed.
    const HWND popup = CreateWindowEx(0, "Logging", "popup", WS_POPUP, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
    ASSERT_TRUE(popup);
    EXPECT_EQ(GetParent(popup), owner);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
    DestroyWindow(owner);
    made_.clear();
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(Log().front(), "popup:destroy");  // owned windows go first
}

TEST_F(WindowTest, VisibilityNeedsEveryParentAndEnablingAnswersThePreviousState)
{
    // Created without WS_VISIBLE, while the child carries the flag itself.
    const HWND parent = Make("parent", nullptr, 0);
    const HWND child = Make("child", parent);
    EXPECT_FALSE(IsWindowVisible(child));  // the parent is hidden
    // The result is the earlier state, not success: FALSE because the parent was hidden, then TRUE
    // below because it was shown.
    EXPECT_FALSE(ShowWindow(parent, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_TRUE(ShowWindow(parent, SW_HIDE));

    EXPECT_FALSE(EnableWindow(child, FALSE));  // was enabled
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_TRUE(EnableWindow(child, FALSE));   // was disabled
    EXPECT_TRUE(EnableWindow(child, TRUE));
    EXPECT_TRUE(IsWindowEnabled(child));
}

TEST_F(WindowTest, FocusMovesWithKillFocusBeforeSetFocus)
{
    const HWND parent = Make("parent");
    const HWND one = Make("one", parent);
    const HWND two = Make("two", parent);
    SetFocus(one);
    // Drops the lines that giving the first window the focus has written.
    Log().clear();
    EXPECT_EQ(SetFocus(two), one);
    EXPECT_EQ(Log(), (std::vector<std::string>{"one:killfocus to two", "two:setfocus from one"}));
    EXPECT_EQ(GetFocus(), two);

    EnableWindow(one, FALSE);
    Log().clear();
    EXPECT_FALSE(SetFocus(one));  // a disabled window does not take the focus
    EXPECT_EQ(GetFocus(), two);
    EXPECT_TRUE(Log().empty());

    EnableWindow(two, FALSE);  // disabling the focus window takes the focus away
    EXPECT_FALSE(GetFocus());
    // No window gains the focus, so the handle in the message is null and the name after "to" is
    // empty.
    EXPECT_EQ(Log(), (std::vector<std::string>{"two:killfocus to "}));
}

TEST_F(WindowTest, EditTellsItsParentOfFocusChanges)
{
    const HWND parent = Make("parent");
    // For a child window the menu argument carries its control id. The two spellings, "Edit" and
    // "EDIT", must find the same class.
    const HWND first = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 12, parent,
                                      reinterpret_cast<HMENU>(11), nullptr, nullptr);
    const HWND second = CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 20, 50, 12, parent,
                                       reinterpret_cast<HMENU>(12), nullptr, nullptr);
    SetFocus(first);
    Log().clear();
    SetFocus(second);
    // EN_KILLFOCUS (0x200) from 11, then EN_SETFOCUS (0x100) from 12
    EXPECT_EQ(Log(), (std::vector<std::string>{"parent:command 11/512", "parent:command 12/256"}));
}

TEST_F(WindowTest, PostedMessagesWaitForThePumpWhileSentOnesRunAtOnce)
{
    const HWND window = Make("w");
    SendMessage(window, WM_APP, 0, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"w:A begins", "w:sent C", "w:A ends"}));
    // Message B is still waiting, because sending does not run the pump.
    EXPECT_EQ(platform::ui::QueuedMessageCount(), 1u);
    EXPECT_EQ(platform::ui::PumpMessages(), 1u);
    EXPECT_EQ(Log().back(), "w:posted B");
}

TEST_F(WindowTest, MessagesPostedToAWindowDestroyedMeanwhileAreDropped)
{
    const HWND window = Make("w");
    PostMessage(window, WM_APP + 1, 0, 0);
    DestroyWindow(window);
    made_.clear();
    Log().clear();
    // The count covers delivered messages, so one dropped with its window adds nothing.
    EXPECT_EQ(platform::ui::PumpMessages(), 0u);
    EXPECT_TRUE(Log().empty());
}

// The record of a window that destroys itself in its handler stays readable until the handler
// returns (the sanitizers see any read after it was freed); after that the handle finds nothing,
// looked up afresh or again.
TEST_F(WindowTest, AWindowDestroyedInItsOwnHandlerIsGoneOnceTheHandlerReturns)
{
    const HWND window = Make("self");
    // The window destroys itself below, so the fixture has nothing to clean up.
    made_.clear();
    EXPECT_EQ(NameOf(window), "self");
    EXPECT_EQ(SendMessage(window, WM_APP + 4, 0, 0), 7);
    EXPECT_EQ(Log().back(), "after destroy: []");
    // Asked twice, so a first failed lookup must not change the answer to the next.
    for (int again = 0; again < 2; ++again) {
        SetLastError(0);
        EXPECT_EQ(SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_FALSE(IsWindow(window));
    }
}

// Windows whose ids lie far apart in steps of a few hundred each answer with their own record
// when they are asked in turn, again and again.
TEST_F(WindowTest, ManyWindowsAskedInTurnEachAnswerTheirOwn)
{
    const HWND parent = Make("parent");
    std::vector<HWND> children;
    for (int i = 0; i < 1200; ++i) children.push_back(Make(("c" + std::to_string(i)).c_str(), parent));
    for (int round = 0; round < 2; ++round)
        for (std::size_t i : {0u, 512u, 1024u, 1u, 513u, 1025u, 0u, 1024u}) {
            EXPECT_EQ(NameOf(children[i]), "c" + std::to_string(i));
            EXPECT_EQ(GetParent(children[i]), parent);
        }
    // Removing the middle one must leave the windows 512 before and after it reachable.
    DestroyWindow(children[512]);
    EXPECT_FALSE(IsWindow(children[512]));
    EXPECT_EQ(NameOf(children[0]), "c0");
    EXPECT_EQ(NameOf(children[1024]), "c1024");
}

TEST_F(WindowTest, APumpThatNeverEmptiesStopsAndSaysSo)
{
    const HWND window = Make("w");
    // The handler posts this message again each time it runs, so the queue cannot empty by itself.
    PostMessage(window, WM_APP + 3, 0, 0);
    // The pump gives up after 100000 messages, discards what is still queued and records one
    // failure that mentions the limit.
    EXPECT_EQ(platform::ui::PumpMessages(), 100000u);
    EXPECT_EQ(platform::ui::QueuedMessageCount(), 0u);
    ASSERT_EQ(platform::ui::UiFailures().size(), 1u);
    EXPECT_NE(platform::ui::UiFailures()[0].find("100000"), std::string::npos);
}

TEST_F(WindowTest, ChildRectanglesAreRelativeToTheParentsClientArea)
{
    const HWND parent = Make("parent", nullptr, WS_VISIBLE, {100, 200, 400, 500});
    const HWND child = Make("child", parent, WS_VISIBLE, {10, 20, 60, 45});
    RECT rect;
    ASSERT_TRUE(GetWindowRect(child, &rect));
    // The parent's origin is added to the child's: 100 + 10 = 110 and 200 + 20 = 220. With a size
    // of 50 by 25 the far corner is 160, 245.
    EXPECT_EQ(rect, (RECT{110, 220, 160, 245}));
    ASSERT_TRUE(GetClientRect(child, &rect));
    EXPECT_EQ(rect, (RECT{0, 0, 50, 25}));
    POINT point{115, 230};
    ScreenToClient(child, &point);
    // 115 - 110 = 5 and 230 - 220 = 10.
    EXPECT_EQ(point, (POINT{5, 10}));

    // The position is relative to the parent, so 0, 0 puts the child at 100, 200 on the screen.
    MoveWindow(child, 0, 0, 30, 30, FALSE);
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect, (RECT{100, 200, 130, 230}));
}

TEST_F(WindowTest, PaintRequestsAreRecordedAndPaintedOnlyWhenVisible)
{
    const HWND shown = Make("shown");
    const HWND hidden = Make("hidden", nullptr, 0);
    // Delivers what creating the windows has queued. Requests and log are then cleared, so both
    // start empty for the two calls below.
    platform::ui::PumpMessages();
    platform::ui::ClearUiRecords();
    Log().clear();
    const RECT item{5, 5, 41, 41};
    InvalidateRect(shown, &item, TRUE);
    // A null rectangle stands for the whole client area. The request is recorded although the
    // window is hidden, but no paint message follows.
    InvalidateRect(hidden, nullptr, FALSE);
    const auto requests = platform::ui::PaintRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].window, shown);
    EXPECT_EQ(requests[0].rect, item);
    EXPECT_TRUE(requests[0].erase);
    EXPECT_EQ(requests[1].rect, (RECT{0, 0, 100, 50}));  // the whole client area

    platform::ui::PumpMessages();
    EXPECT_EQ(Log(), (std::vector<std::string>{"shown:paint"}));
    platform::ui::PumpMessages();
    EXPECT_EQ(Log().size(), 1u);  // painted once
}

TEST_F(WindowTest, ChildWithoutParentOrUnknownClassFails)
{
    SetLastError(0);
    EXPECT_FALSE(CreateWindowEx(0, "Logging", "orphan", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(CreateWindowEx(0, "NoSuchClass", "x", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    // This is the code of the second call; for the child without a parent just the failure is
    // checked.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowTest, ClassesAreRegisteredOncePerModuleAndTheSystemClassesAnswerGetClassInfo)
{
    WNDCLASS again;
    again.lpfnWndProc = LoggingProc;
    // Differs from the registered "Logging" in case alone and must still count as the same class.
    again.lpszClassName = "logging";
    SetLastError(0);
    EXPECT_FALSE(RegisterClass(&again));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

    WNDCLASS edit;
    ASSERT_TRUE(GetClassInfo(nullptr, "edit", &edit));
    EXPECT_EQ(edit.lpfnWndProc, &platform::ui::EditProc);
    // The template's placeholder class is not a system class, so asking for it fails.
    EXPECT_FALSE(GetClassInfo(nullptr, "iconmenu", &edit));
}

}  // namespace
