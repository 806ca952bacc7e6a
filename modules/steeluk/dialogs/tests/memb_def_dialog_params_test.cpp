// The parameter dialogs steeluk's member definition dialog opens on its own copy, played by a
// scripted user, and what the dialog shows again when one returns: the support conditions of y
// and z with their factors, the mLT case with its factor, the lateral-torsional-buckling type with
// the flange captions of its table, the effective-length case of a flange, the stiffeners and the
// deflection limits. What they wrote reaches the host only with OK of the definition.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeluk/dialogs/tests/memb_def_dialog_fixture.h"

namespace steeluk_test {
namespace {

using steeluk::MembDefRecord;

constexpr int kMdSupportConditions = 1469;
constexpr int kMdMomentCases = 1275;
constexpr int kMdLatBuckTypes = 1672;
constexpr int kMdSecondFlangeCase = 1249;  // index 1 of the beam table

class UkMembDefParams : public UkMembDefDialogTest {};

// A pictured condition brings its factor (7: 0.9) and picture; OK and Cancel of the buckling
// dialog alike refresh the axis. A condition of the user's (1000) keeps its picture and factor
// after Cancel. The name typed before stays.
TEST_F(UkMembDefParams, BucklingPictureRunsTheBucklingDialog)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.params.SuppCondY = 3;
        r.params.CoefY = 0.7;
        r.params.SuppCondZ = 1000;
        r.params.CoefZ = 1.6;
    }));
    ASSERT_TRUE(Dialog().Type(mbdlg::kName, "Beam B9"));
    ASSERT_TRUE(ClickWith(mbdlg::kBuckY, [](DialogDriver& b) {
        EXPECT_EQ(b.Caption(), "Buckling - BS 5950:2000");
        EXPECT_EQ(ChosenItem(b, kMdSupportConditions), 3);
        EXPECT_TRUE(ClickItem(b, kMdSupportConditions, 7));
        EXPECT_TRUE(b.Ok());
    }));
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), UkSupportPicture(7));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "0.9");
    EXPECT_EQ(Dialog().Text(mbdlg::kName), "Beam B9");
    ASSERT_TRUE(ClickWith(mbdlg::kBuckZ, [](DialogDriver& b) { EXPECT_TRUE(b.Cancel()); }));
    EXPECT_EQ(PictureIds(mbdlg::kBuckZ), kUkUserPicture);
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefZ), "1.6");
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.Name, "Beam B9");
    EXPECT_EQ(stored.params.SuppCondY, 7);
    EXPECT_EQ(stored.params.CoefY, 0.9);
    EXPECT_EQ(stored.params.SuppCondZ, 1000);
    EXPECT_EQ(stored.params.CoefZ, 1.6);
}

// Picture 1550 runs the chooser of mLT: case 2 brings its coefficient 0.85 and its picture,
// case 0 the computed factor (text 21); Cancel on the user's case keeps the typed factor. What
// the user typed elsewhere stays.
TEST_F(UkMembDefParams, MomentFactorPictureRunsTheChooser)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.params.TypCoefmLT = 1000;
        r.params.CoefmLT = 0.6;
        r.params.TypCoefmY = 3;
    }));
    ASSERT_TRUE(Dialog().Type(mbdlg::kLengthZ, "2.25"));
    ASSERT_TRUE(ClickWith(mbdlg::kLoadLevel, [](DialogDriver& m) { EXPECT_TRUE(m.Cancel()); }));
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), kUkUserPicture);
    EXPECT_EQ(Dialog().Text(kUkMomentFactorLT), "0.6");
    ASSERT_TRUE(ClickWith(mbdlg::kLoadLevel, [](DialogDriver& m) {
        EXPECT_EQ(m.Caption(), "Moment factor - BS 5950:2000");
        EXPECT_EQ(ChosenItem(m, kMdMomentCases), 0);  // the user's case shows the first
        EXPECT_TRUE(ClickItem(m, kMdMomentCases, 2));
        EXPECT_TRUE(m.Ok());
    }));
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), UkMomentCasePicture(2));
    EXPECT_EQ(Dialog().Text(kUkMomentFactorLT), "0.85");
    EXPECT_EQ(Dialog().Text(mbdlg::kLengthZ), "2.25");
    MembDefRecord stored = Stored();
    EXPECT_EQ(stored.params.TypCoefmLT, 2);
    EXPECT_EQ(stored.params.CoefmLT, 0.85);
    EXPECT_EQ(stored.params.TypCoefmY, 3);  // the chooser of mLT edits mLT alone
    EXPECT_EQ(stored.SystemLengthZ, -2.25);  // a factor of the member length, as it was

    Library().ReleaseDefinitions();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ClickWith(mbdlg::kLoadLevel, [](DialogDriver& m) { EXPECT_TRUE(ClickItem(m, kMdMomentCases, 0, true)); }));
    EXPECT_EQ(Dialog().Text(kUkMomentFactorLT), "Computed");
    stored = Stored();
    EXPECT_EQ(stored.params.TypCoefmLT, 0);
    EXPECT_EQ(stored.params.CoefmLT, -1.0);
}

