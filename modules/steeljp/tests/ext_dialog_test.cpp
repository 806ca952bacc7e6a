// The extended definition dialog: net-section factors and the two switches of a member
// definition, written to the caller's record on OK only.
#include <string>

#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steeljp/tests/buck_defl_ext_dialog_fixture.h"

namespace steeljp_test {
namespace {

// Plays a user in the extended definition dialog and compares the caller's record before and
// after. Each test prepares record_, Run opens a dialog on it with the shared context_ and returns
// the id that ended it, and the test then checks which fields changed. The cases cover values
// shown at opening, factors and switches brought into range on OK, a cancel, and a run without the
// language library, where no dialog appears.
constexpr int kNetArea = 1259;
constexpr int kNetModulusY = 1260;
constexpr int kNetModulusZ = 1263;
constexpr int kEccentricity = 2180;
constexpr int kPipe = 2179;

class ExtDialog : public ParameterDialogTest {
protected:
    // The dialog works on record_ itself through a pointer, so what OK writes can be read there as
    // soon as this returns.
    int Run(const UserActions& actions)
    {
        codeui::EXTDLG_ExtDefDlg dialog(nullptr, &record_, &context_);
        return RunModal(dialog, actions);
    }

    // By default the net-section factors mean no reduction (1) and both switches are off.
    steeljp::MembDefRecord record_;
};

TEST_F(ExtDialog, OpensWithTheRecordsValues)
{
    record_.netAreaFactor = 0.85;
    // The y factor is left at its default between two changed ones, so a mix-up of the three
    // fields would show.
    record_.netModulusFactorZ = 0.75;
    record_.isPipe = 1;
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Extended definition - AIJ-ASD 05");
                  EXPECT_EQ(d.Text(kNetArea), "0.85");
                  EXPECT_EQ(d.Text(kNetModulusY), "1");
                  EXPECT_EQ(d.Text(kNetModulusZ), "0.75");
                  EXPECT_EQ(d.CheckState(kEccentricity), 0);
                  EXPECT_EQ(d.CheckState(kPipe), 1);
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_, before);  // OK without changes writes the same values
}

// A factor that is not above 0 means no reduction. Either decimal mark is read.
TEST_F(ExtDialog, FactorsNotAbove0AreStoredAs1)
{
    struct Case {
        int control;
        const char* text;
        double expected;
    };
    // Each control gets at least one accepted factor; zero and negative entries become 1 instead
    // of being refused, so OK still closes the dialog.
    const Case cases[] = {
        {kNetArea, "0", 1.0},        {kNetArea, "-0.5", 1.0},      {kNetArea, "0.8", 0.8},
        {kNetModulusY, "0,9", 0.9},  {kNetModulusZ, "-2", 1.0},
        {kNetModulusZ, "0.65", 0.65},
    };
    for (const Case& c : cases) {
        record_ = steeljp::MembDefRecord{};
        // 0.5 is neither the default nor an expected result, so a field that was reset or mixed up
        // with its neighbour is noticed.
        record_.netAreaFactor = record_.netModulusFactorY = record_.netModulusFactorZ = 0.5;
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      ASSERT_TRUE(d.Type(c.control, c.text));
                      d.Ok();
                  }),
                  IDOK);
        const double stored[] = {record_.netAreaFactor, record_.netModulusFactorY, record_.netModulusFactorZ};
        // The position of the typed control's field in stored. Typing "0" into kNetArea, for
        // example, must give {1, 0.5, 0.5}: the other two keep their start value.
        const int index = c.control == kNetArea ? 0 : c.control == kNetModulusY ? 1 : 2;
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(stored[i], i == index ? c.expected : 0.5) << c.control << " \"" << c.text << "\" field " << i;
    }
}

TEST_F(ExtDialog, OkWritesTheSwitchesAsTheirBoxesShow)
{
    // One switch starts on and is cleared, the other starts off and is set, so both directions are
    // written.
    record_.isPipe = 1;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  ASSERT_TRUE(d.SetCheck(kEccentricity, 1));
                  ASSERT_TRUE(d.SetCheck(kPipe, 0));
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_.eccentricity, 1);
    EXPECT_EQ(record_.isPipe, 0);
}

// A stored switch of any nonzero value shows as set and is kept as 1, not lost.
TEST_F(ExtDialog, NonzeroSwitchShowsSetAndIsStoredAs1)
{
    // The box is not touched in this test: opening and pressing OK is enough to turn the 7 into 1.
    record_.eccentricity = 7;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.CheckState(kEccentricity), 1);
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_.eccentricity, 1);
}

TEST_F(ExtDialog, CancelLeavesTheRecordUnchanged)
{
    // Not the default, so a cancel that put defaults back would be noticed too.
    record_.netAreaFactor = 0.9;
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  ASSERT_TRUE(d.Type(kNetArea, "0.7"));
                  // OK would store this entry as 1; after a cancel not even that correction may
                  // reach the record.
                  ASSERT_TRUE(d.Type(kNetModulusY, "0"));
                  ASSERT_TRUE(d.SetCheck(kPipe, 1));
                  d.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(record_, before);
}

TEST_F(ExtDialog, WithoutLanguageLibraryNothingRuns)
{
    // Has to come before Run, since the dialog takes its language library from this context.
    context_.FreeLibrary();
    const steeljp::MembDefRecord before = record_;
    // The result 0 is neither IDOK nor IDCANCEL, so a caller can tell a dialog that never opened
    // from one the user cancelled. The script fails the test if it is called at all.
    EXPECT_EQ(Run([](DialogDriver&) { ADD_FAILURE() << "no dialog should show"; }), 0);
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace steeljp_test
