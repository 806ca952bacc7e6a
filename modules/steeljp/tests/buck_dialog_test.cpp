// The buckling dialog: the support case of one axis from the menu of fifteen pictures and the
// braced flag, on a working copy that reaches the caller's record on acceptance only.
#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/bckdlg_buck_dlg.h"
#include "modules/steeljp/tests/buck_defl_ext_dialog_fixture.h"

namespace steeljp_test {
namespace {

constexpr int kMenu = 1469;
constexpr int kSway = 2008;
constexpr int kBraced = 2009;

// The centre of menu item i: 30 × 30 pictures in 5 columns, margin 6, the first at (7, 7).
int ItemX(int item) { return 7 + (item % 5) * 36 + 15; }
int ItemY(int item) { return 7 + (item / 5) * 36 + 15; }

bool ClickCase(DialogDriver& d, int item) { return d.ClickAt(kMenu, ItemX(item), ItemY(item)); }

class BuckDialog : public ParameterDialogTest {
protected:
    void SetUp() override
    {
        ParameterDialogTest::SetUp();
        record_ = WithPoints();
    }

    // A definition with one point in each axis list and every point option set.
    static steeljp::MembDefRecord WithPoints()
    {
        steeljp::MembDefRecord record;
        record.points[0] = {{0.5, 1.0}, {-1.0, 0.7}};
        record.points[1] = {{0.25, 1.0}, {-1.0, 1.0}};
        record.pointFlags = 0xFFFF;
        return record;
    }

    int Run(SHORT axis, const UserActions& actions)
    {
        codeui::BCKDLG_BuckDlg dialog(7, nullptr, axis, &record_, &context_);
        return RunModal(dialog, actions);
    }

    int ChosenCase(const DialogDriver& d) { return PictureOf(d, kMenu)->GetSelection(); }

