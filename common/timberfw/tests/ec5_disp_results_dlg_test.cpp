// The displacement page over a record and definition filled by the test, with the English
// library's texts and template: the line, verdict and case of each active check in its group, the
// groups of the checks not made hidden and empty, the "not analysed" line of a family without an
// active check, the two sketches, and the page's life.
#include <gtest/gtest.h>

#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/results_dlg_fixture.h"
#include "common/timberfw/ec5_disp_results_dlg.h"

namespace timberfwtest {
namespace {

constexpr double kLength = 4.0;  // m; lengths shown in cm

// Every group: its line, verdict and case controls, and its group control.
struct Group {
    int check;
    int line, verdict, caseText, group;
};
constexpr Group kGroups[] = {
    {0, 2050, 2054, 2058, 2065},  {1, 2051, 2055, 2059, 2066},  {2, 2070, 2071, 2072, 2073},
    {3, 2306, 2307, 2309, 2308},  {10, 2052, 2056, 2060, 2067}, {11, 2053, 2057, 2061, 2068},
};

struct Expected {
    int check;
    const char* line;
    const char* verdict;
    const char* caseText;
};

class DispResults : public ResultsDialogTest {
protected:
    void SetUp() override
    {
        ResultsDialogTest::SetUp();
        definition_.MemberLength = kLength;
    }

    // The displacement in x: 0.012 m against L/300 = 4 m / 300 = 0.013333 m, in "LC 7".
    void SwitchOnDisplacementX()
    {
        definition_.DeflFlagsY = 0x2;
        definition_.DispLimitX = 300.0;
        record_.Messages.DispX = 0.012;
        record_.Messages.CaseTextDispX = "LC 7";
    }

    // Every group as expected: the listed checks filled and shown, the others empty and hidden.
    void ExpectGroups(HWND page, std::initializer_list<Expected> active)
    {
        namespace driver = platform::ui::driver;
        const driver::DialogDriver items(page);
        for (const Group& group : kGroups) {
            SCOPED_TRACE("check " + std::to_string(group.check));
            const Expected* found = nullptr;
            for (const Expected& e : active) {
                if (e.check == group.check) found = &e;
            }
            EXPECT_EQ(TextOf(page, group.line), found ? found->line : "");
            EXPECT_EQ(TextOf(page, group.verdict), found ? found->verdict : "");
            EXPECT_EQ(TextOf(page, group.caseText), found ? found->caseText : "");
            EXPECT_EQ(driver::Visible(items.Item(group.group)), found != nullptr);
        }
    }
};

// Only the displacement in x: 0.012 m against L/300 = 4 m / 300 = 0.013333 m, shown 1.2 cm and
// 1.333 cm; the deflections are not analysed.
TEST_F(DispResults, OnlyTheDisplacementInX)
{
    SwitchOnDisplacementX();
    const HWND page = OpenDisp();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2063), "not analysed");
    EXPECT_EQ(TextOf(page, 2062), "");
    ExpectGroups(page, {{10, "u x = 1.2 cm  <  u max,x = L/300 = 1.333 cm", "passed", "LC 7"}});
    EXPECT_EQ(PictureOf(page, 2047), 1003);
    EXPECT_EQ(PictureOf(page, 2049), 1004);
}

// The final deflection about y, 0.015 m against L/300 = 1.333 cm, fails; the instantaneous one
// about z, 0.01 m against L/400 = 1 cm, passes at equality; the displacements are not analysed.
TEST_F(DispResults, TwoDeflectionChecks)
{
    definition_.DeflFlagsY = 0x1;
    definition_.FinLimitY = 300.0;
    record_.Messages.DeflFinY = 0.015;
    record_.Messages.CaseTextFinY = "LC 2";
    definition_.DeflFlagsZ = 0x4;
    definition_.InstLimitZ = 400.0;
    record_.Messages.DeflInstZ = 0.01;
    record_.Messages.CaseTextInstZ = "CO1";
    const HWND page = OpenDisp();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2063), "");
    EXPECT_EQ(TextOf(page, 2062), "not analysed");
    ExpectGroups(page, {{0, "u fin,y = 1.5 cm  >  u fin,max,y = L/300 = 1.333 cm", "failed", "LC 2"},
                        {3, "u inst,z = 1 cm  <  u inst,max,z = L/400 = 1 cm", "passed", "CO1"}});
}

// A strength run that stopped leaves the displacement check, a search of its own, its verdict:
// 0.015 m against L/300 = 0.013333 m fails.
TEST_F(DispResults, AStoppedStrengthRunLeavesTheDisplacementItsOwnVerdict)
{
    SwitchOnDisplacementX();
    record_.Messages.DispX = 0.015;
    record_.CheckFlags = timberfw::kFlagFireSectionGone;
    const HWND page = OpenDisp();
    ASSERT_TRUE(page);
    ExpectGroups(page, {{10, "u x = 1.5 cm  >  u max,x = L/300 = 1.333 cm", "failed", "LC 7"}});
}

// No check at all: both families not analysed, every group hidden and empty.
TEST_F(DispResults, NoCheck)
{
    const HWND page = OpenDisp();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2063), "not analysed");
    EXPECT_EQ(TextOf(page, 2062), "not analysed");
    ExpectGroups(page, {});
}

// The English template holds every control the page fills or shows, and the two sketches.
TEST_F(DispResults, TheTemplateHoldsEveryControl)
{
    const HWND page = OpenDisp();
    ASSERT_TRUE(page);
    const platform::ui::driver::DialogDriver items(page);
    const timberfw::DispResultsContent content = timberfw::DispResultsLines(context_);
    EXPECT_EQ(content.lines.size(), 20U);
    EXPECT_EQ(content.groups.size(), 6U);
    for (const auto& line : content.lines) EXPECT_TRUE(items.Has(line.first)) << line.first;
    for (const auto& group : content.groups) EXPECT_TRUE(items.Has(group.control)) << group.control;
    for (int id : {2047, 2049}) EXPECT_TRUE(items.Has(id)) << id;
}

// Two pages of their own; each refill releases the sketches of the one before, and a page frees
// itself and its sketches with its window.
TEST_F(DispResults, PagesOfTheirOwnFreedWithTheirWindow)
{
    const HWND first = OpenDisp();
    const HWND second = OpenDisp();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(static_cast<const CWnd*>(holder_.GetDispResultsDlg()), CWnd::FromHandlePermanent(second));
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_ + 4);
    CWnd* page = CWnd::FromHandlePermanent(second);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->UpdateData(FALSE));
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_ + 4);
    DestroyWindow(second);
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_ + 2);
    DestroyWindow(first);
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_);
}

TEST_F(DispResults, NoLibraryOrTemplateNoPage)
{
    std::filesystem::remove(dir_ / "timberfw_001.dll");
    EXPECT_EQ(holder_.ShowDispResults(0), 0);
    Write("timberfw_001.dll", kMainReportScript);
    timberfw::ThisModule().Language().FreeLibrary();
    EXPECT_EQ(holder_.ShowDispResults(0), 0);
    EXPECT_EQ(holder_.GetDispResultsDlg(), nullptr);
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_);
}

}  // namespace
}  // namespace timberfwtest
