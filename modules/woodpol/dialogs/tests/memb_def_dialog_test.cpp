// woodpol's member definition dialog over a definition the host hands to the code service: what
// its controls show, the length kinds, the factor edits with the user-factor rule, the service
// class, the edge captions, the run in the host's mode, the name check with the host, and what
// OK and Cancel hand back.
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "modules/woodpol/definition/woodpol_record.h"
#include "modules/woodpol/dialogs/service_dialogs.h"
#include "modules/woodpol/dialogs/tests/pn_memb_def_dialog_fixture.h"
#include "platform/ui/test_driver.h"

namespace woodpol_test {
namespace {

using woodpol::MembDefRecord;

class PnMembDefDialog : public PnMembDefDialogTest {};

TEST_F(PnMembDefDialog, ShowsTheDefinitionAndOkStoresItUnchanged)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.Name = "Beam D1";
        r.SystemLengthY = -0.8;
        r.SystemLengthZ = 3.5;
        r.SuppCondY = 3;
        r.CoefY = 1.5;
        r.SuppCondZ = 1000;
        r.CoefZ = 0.9;
        r.LoadLevel = 2;
        r.LaterBuck = 1;
        r.TimbClass = 2;
        r.UppFlange = 1;
        r.LowFlange = 4;
    }));
    const DialogDriver d = Dialog();
    EXPECT_EQ(d.Caption(), "Member definition - PN-B-03150");
    EXPECT_EQ(d.Text(mbdlg::kName), "Beam D1");
    EXPECT_EQ(d.CheckState(mbdlg::kRelativeY), BST_CHECKED);
    EXPECT_EQ(d.Text(mbdlg::kLengthY), "0.8");
    EXPECT_EQ(d.Text(mbdlg::kUnitY), "");  // a factor of the member length
    EXPECT_EQ(d.CheckState(mbdlg::kAbsoluteZ), BST_CHECKED);
    EXPECT_EQ(d.Text(mbdlg::kLengthZ), "3.5");
    EXPECT_EQ(d.Text(mbdlg::kUnitZ), "m");
    EXPECT_EQ(d.Text(mbdlg::kCoefY), "1.5");
    EXPECT_EQ(d.Text(mbdlg::kCoefZ), "0.9");
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), PnSupportPicture(3));
    EXPECT_EQ(PictureIds(mbdlg::kBuckZ), kPnUserPicture);  // 1000: the user's factor
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), PnLoadLevelPicture(2));
    EXPECT_EQ(d.CheckState(mbdlg::kLateral), BST_CHECKED);
    EXPECT_EQ(d.Text(mbdlg::kUpperLabel), "Upper edge: 0.85L");
    EXPECT_EQ(d.Text(mbdlg::kLowerLabel), "No lateral buckling");
    const HWND classes = d.Item(kPnServiceClass);
    ASSERT_EQ(platform::ui::driver::ComboCount(classes), 3);
    EXPECT_EQ(platform::ui::driver::ComboEntry(classes, 0), " 1");
    EXPECT_EQ(platform::ui::driver::ComboEntry(classes, 2), " 3");
    EXPECT_EQ(d.ComboSelection(kPnServiceClass), 1);
    EXPECT_FALSE(d.Has(mbdlg::kLoadType));
    EXPECT_FALSE(d.Has(mbdlg::kStiffeners));
    EXPECT_EQ(Stored(), before_);
}

