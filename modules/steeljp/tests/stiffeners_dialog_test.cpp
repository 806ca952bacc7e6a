// The stiffeners dialog: positions as one line of numbers, lengths or relative positions, the
// stiffener option; OK writes all of them, Cancel none. The reference host shows member lengths
// in m (unit system 1).
#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/stffdlg_stiffeners_dlg.h"
#include "common/codefw/testing/display_length_units.h"
#include "host/objects/observing_class_factory.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"
#include "platform/text/text.h"
#include "modules/steeljp/tests/lateral_loads_dialog_fixture.h"
#include "platform/ui/help.h"

namespace {

using codeui::STFFDLG_StiffenersDlg;
using steeljp_test::DialogDriver;
using steeljp_test::LateralLoadsDialogTest;

constexpr int kLengths = STFFDLG_StiffenersDlg::kLengthsRadio;
constexpr int kRelative = STFFDLG_StiffenersDlg::kRelativeRadio;
constexpr int kPositions = STFFDLG_StiffenersDlg::kPositionsEdit;
constexpr int kUnit = STFFDLG_StiffenersDlg::kUnitLabel;
constexpr int kOption = STFFDLG_StiffenersDlg::kOptionCheck;

// Reuses the dialog fixture of the lateral loads for its context and its scripted user. The dialog
// works on record_, which the tests fill before Run and inspect after it.
class StiffenersDialog : public LateralLoadsDialogTest {
protected:
    // Builds a new dialog for each run, so no control state carries over, while record_ does. The
    // actions are played while RunModal is active and have to end with Ok or Cancel, since a modal
    // dialog returns only once it is closed. The result is the closing code, IDOK or IDCANCEL.
    int Run(const steeljp_test::UserActions& actions)
    {
        STFFDLG_StiffenersDlg dialog(nullptr, &record_, &context_);
        return RunWith([&] { return dialog.RunModal(); }, actions);
    }

    steeljp::MembDefRecord record_;
};

TEST_F(StiffenersDialog, ShowsThePositionsTwoBlanksApart)
{
    record_.stiffenersRelative = 1;
    record_.stiffenerPositions = {0.25, 0.5};
    record_.stiffenerMode = 0;
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kPositions), "0.25  0.5");
        EXPECT_EQ(d.CheckState(kLengths), BST_UNCHECKED);
        EXPECT_EQ(d.CheckState(kRelative), BST_CHECKED);
        EXPECT_EQ(d.Text(kUnit), "");  // dimensionless
        EXPECT_EQ(d.CheckState(kOption), BST_UNCHECKED);
        EXPECT_EQ(d.Caption(), "Stiffeners - AIJ-ASD 05");
        EXPECT_FALSE(platform::ui::driver::WindowIcon(d.Dialog()));
        d.Cancel();
    });
}

struct TypedPositions {
    const char* text;
    std::vector<double> stored;
};

TEST_F(StiffenersDialog, TypedPositionsAreStoredAsNumbers)
{
    // Blanks separate the numbers, and both comma and point work as the decimal sign: "0,25 0,75"
    // is two positions, not four. Empty or blank text stores an empty list instead of a single 0.
    const TypedPositions cases[] = {
        {"0,25 0,75", {0.25, 0.75}},
        {"1.5  3", {1.5, 3.0}},
        {"  2.5 ", {2.5}},  // blanks around the numbers add no position
        {"", {}},
        {"   ", {}},
    };
    for (const TypedPositions& c : cases) {
        SCOPED_TRACE(c.text);
        // The old position 9 is put back before each case, so the empty inputs prove that OK
        // clears the list and does not merely leave it alone.
        record_.stiffenerPositions = {9.0};
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      ASSERT_TRUE(d.Type(kPositions, c.text));
                      d.Ok();
                  }),
                  IDOK);
        EXPECT_EQ(record_.stiffenerPositions, c.stored);
    }
}

// Switching to relative positions changes the unit label at once, not the numbers.
TEST_F(StiffenersDialog, RelativeChoiceChangesTheLabelAndStoresTheNumbersAsTyped)
{
    record_.stiffenersRelative = 0;
    record_.stiffenerPositions = {2.0, 4.0};
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.CheckState(kLengths), BST_CHECKED);
        EXPECT_EQ(d.Text(kUnit), "m");
        ASSERT_TRUE(d.ClickRadio(kRelative));
        EXPECT_EQ(d.Text(kUnit), "");
        EXPECT_EQ(d.Text(kPositions), "2  4");
        // Going back to lengths shows that the label follows the choice in both directions. The
        // second click on relative then leaves the choice that OK stores as 1.
        ASSERT_TRUE(d.ClickRadio(kLengths));
        EXPECT_EQ(d.Text(kUnit), "m");
        ASSERT_TRUE(d.ClickRadio(kRelative));
        ASSERT_TRUE(d.Type(kPositions, "0.2 0.4"));
        d.Ok();
    });
    EXPECT_EQ(record_.stiffenersRelative, 1);
    EXPECT_EQ(record_.stiffenerPositions, (std::vector<double>{0.2, 0.4}));
}

