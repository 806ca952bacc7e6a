// The member definition dialog over a definition the host hands to the code service: what it
// shows, the length modes with their units, the buckling factor edits and the flange labels,
// and what OK hands back to the host.
#include <gtest/gtest.h>

#include "modules/steeljp/tests/memb_def_dialog_fixture.h"

namespace steeljp_test {
namespace {

using namespace mbdlg;

// Picture resource ids, normal then selected: buckling types (kind 0) 0 and 3, the no-choice
// picture, lateral-buckling types (kind 2) 0 and 1, load type 1. The module has no pictures of
// load levels.
const std::vector<int> kBuckType0 = {19009, 19010};
const std::vector<int> kBuckType3 = {19015, 19016};
const std::vector<int> kDefNoChoice = {11178, 11179};
const std::vector<int> kLatBuckType0 = {19053, 19054};
const std::vector<int> kDefLatBuckType1 = {19033, 19034};
const std::vector<int> kLoadType1 = {19071, 19072};

class MembDefDialog : public MembDefDialogTest {};

TEST_F(MembDefDialog, ShowsTheDefinitionItWasOpenedOn)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
        r.name = "Column C3";
        r.buckLengthY = -0.8;
        r.buckLengthZ = 3.5;
        r.buckTypeY = 3;
        r.buckTypeZ = 1000;
        r.buckFactorZ = 0.85;
        r.latBuckType = 1;
    }));
    const DialogDriver d = Dialog();
    EXPECT_EQ(d.Text(kName), "Column C3");
    EXPECT_EQ(d.CheckState(kRelativeY), BST_CHECKED);
    EXPECT_EQ(d.CheckState(kAbsoluteY), BST_UNCHECKED);
    EXPECT_EQ(d.Text(kLengthY), "0.8");  // the magnitude of the factor
    EXPECT_EQ(d.Text(kUnitY), "");       // dimensionless
    EXPECT_EQ(d.CheckState(kAbsoluteZ), BST_CHECKED);
    EXPECT_EQ(d.Text(kLengthZ), "3.5");
    EXPECT_EQ(d.Text(kUnitZ), "m");
    EXPECT_EQ(d.Text(kCoefY), "1");
    EXPECT_EQ(d.Text(kCoefZ), "0.85");
    EXPECT_EQ(d.CheckState(kLateral), BST_CHECKED);
    EXPECT_EQ(PictureIds(kBuckY), kBuckType3);
    EXPECT_EQ(PictureIds(kBuckZ), kDefNoChoice);
    EXPECT_EQ(PictureIds(kLatBuckType), kDefLatBuckType1);
    EXPECT_EQ(PictureIds(kLoadLevel), kDefNoChoice);
    EXPECT_EQ(PictureIds(kLoadType), kLoadType1);
    EXPECT_EQ(platform::ui::UiFailures(), std::vector<std::string>{});
}

// Types without a picture (a stored lateral-buckling type 2, a negative load type) show the
// no-choice picture, so that the control is still there to be clicked.
TEST_F(MembDefDialog, ChoicesWithoutPictureShowTheNoChoicePicture)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
        r.latBuckType = 2;
        r.loadType = -3;
        r.buckTypeY = 15;
    }));
    EXPECT_EQ(PictureIds(kLatBuckType), kDefNoChoice);
    EXPECT_EQ(PictureIds(kLoadType), kDefNoChoice);
    EXPECT_EQ(PictureIds(kBuckY), kDefNoChoice);
    EXPECT_EQ(PictureIds(kBuckZ), kBuckType0);
}

TEST_F(MembDefDialog, OkWithoutChangesHandsTheSameDefinitionToTheHost)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
        r.name = "Beam B7";
        r.buckLengthY = 4.25;
        r.buckLengthZ = -0.5;
        r.buckTypeZ = 1000;
        r.buckFactorZ = 0.65;
        r.latBuckType = 2;  // kept while the box stays checked
        r.netAreaFactor = 0.8;
    }));
    ASSERT_TRUE(Ok());
    EXPECT_FALSE(IsWindow(dialog_));
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored(), before_);
    EXPECT_EQ(Library().Log().ArgsOf(host::MemberDefDialog::SlotCheckName), std::vector<std::string>{"\"Beam B7\""});
}

TEST_F(MembDefDialog, TheLengthModeChangesTheUnitNotTheValue)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
        r.buckLengthY = -0.8;
        r.buckLengthZ = 3.5;
    }));
    const DialogDriver d = Dialog();
    ASSERT_TRUE(d.ClickRadio(kAbsoluteY));
    EXPECT_EQ(d.Text(kUnitY), "m");
    EXPECT_EQ(d.Text(kLengthY), "0.8");
    ASSERT_TRUE(d.ClickRadio(kRelativeZ));
    EXPECT_EQ(d.Text(kUnitZ), "");
    EXPECT_EQ(d.Text(kLengthZ), "3.5");
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().buckLengthY, 0.8);   // now 0.8 m
    EXPECT_EQ(LastStored().buckLengthZ, -3.5);  // now 3.5 times the member length
}

