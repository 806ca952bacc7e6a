// steelru's member definition dialog over a definition the host hands to the code service: its
// pictures by kind and index, the lateral-buckling box, the buckling factor edits, the flange
// labels, the stiffeners it opens, and what OK and Cancel hand back to the host.
#include <gtest/gtest.h>

#include "modules/steelru/tests/memb_def_dialog_fixture.h"

namespace steelru_test {
namespace {


class MembDefDialog : public MembDefDialogTest {};

TEST_F(MembDefDialog, ShowsTheDefinitionWithSteelrusPictures)
{
    ASSERT_TRUE(Open([](steelru::MembDefRecord& r) {
        r.Name = "Column K2";
        r.BuckLengthY = -0.8;
        r.BuckLengthZ = 3.5;
        r.BuckTypeY = 3;
        r.BuckTypeZ = 1000;
        r.CoefZ = 0.85;
        r.LaterBuck = 1;
        r.LoadLevel = 1;
        r.LoadY = 2;
    }));
    const DialogDriver d = Dialog();
    EXPECT_EQ(d.Caption(), "Member definition - SNiP II-23-81");
    EXPECT_EQ(d.Text(mbdlg::kName), "Column K2");
    EXPECT_EQ(d.CheckState(mbdlg::kRelativeY), BST_CHECKED);
    EXPECT_EQ(d.Text(mbdlg::kLengthY), "0.8");
    EXPECT_EQ(d.CheckState(mbdlg::kAbsoluteZ), BST_CHECKED);
    EXPECT_EQ(d.Text(mbdlg::kLengthZ), "3.5");
    EXPECT_EQ(d.Text(mbdlg::kCoefZ), "0.85");
    EXPECT_EQ(d.CheckState(mbdlg::kLateral), BST_CHECKED);
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), kBuckling3);
    EXPECT_EQ(PictureIds(mbdlg::kBuckZ), kNoChoice);  // 1000: the kind-8 empty choice
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), kLoadLevel1);
    EXPECT_EQ(PictureIds(mbdlg::kLoadType), kLoadType2);
    EXPECT_FALSE(d.Has(1552));  // no lateral-buckling type picture
}

TEST_F(MembDefDialog, OkHandsTheDefinitionToTheHostAndCancelNothing)
{
    ASSERT_TRUE(Open([](steelru::MembDefRecord& r) {
        r.Name = "Beam B4";
        r.BuckTypeZ = 1000;
        r.CoefZ = 0.65;
        r.LaterBuck = 1;
        r.StiffenerList = {0.5, 1.5};
    }));
    ASSERT_TRUE(Ok());
    EXPECT_FALSE(IsWindow(dialog_));
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored(), before_);

    ASSERT_TRUE(Open());
    ASSERT_TRUE(Dialog().Type(mbdlg::kName, "Changed"));
    ASSERT_TRUE(Dialog().Cancel());
    EXPECT_FALSE(IsWindow(dialog_));
    EXPECT_EQ(StoredCount(), 1u);
}

// A failed hand-over keeps the dialog open and says so with steelru's own text (its 21213 is a
// result item's table reference).
TEST_F(MembDefDialog, FailedHandOverSaysNothingWasStored)
{
    Library().Log().FailCall(host::MemberDefDialog::SlotTakeDefinition, 0, E_FAIL);
    ASSERT_TRUE(Open());
    platform::ui::ClearUiRecords();
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(IsWindow(dialog_));
    ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::ui::MessageBoxes()[0].text, "The member definition could not be stored.");
    Library().Log().ClearFaults();
    ASSERT_TRUE(Ok());
    EXPECT_EQ(StoredCount(), 1u);
}

// The box stores LaterBuck as 0 or 1.
TEST_F(MembDefDialog, LateralBucklingBoxStoresTheSwitch)
{
    const struct {
        SHORT stored;
        int box;
        SHORT expected;
    } cases[] = {{1, BST_UNCHECKED, 0}, {0, BST_CHECKED, 1}, {1, BST_CHECKED, 1}, {0, BST_UNCHECKED, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Open([&](steelru::MembDefRecord& r) { r.LaterBuck = c.stored; }));
        ASSERT_TRUE(Dialog().SetCheck(mbdlg::kLateral, c.box));
        ASSERT_TRUE(Ok());
        EXPECT_EQ(LastStored().LaterBuck, c.expected) << c.stored << " " << c.box;
        Library().ReleaseDefinitions();
    }
}

