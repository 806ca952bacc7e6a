// Windows of several threads in the one table: a thread that looked a window up before finds
// nothing once another thread destroyed it, nor keeps its memory, and threads that fill their own
// windows at once read back only their own texts.
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/afxwin.h"
#include "platform/ui/window_table.h"

namespace {

HWND MakeStatic(const char* text, HWND parent = nullptr)
{
    return CreateWindowEx(0, "STATIC", text, WS_VISIBLE | (parent ? WS_CHILD : WS_POPUP), 0, 0, 40, 12, parent,
                          nullptr, nullptr, nullptr);
}

std::string TextOf(HWND window)
{
    char text[64] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

TEST(WindowTableThreads, AWindowDestroyedOnAnotherThreadIsGoneForThisOne)
{
    const HWND window = MakeStatic("shared");
    ASSERT_TRUE(window);
    ASSERT_EQ(TextOf(window), "shared");  // looked up here, so kept by this thread
    std::thread([window] { EXPECT_TRUE(DestroyWindow(window)); }).join();

    EXPECT_FALSE(IsWindow(window));
    SetLastError(0);
    EXPECT_EQ(SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(TextOf(window), "");
    EXPECT_FALSE(SetWindowText(window, "again"));
}

// The record of a window this thread looked up, destroyed by another thread, is let go at this
// thread's next lookup of any window, not kept until its own slot is asked again.
TEST(WindowTableThreads, AWindowDestroyedOnAnotherThreadIsGivenBackAtTheNextLookup)
{
    const HWND other = MakeStatic("other");
    const HWND window = MakeStatic("shared");
    ASSERT_EQ(TextOf(window), "shared");  // kept by this thread
    const std::weak_ptr<platform::ui::WindowRecord> record = platform::ui::WindowTable::Instance().Peek(window);
    ASSERT_FALSE(record.expired());
    std::thread([window] { EXPECT_TRUE(DestroyWindow(window)); }).join();

    EXPECT_EQ(TextOf(other), "other");
    EXPECT_TRUE(record.expired());
    DestroyWindow(other);
}

TEST(WindowTableThreads, ThreadsFillingTheirOwnWindowsAtOnceReadBackTheirOwnTexts)
{
    constexpr int kThreads = 8;
    constexpr int kControls = 40;
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &start] {
            const HWND dialog = MakeStatic("dialog");
            std::vector<HWND> controls;
            for (int c = 0; c < kControls; ++c) controls.push_back(MakeStatic("", dialog));
            start.arrive_and_wait();
            for (int round = 0; round < 50; ++round)
                for (int c = 0; c < kControls; ++c) {
                    const std::string text = std::to_string(t) + "/" + std::to_string(c) + "/" + std::to_string(round);
                    SetWindowText(controls[c], text.c_str());
                    EXPECT_EQ(TextOf(controls[c]), text);
                }
            DestroyWindow(dialog);
            for (HWND control : controls) EXPECT_FALSE(IsWindow(control));
        });
    for (std::thread& thread : threads) thread.join();
}

}  // namespace