TEST_F(StiffenersDialog, OptionIsStoredOnOk)
{
    record_.stiffenerMode = 1;
    // The box first has to show the stored 1. Unticking it and pressing OK must then write 0.
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.CheckState(kOption), BST_CHECKED);
        ASSERT_TRUE(d.SetCheck(kOption, BST_UNCHECKED));
        d.Ok();
    });
    EXPECT_EQ(record_.stiffenerMode, 0);
}

TEST_F(StiffenersDialog, CancelLeavesTheRecord)
{
    record_.stiffenersRelative = 0;
    record_.stiffenerPositions = {1.0, 2.0};
    record_.stiffenerMode = 1;
    // The copy is taken before the dialog receives a pointer to record_. Positions, kind of
    // position and option are all changed in the dialog, so a write of any of them before Cancel
    // would break the final comparison.
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  d.ClickRadio(kRelative);
                  d.Type(kPositions, "0.5");
                  d.SetCheck(kOption, BST_UNCHECKED);
                  d.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(record_, before);
}

// F1 is not the module's context help here: no help is opened.
TEST_F(StiffenersDialog, F1OpensNoContextHelp)
{
    Run([&](DialogDriver& d) {
        HELPINFO info;
        info.iCtrlId = kPositions;
        info.dwContextId = 0x1234;
        // SendMessage returns after the dialog has handled the message, so a help call would
        // already be recorded when the dialog is cancelled. The non-zero context id gives a
        // handler something it could open.
        SendMessage(d.Dialog(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        d.Cancel();
    });
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
}

// A host that shows member lengths (host unit code 5) in mm and everything else unscaled.
using MillimetreLengths = codefwtest::DisplayLengthUnits<codefwtest::Millimetres>;

// Runs the same dialog against another unit service, so that shown and stored lengths differ by a
// factor of 1000. In the reference host both are in m, and a missing conversion would go
// unnoticed.
class StiffenersInMillimetres : public StiffenersDialog {
protected:
    void SetUp() override
    {
        StiffenersDialog::SetUp();
        // The base set-up runs first and its classes_ is then released, before this fixture
        // registers its own factory for CLSID_HostUnitService. The cookie from the registration is
        // needed to revoke it later.
        classes_.reset();
        factory_ = host::CreateHostObject<host::ObservingClassFactory<MillimetreLengths>>();
        ASSERT_TRUE(factory_);
        ASSERT_EQ(CoRegisterClassObject(CLSID_HostUnitService, factory_.Get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &cookie_),
                  S_OK);
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the registration is revoked first, then the factory reference
        // is dropped, and the base is taken down last.
        CoRevokeClassObject(cookie_);
        factory_.Reset();
        StiffenersDialog::TearDown();
    }

    platform::ComPtr<host::ObservingClassFactory<MillimetreLengths>> factory_;
    DWORD cookie_ = 0;
};

// Lengths show in the display length unit and are stored in m; relative positions pass as they are.
TEST_F(StiffenersInMillimetres, LengthsAreShownAndReadInTheDisplayLengthUnit)
{
    record_.stiffenersRelative = 0;
    record_.stiffenerPositions = {1.5, 3.0};
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kUnit), "mm");
        EXPECT_EQ(d.Text(kPositions), "1500  3000");
        ASSERT_TRUE(d.Type(kPositions, "750 2250,5"));
        d.Ok();
    });
    EXPECT_EQ(record_.stiffenersRelative, 0);
    ASSERT_EQ(record_.stiffenerPositions.size(), 2u);
    // 750 mm becomes 0.75 m, and "2250,5" becomes 2250.5 / 1000 = 2.2505 m. The values are
    // compared with a small tolerance because scaling may round the last bit.
    EXPECT_DOUBLE_EQ(record_.stiffenerPositions[0], 0.75);
    EXPECT_DOUBLE_EQ(record_.stiffenerPositions[1], 2.2505);
}

TEST_F(StiffenersInMillimetres, RelativePositionsAreNotScaled)
{
    record_.stiffenersRelative = 1;
    record_.stiffenerPositions = {0.25};
    Run([&](DialogDriver& d) {
        // A scaled position would show as 250 here, and typing 0.4 would store 0.0004. As nothing
        // is converted, the stored numbers can be compared exactly.
        EXPECT_EQ(d.Text(kPositions), "0.25");
        ASSERT_TRUE(d.Type(kPositions, "0.4 0.6"));
        d.Ok();
    });
    EXPECT_EQ(record_.stiffenerPositions, (std::vector<double>{0.4, 0.6}));
}

}  // namespace