// Picture 1551 runs the lateral-torsional-buckling type; the flange captions follow the table the
// new type picks (flange case 0: 1.2 + 2D of the beam, 3.0 of the cantilever).
TEST_F(UkMembDefParams, LatBuckTypePictureRunsItsDialog)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.params.LaterBuck = 0;
        r.params.UppFlange = 0;
        r.params.LowFlange = 0;
    }));
    EXPECT_EQ(Dialog().Text(mbdlg::kUpperLabel), "Upper flange: 1.2L + 2D");
    ASSERT_TRUE(ClickWith(mbdlg::kLoadType, [](DialogDriver& t) {
        EXPECT_EQ(ChosenItem(t, kMdLatBuckTypes), 0);
        EXPECT_TRUE(ClickItem(t, kMdLatBuckTypes, 1));
        EXPECT_TRUE(t.Ok());
    }));
    EXPECT_EQ(PictureIds(mbdlg::kLoadType), kUkLatBuckPictures[1]);
    EXPECT_EQ(Dialog().Text(mbdlg::kUpperLabel), "Upper flange: 3L");
    EXPECT_EQ(Dialog().Text(mbdlg::kLowerLabel), "Lower flange: 3L");
    EXPECT_EQ(Stored().params.LaterBuck, 1);
}

// The flange button runs the effective-length dialog of its flange; the caption shows the case.
TEST_F(UkMembDefParams, FlangeButtonRunsTheLengthDialog)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.params.LaterBuck = 0;
        r.params.LowFlange = 3;
    }));
    ASSERT_TRUE(PressWith(mbdlg::kLowerFlange, [](DialogDriver& f) {
        EXPECT_EQ(f.Caption(), "Effective length of a beam flange - BS 5950:2000");
        EXPECT_TRUE(f.ClickRadio(kMdSecondFlangeCase));
        EXPECT_TRUE(f.Ok());
    }));
    EXPECT_EQ(Dialog().Text(mbdlg::kLowerLabel), "Lower flange: 1L + 2D");
    EXPECT_EQ(Stored().params.LowFlange, 1);
}

// The stiffeners, limits and extended-definition buttons open their dialogs on the dialog's
// copy, which OK of the definition hands to the host.
TEST_F(UkMembDefParams, StiffenersAndLimitsEditTheCopy)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) { r.StiffenerPositions = {1.25, 3.0}; }));
    ASSERT_TRUE(PressWith(mbdlg::kStiffeners, [](DialogDriver& s) {
        EXPECT_EQ(s.Caption(), "Web stiffeners");
        EXPECT_EQ(s.Text(2147), "1.25  3");
        ASSERT_TRUE(s.Type(2147, "0,5  1,5"));
        s.Ok();
    }));
    ASSERT_TRUE(PressWith(mbdlg::kDeflection, [](DialogDriver& l) {
        EXPECT_EQ(l.Caption(), "Deflection limits - BS 5950:2000");
        ASSERT_TRUE(l.SetCheck(2164, BST_CHECKED));
        ASSERT_TRUE(l.Type(2163, "250"));
        l.Ok();
    }));
    ASSERT_TRUE(PressWith(mbdlg::kExtended, [](DialogDriver& e) {
        EXPECT_EQ(e.Caption(), "Extended definition - BS 5950:2000");
        EXPECT_EQ(e.Text(1259), "1");
        ASSERT_TRUE(e.Type(1259, "0.85"));
        ASSERT_TRUE(e.SetCheck(1014, BST_UNCHECKED));
        e.Ok();
    }));
    EXPECT_EQ(StoredCount(), 0u);
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.StiffenerPositions, (std::vector<double>{0.5, 1.5}));
    EXPECT_EQ(stored.ServiceOn[steeluk::kDispX], 1);
    EXPECT_EQ(stored.ServiceLimit[steeluk::kDispX], 250.0);
    EXPECT_EQ(stored.params.Anetto, 0.85);
    EXPECT_EQ(stored.params.Thermique, 0);
}

}  // namespace
}  // namespace steeluk_test