// Focusing the factor of a pictured type (kind 0, type 1: 0.7) makes it the user's: type 1000,
// the empty-choice picture and 1.0; a negative factor shows its text until then.
TEST_F(MembDefDialog, FocusingTheFactorMakesItTheUsers)
{
    ASSERT_TRUE(Open([](steelru::MembDefRecord& r) {
        r.BuckTypeY = 9;  // adjoining members, radio coding
        r.CoefY = -1.0;
        r.BuckTypeZ = 1;
        r.CoefZ = 0.7;
    }));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "Adjoining");
    ASSERT_TRUE(Dialog().Focus(mbdlg::kCoefY));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "1");
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), kNoChoice);
    ASSERT_TRUE(Dialog().Focus(mbdlg::kCoefZ));
    ASSERT_TRUE(Dialog().Type(mbdlg::kCoefZ, "0,9"));
    ASSERT_TRUE(Ok());
    const steelru::MembDefRecord stored = LastStored();
    EXPECT_EQ(stored.BuckTypeY, 1000);
    EXPECT_EQ(stored.CoefY, 1.0);
    EXPECT_EQ(stored.BuckTypeZ, 1000);
    EXPECT_EQ(stored.CoefZ, 0.9);
}

// Kind 2: type 0 is 1.0 (printed as nothing), 1 the user's factor, 2 unbraced, 3 bracing points.
TEST_F(MembDefDialog, FlangeLabelsShowTheFactorOfTheFlangeType)
{
    const struct {
        SHORT type;
        double coef;
        const char* upper;
    } cases[] = {
        {0, 1.0, "Upper flange: L"},       {1, 1.25, "Upper flange: 1.25L"},
        {1, 0.0, ""},                      {2, 1.0, "Unbraced"},
        {3, 1.0, "Lengths between bracing points"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Open([&](steelru::MembDefRecord& r) {
            r.UppFlange = c.type;
            r.UppFlangeCoef = c.coef;
            r.LowFlange = 1;
            r.LowFlangeCoef = 2.5;
        }));
        EXPECT_EQ(Dialog().Text(mbdlg::kUpperLabel), c.upper) << c.type << " " << c.coef;
        EXPECT_EQ(Dialog().Text(mbdlg::kLowerLabel), "Lower flange: 2.5L");
        ASSERT_TRUE(Dialog().Cancel());
    }
}

// The stiffeners dialog (template 1011) edits the dialog's copy: its caption is the template's,
// it has no option, and its numbers pass as typed; OK of the definition stores them.
TEST_F(MembDefDialog, StiffenersDialogEditsTheDefinition)
{
    ASSERT_TRUE(Open([](steelru::MembDefRecord& r) {
        r.StiffenerCode = 0;
        r.StiffenerList = {0.5, 1.25, 3.0};
    }));
    ASSERT_TRUE(PressWith(mbdlg::kStiffeners, [](DialogDriver& s) {
        EXPECT_EQ(s.Caption(), "Web stiffeners");
        EXPECT_FALSE(s.Has(1097));
        EXPECT_EQ(s.Text(2147), "0.5  1.25  3");
        EXPECT_EQ(s.CheckState(2142), BST_CHECKED);
        EXPECT_EQ(s.Text(1026), "m");
        ASSERT_TRUE(s.ClickRadio(2143));
        EXPECT_EQ(s.Text(1026), "");  // dimensionless, the numbers stay
        EXPECT_EQ(s.Text(2147), "0.5  1.25  3");
        ASSERT_TRUE(s.Type(2147, "0,25 0.75"));
        s.Ok();
    }));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(LastStored().StiffenerList, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(LastStored().StiffenerCode, 1);
}

// The limits button opens the framework's deflection limits (template 11598) on the dialog's
// copy: L / n about y, switched on and set to 250, reaches the host with OK; Cancel keeps z's.
TEST_F(MembDefDialog, DeflectionLimitsDialogEditsTheDefinition)
{
    ASSERT_TRUE(Open([](steelru::MembDefRecord& r) {
        r.LimitSwitches = {0, 0, 0, 0};
        r.DeflectionLimits = {150.0, 150.0, 200.0, 200.0};
    }));
    ASSERT_TRUE(PressWith(2181, [](DialogDriver& l) {
        EXPECT_EQ(l.Text(2163), "150");
        EXPECT_EQ(l.CheckState(2164), BST_UNCHECKED);
        ASSERT_TRUE(l.SetCheck(2164, BST_CHECKED));
        ASSERT_TRUE(l.Type(2163, "250"));
        l.Ok();
    }));
    ASSERT_TRUE(PressWith(2181, [](DialogDriver& l) {
        EXPECT_EQ(l.Text(2163), "250");
        ASSERT_TRUE(l.SetCheck(2167, BST_CHECKED));
        l.Cancel();
    }));
    ASSERT_TRUE(Ok());
    const steelru::MembDefRecord stored = LastStored();
    EXPECT_EQ(stored.LimitSwitches, (std::array<LONG, 4>{1, 0, 0, 0}));
    EXPECT_EQ(stored.DeflectionLimits, (std::array<double, 4>{250.0, 150.0, 200.0, 200.0}));
}

}  // namespace
}  // namespace steelru_test