// The length kind is the sign of the stored length; the edit shows its magnitude and the radio
// changes its unit, not the number. The box and the list write LaterBuck and TimbClass.
TEST_F(PnMembDefDialog, LengthKindsLateralBucklingAndServiceClass)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.SystemLengthY = -0.8;
        r.SystemLengthZ = 2.0;
        r.LaterBuck = 1;
        r.TimbClass = 1;
    }));
    ASSERT_TRUE(Dialog().ClickRadio(mbdlg::kAbsoluteY));
    EXPECT_EQ(Dialog().Text(mbdlg::kUnitY), "m");
    EXPECT_EQ(Dialog().Text(mbdlg::kLengthY), "0.8");
    ASSERT_TRUE(Dialog().ClickRadio(mbdlg::kRelativeZ));
    EXPECT_EQ(Dialog().Text(mbdlg::kUnitZ), "");
    ASSERT_TRUE(Dialog().Type(mbdlg::kLengthZ, "0,5"));
    ASSERT_TRUE(Dialog().SetCheck(mbdlg::kLateral, BST_UNCHECKED));
    ASSERT_TRUE(Dialog().SelectComboEntry(kPnServiceClass, 2));
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.SystemLengthY, 0.8);
    EXPECT_EQ(stored.SystemLengthZ, -0.5);
    EXPECT_EQ(stored.LaterBuck, 0);
    EXPECT_EQ(stored.TimbClass, 3);
}

// A service class outside 1..3 selects no entry and is kept as it came unless the user picks one:
// the dialog never makes up a class.
TEST_F(PnMembDefDialog, AServiceClassOfNoEntryIsKeptAsItCame)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) { r.TimbClass = 7; }));
    EXPECT_EQ(Dialog().ComboSelection(kPnServiceClass), -1);
    EXPECT_EQ(Stored().TimbClass, 7);
}

// A buckling type or load level of no picture shows the user's picture and is kept as it came.
TEST_F(PnMembDefDialog, ChoicesOfNoPictureShowTheUsersPicture)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.SuppCondY = 50;
        r.SuppCondZ = -3;
        r.LoadLevel = 9;
    }));
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), kPnUserPicture);
    EXPECT_EQ(PictureIds(mbdlg::kBuckZ), kPnUserPicture);
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), kPnUserPicture);
    EXPECT_EQ(Stored(), before_);
}

// A typed text that is no finite number is refused: the dialog stays open and stores nothing.
TEST_F(PnMembDefDialog, TypedTextsThatAreNoNumberAreRefused)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) { r.SuppCondY = 1000; }));
    for (int edit : {mbdlg::kLengthY, mbdlg::kCoefY}) {
        for (const char* typed : {"abc", "nan", "1e400"}) {
            ASSERT_TRUE(Dialog().Type(edit, typed));
            ASSERT_TRUE(Ok());
            EXPECT_TRUE(IsWindow(dialog_)) << edit << " " << typed;
            EXPECT_EQ(StoredCount(), 0u) << edit << " " << typed;
        }
        ASSERT_TRUE(Dialog().Type(edit, "1.25"));
    }
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.SystemLengthY, -1.25);
    EXPECT_EQ(stored.CoefY, 1.25);
}

// A negative factor shows text 24577 and stays negative on OK; focusing a factor of a pictured
// type makes the type the user's (1000) with the user's picture and 1.0, and the typed number is
// what OK stores. A type that is the user's already keeps its factor.
TEST_F(PnMembDefDialog, NegativeFactorsAndTheFocusRule)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.SuppCondY = 3;
        r.CoefY = -1.0;
        r.SuppCondZ = 1000;
        r.CoefZ = 1.3;
    }));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "Computed");
    ASSERT_TRUE(Dialog().Focus(mbdlg::kCoefZ));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefZ), "1.3");
    ASSERT_TRUE(Dialog().Focus(mbdlg::kName));
    {
        const MembDefRecord kept = Stored();
        EXPECT_EQ(kept.SuppCondY, 3);
        EXPECT_EQ(kept.CoefY, -1.0);
        EXPECT_EQ(kept.SuppCondZ, 1000);
        EXPECT_EQ(kept.CoefZ, 1.3);
    }
    Library().ReleaseDefinitions();
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.SuppCondY = 3;
        r.CoefY = -1.0;
    }));
    ASSERT_TRUE(Dialog().Focus(mbdlg::kCoefY));
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), kPnUserPicture);
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "1");  // the text gave way to the new factor
    ASSERT_TRUE(Dialog().Type(mbdlg::kCoefY, "1,2"));
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.SuppCondY, 1000);
    EXPECT_EQ(stored.CoefY, 1.2);
}