    steeljp::MembDefRecord record_;
};

TEST_F(BuckDialog, MenuShowsTheFifteenCasesWithTheRecordsCaseChosen)
{
    record_.buckTypeY = 3;
    EXPECT_EQ(Run(0, [this](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Buckling - AIJ-ASD 05");
                  const moduleui::MIcm* menu = PictureOf(d, kMenu);
                  ASSERT_NE(menu, nullptr);
                  EXPECT_EQ(menu->Items().Count(), 15);
                  EXPECT_EQ(menu->TotalSize().cx, 186);
                  EXPECT_EQ(menu->TotalSize().cy, 114);
                  EXPECT_EQ(ChosenCase(d), 3);
                  EXPECT_EQ(d.CheckState(kBraced), 1);
                  EXPECT_EQ(d.CheckState(kSway), 0);
                  d.Cancel();
              }),
              IDCANCEL);
}

// A host support condition without a picture shows as the first case; OK stores that case.
TEST_F(BuckDialog, HostConditionWithoutPictureOpensOnTheFirstCase)
{
    record_.buckTypeY = 1000;
    record_.buckFactorY = 3.0;
    EXPECT_EQ(Run(0, [this](DialogDriver& d) {
                  EXPECT_EQ(ChosenCase(d), 0);
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_.buckTypeY, 0);
    EXPECT_DOUBLE_EQ(record_.buckFactorY, 1.0);
}

// A stored case the menu has no item for leaves no item chosen; OK keeps the case instead of
// writing "no item" (-1).
TEST_F(BuckDialog, CaseOutsideTheMenuIsKeptOnOk)
{
    record_.buckTypeZ = 20;
    EXPECT_EQ(Run(1, [this](DialogDriver& d) {
                  EXPECT_EQ(ChosenCase(d), -1);
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_.buckTypeZ, 20);
}

// A click on an ordinary case keeps the dialog open and changes nothing of the caller's until
// OK; then the case, its factor, the emptied list 1 and its cleared options are stored.
TEST_F(BuckDialog, OrdinaryCaseStoresItsFactorAndEmptiesTheAxissPoints)
{
    struct Case {
        int item;
        double factor;
    };
    const Case cases[] = {{0, 1.0},  {1, 0.5},  {2, 0.7},  {3, 1.0},  {4, 2.0},
                          {10, 1.0}, {11, 1.0}, {12, 1.0}, {13, -1.0}};
    for (const Case& c : cases) {
        record_ = WithPoints();
        const steeljp::MembDefRecord before = record_;
        EXPECT_EQ(Run(0, [&](DialogDriver& d) {
                      ASSERT_TRUE(ClickCase(d, c.item));
                      EXPECT_TRUE(d.Visible(IDOK)) << "the dialog stays open";
                      EXPECT_EQ(record_, before) << "nothing reaches the caller before OK";
                      d.Ok();
                  }),
                  IDOK)
            << "case " << c.item;
        EXPECT_EQ(record_.buckTypeY, c.item);
        EXPECT_DOUBLE_EQ(record_.buckFactorY, c.factor) << "case " << c.item;
        EXPECT_TRUE(record_.points[0].empty()) << "case " << c.item;
        EXPECT_EQ(record_.points[1], before.points[1]);
        EXPECT_EQ(record_.pointFlags, 0xFFFF & ~(0x10 | 0x100 | 0x1000)) << "case " << c.item;
        EXPECT_EQ(record_.buckTypeZ, before.buckTypeZ);
    }
}

TEST_F(BuckDialog, CaseAboutZEmptiesListTwoOnly)
{
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run(1, [](DialogDriver& d) {
                  ASSERT_TRUE(ClickCase(d, 2));
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_.buckTypeZ, 2);
    EXPECT_DOUBLE_EQ(record_.buckFactorZ, 0.7);
    EXPECT_TRUE(record_.points[1].empty());
    EXPECT_EQ(record_.points[0], before.points[0]);
    EXPECT_EQ(record_.pointFlags, 0xFFFF & ~(0x20 | 0x200 | 0x2000));
    EXPECT_EQ(record_.buckTypeY, before.buckTypeY);
    EXPECT_DOUBLE_EQ(record_.buckFactorY, before.buckFactorY);
}

TEST_F(BuckDialog, CancelAfterSeveralClicksLeavesTheRecord)
{
    record_.buckFactorY = 0.85;  // a factor typed elsewhere survives
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run(0, [](DialogDriver& d) {
                  ASSERT_TRUE(ClickCase(d, 1));
                  ASSERT_TRUE(ClickCase(d, 4));
                  ASSERT_TRUE(d.ClickRadio(kSway));
                  ASSERT_TRUE(ClickCase(d, 12));
                  d.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(record_, before);
}

// The first button of the group means the frame may sway: braced flag 0.
TEST_F(BuckDialog, BracedFlagFollowsTheRadioGroup)
{
    struct Case {
        SHORT axis;
        int button;
        SHORT y;
        SHORT z;
    };
    const Case cases[] = {{0, kSway, 0, 1}, {1, kSway, 1, 0}, {0, kBraced, 1, 1}};
    for (const Case& c : cases) {
        record_ = steeljp::MembDefRecord{};
        EXPECT_EQ(Run(c.axis, [&](DialogDriver& d) {
                      ASSERT_TRUE(d.ClickRadio(c.button));
                      d.Ok();
                  }),
                  IDOK);
        EXPECT_EQ(record_.paramShort1, c.y) << "axis " << c.axis << " button " << c.button;
        EXPECT_EQ(record_.paramShort2, c.z) << "axis " << c.axis << " button " << c.button;
    }
}

TEST_F(BuckDialog, StoredSwayFlagShowsOnTheFirstButton)
{
    record_.paramShort2 = 0;
    Run(1, [](DialogDriver& d) {
        EXPECT_EQ(d.CheckState(kSway), 1);
        EXPECT_EQ(d.CheckState(kBraced), 0);
        d.Cancel();
    });
}

TEST_F(BuckDialog, DoubleClickOnACaseAccepts)
{
    EXPECT_EQ(Run(0, [](DialogDriver& d) { ASSERT_TRUE(d.DoubleClickAt(kMenu, ItemX(4), ItemY(4))); }), IDOK);
    EXPECT_EQ(record_.buckTypeY, 4);
    EXPECT_DOUBLE_EQ(record_.buckFactorY, 2.0);
}

// Without an adjoin service the adjoining-members case is stored all the same and the dialog
// closes: the factor is the computed-factor marker.
TEST_F(BuckDialog, AdjoiningMembersCaseWithoutToolIsStoredAndCloses)
{
    record_.buckTypeY = 0;
    EXPECT_EQ(Run(0, [](DialogDriver& d) { ASSERT_TRUE(ClickCase(d, 7)); }), IDOK);
    EXPECT_EQ(record_.buckTypeY, 7);
    EXPECT_DOUBLE_EQ(record_.buckFactorY, -1.0);
    EXPECT_TRUE(record_.points[0].empty());
}

// Without the host's editor the points case still closes the dialog and reaches the caller;
// the points are kept.
TEST_F(BuckDialog, PointsCaseWithoutEditorIsStoredAndCloses)
{
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run(1, [](DialogDriver& d) { ASSERT_TRUE(ClickCase(d, 14)); }), IDOK);
    EXPECT_EQ(record_.buckTypeZ, 14);
    EXPECT_DOUBLE_EQ(record_.buckFactorZ, 1.0);
    EXPECT_EQ(record_.points, before.points);
    EXPECT_EQ(record_.pointFlags, before.pointFlags);
}

TEST_F(BuckDialog, WithoutLanguageLibraryNothingRuns)
{
    context_.FreeLibrary();
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run(0, [](DialogDriver&) { ADD_FAILURE() << "no dialog should show"; }), 0);
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace steeljp_test
