// The manual verification through the code service: the forces the user types reach the host's
// forces object by position, the chosen definition and the current id reach the host on OK or
// Store, the end of the dialog is told to the host, and a dialog that could not be shown reads
// as not run.
#include <array>
#include <string>
#include <vector>

#include "common/codefw/testing/manual_forces_cases.h"
#include "modules/steeljp/tests/manual_verification_fixture.h"

namespace steeljp_test {
namespace {

using ForceValues = host::ManualForces::Values;
using MvSlot = host::ManualVerification::Slot;
using ForcesSlot = host::ManualForces::Slot;

// The test of the dialog's three endings relies on section[4] being 5000.0 here, the value it
// expects when nothing was written.
ForceValues Preset() { return codefwtest::DistinctManualForces(); }

// Each row of the table holds an edit's id, the text it must show for the preset forces and the
// text to type. The table, the preset and the typed values belong together, so a change to one
// needs the others changed too.
TEST_F(ManualVerificationTest, ForcesShowInTheirEditsAndReachTheHostByPosition)
{
    Forces() = Preset();
    // Starting from an error value means S_OK at the end can only have been written by the call.
    HRESULT hr = E_UNEXPECTED;
    const LONG result = Verify({[&](const DialogDriver& d) {
                                   EXPECT_EQ(d.Text(1204), "kN");
                                   EXPECT_EQ(d.Text(1206), "kNm");
                                   for (const auto& e : codefwtest::kManualForceEdits) {
                                       // The text is read before this edit is typed into but after
                                       // the earlier ones were, so typing that spills into a later
                                       // edit shows up here.
                                       EXPECT_EQ(d.Text(e.id), e.shown) << e.id;
                                       EXPECT_TRUE(d.Type(e.id, e.typed)) << e.id;
                                   }
                                   EXPECT_TRUE(d.Ok());
                               }},
                               &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(result, 1);
    // All the values are compared at once, so a force that lands in another force's position fails
    // even if its number is right.
    EXPECT_EQ(Forces(), codefwtest::TypedManualForces());
}

// OK, Cancel and Store return 1, 2 and 3. Cancel therefore shares its 2 with a dialog that was not
// run, and only OK and Store may write to the host.
TEST_F(ManualVerificationTest, TheHostLearnsHowTheDialogEnded)
{
    const struct {
        int button;
        LONG result;
        bool written;
    } cases[] = {{IDOK, 1, true}, {IDCANCEL, 2, false}, {kStoreButton, 3, true}};
    for (const auto& c : cases) {
        // Forces and both logs start afresh for each button, because the checks below count the
        // calls of one run only.
        Forces() = Preset();
        verification_->Log().Clear();
        verification_->Forces()->Log().Clear();
        HRESULT hr = E_UNEXPECTED;
        const LONG result = Verify({[&](const DialogDriver& d) {
                                       EXPECT_TRUE(d.Type(kMyEdit, "12.5"));
                                       // Entry 2 is the third in the list, id 15, while the
                                       // current id is 12.
                                       EXPECT_TRUE(d.SelectComboEntry(kDefinitionCombo, 2));
                                       EXPECT_TRUE(d.Press(c.button));
                                   }},
                                   &hr);
        EXPECT_EQ(hr, S_OK) << c.button;
        EXPECT_EQ(result, c.result) << c.button;
        // The edit takes kNm and the host holds the value a thousand times larger: 12.5 becomes
        // 12500.
        EXPECT_EQ(Forces().section[4], c.written ? 12500.0 : 5000.0) << c.button;
        // On Cancel the list must be empty: even putting the old id 12 back would count as a
        // write.
        EXPECT_EQ(verification_->Log().ArgsOf(MvSlot::SlotPutCurrentDefinition),
                  c.written ? std::vector<std::string>{"15"} : std::vector<std::string>{})
            << c.button;
        EXPECT_EQ(verification_->Forces()->Log().CountOf(ForcesSlot::SlotPutSectionForces), c.written ? 1 : 0);
        EXPECT_EQ(StoredOwn().name, c.written ? "R3" : "Verified") << c.button;
        EXPECT_EQ(verification_->Current(), c.written ? 15 : 12) << c.button;
        // OK leaves id 15 and the record R3 behind. Without this reset the Cancel case that
        // follows would find 15 where it expects 12, and R3 where it expects "Verified".
        verification_->Current() = 12;
        verification_->SetDefinitionData(Definition(own_));
    }
}

// The script would press OK and give 1 if a dialog opened, so a 2 together with no dialog shown
// tells these cases from a cancelled one.
TEST_F(ManualVerificationTest, ADialogThatCannotBeShownIsReportedAsNotRun)
{
    const struct {
        const char* what;
        std::function<void(host::ManualVerification&)> arrange;
    } cases[] = {
        {"no definition data", [](host::ManualVerification& v) { v.SetDefinitionData({}); }},
        {"no forces", [](host::ManualVerification& v) { v.SetForces({}); }},
        {"no configuration", [](host::ManualVerification& v) { v.SetCalcConfig({}); }},
        {"forces refused", [](host::ManualVerification& v) { v.Log().FailCall(MvSlot::SlotGetForces, 0, E_FAIL); }},
        {"configuration refused",
         [](host::ManualVerification& v) { v.Log().FailCall(MvSlot::SlotGetCalcConfig, 0, E_FAIL); }},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps one case's missing part or refused call from causing
        // the next case's result.
        verification_ = host::CreateHostObject<host::ManualVerification>();
        verification_->SetDefinitionData(Definition(own_));
        c.arrange(*verification_.Get());
        HRESULT hr = E_UNEXPECTED;
        EXPECT_EQ(Verify({Press(IDOK)}, &hr), 2) << c.what;
        EXPECT_EQ(hr, S_OK) << c.what;
        EXPECT_EQ(shown_, 0u) << c.what;
    }
}

// Without a user to show it to, the modal run fails: the host must not read it as a button.
TEST_F(ManualVerificationTest, AModalRunThatFailsIsNotRunAndWritesNothing)
{
    Forces() = Preset();
    // -7 is none of the dialog's results, so the 2 below must have been written by the call.
    LONG result = -7;
    // The service is called directly rather than through Verify, so no script is supplied to drive
    // the dialog.
    EXPECT_EQ(service_->ManualVerification(0, verification_.Get(), &result), S_OK);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Forces(), Preset());
    EXPECT_EQ(verification_->Log().CountOf(MvSlot::SlotPutCurrentDefinition), 0);
    EXPECT_FALSE(platform::ui::UiFailures().empty());
    // The failure was expected here, so its record is removed and not left for later checks.
    platform::ui::ClearUiRecords();
}

// A null object fails the call, while a live object of another kind gives S_OK. Both still set the
// result to 2, so a host reading only the result sees a dialog that was not run.
TEST_F(ManualVerificationTest, ObjectsThatAreNoVerificationAreRefused)
{
    LONG result = -7;
    EXPECT_EQ(service_->ManualVerification(0, nullptr, &result), E_FAIL);
    EXPECT_EQ(result, 2);
    result = -7;
    EXPECT_EQ(service_->ManualVerification(0, site_.Get(), &result), S_OK);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(service_->ManualVerification(0, verification_.Get(), nullptr), E_POINTER);
}

TEST_F(ManualVerificationTest, TheListShowsNumberAndNameWithTheCurrentDefinitionChosen)
{
    // The ids 11, 12 and 15 stand at positions 0, 1 and 2. They differ from the numbers 1, 2 and 5
    // that the entries show.
    const struct {
        LONG current;
        int selected;
    } cases[] = {{12, 1}, {15, 2}, {11, 0}, {99, 0}};  // an id not offered chooses the first
    for (const auto& c : cases) {
        verification_->Current() = c.current;
        std::vector<std::string> entries;
        // -2 means the script never ran, since -1 is what a list without a choice reports.
        int selected = -2;
        Verify({[&](const DialogDriver& d) {
            // The list is read inside the script because its window exists only while the dialog
            // runs.
            const HWND combo = d.Item(kDefinitionCombo);
            for (int i = 0; i < platform::ui::driver::ComboCount(combo); ++i)
                entries.push_back(platform::ui::driver::ComboEntry(combo, i));
            selected = d.ComboSelection(kDefinitionCombo);
            d.Cancel();
        }});
        EXPECT_EQ(entries, (std::vector<std::string>{"1 Beam B1", "2 Column C1", "5 Rafter R3"})) << c.current;
        EXPECT_EQ(selected, c.selected) << c.current;
    }
}

// A failed list leaves the entries added so far and no choice; the dialog still opens.
TEST_F(ManualVerificationTest, AFailedListKeepsTheEntriesAddedSoFar)
{
    // The third name fails, so of the three entries two remain.
    verification_->Log().FailCall(MvSlot::SlotGetDefinitionName, 3, E_FAIL);
    int count = -1;
    int selected = -2;
    EXPECT_EQ(Verify({[&](const DialogDriver& d) {
                  count = platform::ui::driver::ComboCount(d.Item(kDefinitionCombo));
                  selected = d.ComboSelection(kDefinitionCombo);
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(count, 2);
    // The current id 12 belongs to the second entry, which was added, yet nothing is chosen: the
    // choice needs the complete list.
    EXPECT_EQ(selected, -1);
}

TEST_F(ManualVerificationTest, ChoosingTheCurrentDefinitionAgainLoadsNothing)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.SelectComboEntry(kDefinitionCombo, 1));
                  d.Ok();
              }}),
              1);
    // The log is checked as well as the record, because a needless reload could leave the same
    // record behind.
    EXPECT_EQ(verification_->Log().CountOf(MvSlot::SlotGetDefinition), 0);
    EXPECT_EQ(StoredOwn().name, "Verified");
    EXPECT_EQ(verification_->Current(), 12);
}

