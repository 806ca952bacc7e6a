// GetDlgItem through each window's index of its children by id: the index follows every change
// of the children and of their ids, and dialogs of separate threads find their own controls.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/testing/on_threads.h"
#include "platform/tests/ui_test_dialog.h"

namespace {

using namespace platform::ui::testing;

HWND Child(HWND parent, int id)
{
    return CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 12, parent,
                          reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
}

HWND TopLevel() { return CreateWindowEx(0, "Static", "", WS_VISIBLE, 0, 0, 200, 100, HWND(), nullptr, nullptr, nullptr); }

class DialogItemsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        first_ = TopLevel();
        second_ = TopLevel();
    }

    void TearDown() override
    {
        for (HWND window : {first_, second_}) DestroyWindow(window);
        UiTest::TearDown();
    }

    HWND first_;
    HWND second_;
};

TEST_F(DialogItemsTest, TheFirstChildOfAnIdAnswersUntilItGoes)
{
    const HWND a = Child(first_, 5);
    const HWND b = Child(first_, 5);
    EXPECT_EQ(GetDlgItem(first_, 5), a);
    DestroyWindow(a);
    EXPECT_EQ(GetDlgItem(first_, 5), b);
    DestroyWindow(b);
    EXPECT_EQ(GetDlgItem(first_, 5), HWND());
    const HWND c = Child(first_, 5);
    EXPECT_EQ(GetDlgItem(first_, 5), c);
}

TEST_F(DialogItemsTest, ANewIdAndANewParentAreFollowed)
{
    const HWND child = Child(first_, 7);
    ASSERT_EQ(GetDlgItem(first_, 7), child);
    SetWindowLongPtr(child, GWL_ID, 8);
    EXPECT_EQ(GetDlgItem(first_, 7), HWND());
    EXPECT_EQ(GetDlgItem(first_, 8), child);
    ASSERT_EQ(SetParent(child, second_), first_);
    EXPECT_EQ(GetDlgItem(first_, 8), HWND());
    EXPECT_EQ(GetDlgItem(second_, 8), child);
}

// Each thread makes windows of its own and looks its controls up while the others make and
// destroy theirs in the same table.
TEST_F(DialogItemsTest, DialogsOfSeparateThreadsFindTheirOwnControls)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    std::vector<int> wrong(kThreads, 0);
    test_threads::RunOnThreads(kThreads, [&wrong](int t) {
        for (int round = 0; round < kRounds; ++round) {
            const HWND parent = TopLevel();
            const HWND controls[] = {Child(parent, 100 + t), Child(parent, 200 + t)};
            if (GetDlgItem(parent, 100 + t) != controls[0] || GetDlgItem(parent, 200 + t) != controls[1] ||
                GetDlgItem(parent, 100 + (t + 1) % kThreads) != HWND())
                ++wrong[t];
            DestroyWindow(parent);
        }
    });
    EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
}

}  // namespace