// A length is stored as its magnitude with the sign of its mode: a negative entry in absolute
// mode never turns into a factor of the member length.
TEST_F(MembDefDialog, TypedLengthsTakeTheSignOfTheirMode)
{
    const struct {
        int radio;
        const char* typed;
        double stored;
    } cases[] = {
        {kAbsoluteY, "2.5", 2.5},   {kAbsoluteY, "-2.5", 2.5}, {kAbsoluteY, "0", 0.0},
        {kRelativeY, "0.7", -0.7},  {kRelativeY, "-0.7", -0.7},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Open());
        ASSERT_TRUE(Dialog().ClickRadio(c.radio));
        ASSERT_TRUE(Dialog().Type(kLengthY, c.typed));
        ASSERT_TRUE(Ok());
        ASSERT_EQ(StoredCount(), 1u);
        EXPECT_EQ(LastStored().buckLengthY, c.stored) << c.typed;
        Library().ReleaseDefinitions();
    }
}

TEST_F(MembDefDialog, NegativeFactorShowsItsTextAndIsKept)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
        r.buckTypeY = 5;  // from the adjoining members
        r.buckFactorY = -1.0;
        r.buckTypeZ = 1000;
        r.buckFactorZ = -2.0;
    }));
    EXPECT_EQ(Dialog().Text(kCoefY), "Adjoining");
    EXPECT_EQ(Dialog().Text(kCoefZ), "Adjoining");
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().buckFactorY, -1.0);
    EXPECT_EQ(LastStored().buckTypeY, 5);
    EXPECT_EQ(LastStored().buckFactorZ, -2.0);
}

// Focusing the edit of a pictured type makes the factor the user's: no pictured type, the
// no-choice picture and 1.0; the negative-factor text gives way to that 1.0.
TEST_F(MembDefDialog, FocusingTheFactorMakesItTheUsers)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
        r.buckTypeY = 5;
        r.buckFactorY = -1.0;
    }));
    ASSERT_TRUE(Dialog().Focus(kCoefY));
    EXPECT_EQ(PictureIds(kBuckY), kDefNoChoice);
    EXPECT_EQ(Dialog().Text(kCoefY), "1");
    ASSERT_TRUE(Dialog().Focus(kName));
    ASSERT_TRUE(Dialog().Focus(kCoefY));  // again: nothing more changes
    EXPECT_EQ(Dialog().Text(kCoefY), "1");
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().buckTypeY, 1000);
    EXPECT_EQ(LastStored().buckFactorY, 1.0);
}

// The edit keeps what it shows; the factor typed there is stored with no pictured type.
TEST_F(MembDefDialog, TypedFactorIsStoredWithoutPicturedType)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
        r.buckTypeZ = 2;
        r.buckFactorZ = 0.7;
    }));
    ASSERT_TRUE(Dialog().Focus(kCoefZ));
    EXPECT_EQ(Dialog().Text(kCoefZ), "0.7");
    EXPECT_EQ(PictureIds(kBuckZ), kDefNoChoice);
    ASSERT_TRUE(Dialog().Type(kCoefZ, "0,85"));  // either decimal mark
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().buckTypeZ, 1000);
    EXPECT_EQ(LastStored().buckFactorZ, 0.85);
    EXPECT_EQ(LastStored().buckTypeY, 0);  // the other axis keeps its type
}

// The flange labels fill their template text "Upper flange: %sL" with the factor of the flange
// type (kind 3: 1.0, 0.7, 0.5, 2.0, the user's, unbraced, internal points).
TEST_F(MembDefDialog, FlangeLabelsShowTheFactorOfTheFlangeType)
{
    const struct {
        SHORT type;
        double factor;
        const char* upper;
    } cases[] = {
        {0, 1.0, "Upper flange: L"},          {1, 1.0, "Upper flange: 0.7L"},
        {3, 1.0, "Upper flange: 2L"},         {4, 1.25, "Upper flange: 1.25L"},
        {4, 1.0, "Upper flange: L"},          {4, 0.0, ""},
        {5, 1.0, "Unbraced"},                 {6, 1.0, "Lengths between internal points"},
        {99, 1.0, "Upper flange: L"},  // past the table: 1.0
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Open([&](steeljp::MembDefRecord& r) {
            r.uppFlangeType = c.type;
            r.uppFlangeFactor = c.factor;
            r.lowFlangeType = 2;
        }));
        EXPECT_EQ(Dialog().Text(kUpperLabel), c.upper) << c.type << " " << c.factor;
        EXPECT_EQ(Dialog().Text(kLowerLabel), "Lower flange: 0.5L");
        DestroyWindow(dialog_);
    }
}

TEST_F(MembDefDialog, LateralBucklingBoxSetsTheType)
{
    const struct {
        SHORT stored;
        int box;
        SHORT expected;
    } cases[] = {{0, BST_CHECKED, 1}, {1, BST_UNCHECKED, 0}, {2, BST_UNCHECKED, 0}, {0, BST_UNCHECKED, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Open([&](steeljp::MembDefRecord& r) { r.latBuckType = c.stored; }));
        ASSERT_TRUE(Dialog().SetCheck(kLateral, c.box));
        ASSERT_TRUE(Ok());
        ASSERT_EQ(StoredCount(), 1u);
        EXPECT_EQ(LastStored().latBuckType, c.expected) << c.stored << " " << c.box;
        Library().ReleaseDefinitions();
    }
}

}  // namespace
}  // namespace steeljp_test