// The definition chosen replaces the one shown; forces typed before stay.
TEST_F(ManualVerificationTest, AnotherDefinitionReplacesTheRecordButNotTheForces)
{
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.Type(kMyEdit, "7"));
                  EXPECT_TRUE(d.SelectComboEntry(kDefinitionCombo, 0));
                  // The edit is read after the change of definition, which must not refill it from
                  // the host.
                  EXPECT_EQ(d.Text(kMyEdit), "7");
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(verification_->Log().ArgsOf(MvSlot::SlotGetDefinition), std::vector<std::string>{"11"});
    const steeljp::MembDefRecord stored = StoredOwn();
    // The whole record is compared, so no field of the earlier definition may survive the change.
    EXPECT_EQ(stored, NamedRecord("B1", 0, 0));
    EXPECT_EQ(Forces().section[4], 7000.0);
    EXPECT_EQ(verification_->Current(), 11);
}

// A definition that cannot be read keeps the record shown, but the new id becomes current.
TEST_F(ManualVerificationTest, ADefinitionThatCannotBeReadKeepsTheRecord)
{
    verification_->Log().FailCall(MvSlot::SlotGetDefinition, 0, E_FAIL);
    EXPECT_EQ(Verify({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.SelectComboEntry(kDefinitionCombo, 2));
                  d.Ok();
              }}),
              1);
    EXPECT_EQ(StoredOwn(), own_);
    // The id follows the entry chosen in the list, not the success of the read, so here id 15 goes
    // with the record shown before.
    EXPECT_EQ(verification_->Current(), 15);
}

}  // namespace
}  // namespace steeljp_test