// The captions take the coefficient of the edge type (picture kind 2: 0: 1.0, 1: 0.85, 2: 0.6,
// 3 the user's coefficient, 4 no lateral buckling, 5 the bracing points); a coefficient of 1
// leaves the number out, one of 0 empties the caption.
TEST_F(PnMembDefDialog, EdgeCaptionsFollowTheEdgeTypes)
{
    const struct {
        SHORT type;
        double coef;
        const char* upper;
    } cases[] = {
        {0, 1.0, "Upper edge: L"},
        {1, 1.0, "Upper edge: 0.85L"},
        {2, 1.0, "Upper edge: 0.6L"},
        {3, 1.0, "Upper edge: L"},
        {3, 1.25, "Upper edge: 1.25L"},
        {3, 0.0, ""},
        {4, 1.0, "No lateral buckling"},
        {5, 1.0, "Lengths between bracing points"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Open([&](MembDefRecord& r) {
            r.UppFlange = c.type;
            r.UppFlangeCoef = c.coef;
            r.LowFlange = 2;
        }));
        EXPECT_EQ(Dialog().Text(mbdlg::kUpperLabel), c.upper) << c.type << " " << c.coef;
        EXPECT_EQ(Dialog().Text(mbdlg::kLowerLabel), "Lower edge: 0.6L");
        ASSERT_TRUE(Dialog().Cancel());
    }
    EXPECT_EQ(StoredCount(), 0u);
}

// Cancel closes the dialog and hands nothing over.
TEST_F(PnMembDefDialog, CancelStoresNothing)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Dialog().Type(mbdlg::kName, "Changed"));
    ASSERT_TRUE(Dialog().Cancel());
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_EQ(StoredCount(), 0u);
}

// A nonzero run mode runs the dialog modal: slot 8 answers once the user closed it, S_OK after OK
// and after Cancel alike, and only OK hands the definition over.
TEST_F(PnMembDefDialog, ANonzeroRunModeRunsItModal)
{
    platform::ComPtr<IQDsnMembDef> definition = Definition([](MembDefRecord& r) { r.Name = "Modal"; });
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy([](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Member definition - PN-B-03150");
            EXPECT_EQ(d.Text(mbdlg::kName), "Modal");
            EXPECT_TRUE(d.Type(mbdlg::kName, "Typed"));
            EXPECT_TRUE(d.Cancel());
        }));
        EXPECT_EQ(service_->EditMemberDefinition(1, 17, 0, definition.Get()), S_OK);
    }
    EXPECT_EQ(StoredCount(), 0u);
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy([](DialogDriver& d) {
            EXPECT_TRUE(d.Type(mbdlg::kName, "Typed"));
            EXPECT_TRUE(d.Ok());
        }));
        EXPECT_EQ(service_->EditMemberDefinition(1, 17, 0, definition.Get()), S_OK);
    }
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().Name, "Typed");
}

// Without the language library the dialog is not shown, in either mode.
TEST_F(PnMembDefDialog, NotShownWithoutLanguageLibrary)
{
    codefw::ModuleContext unloaded;
    for (LONG mode : {0, 1})
        EXPECT_FALSE(woodpol::OpenMemberDefinitionDialog(mode, 0, nullptr, *woodpol::CreateDefinitionRecord(), unloaded));
    EXPECT_EQ(StoredCount(), 0u);
}

// A name the host keeps without replace permission: text 24580 with the name, and the dialog
// stays open with the user's entries until the name is changed. A replaceable one asks text 21232.
TEST_F(PnMembDefDialog, NameCheckWithTheHost)
{
    ExpectNameCheckWithTheHost(17, "A member definition named \"B1\" already exists and may not be replaced.",
                               "A member definition of this name already exists. Replace it?");
}

// A failed hand-over says so and keeps the dialog open.
TEST_F(PnMembDefDialog, FailedHandOverSaysNothingWasStored)
{
    ExpectFailedHandOverSays(17, "The member definition could not be stored.");
}

}  // namespace
}  // namespace woodpol_test
