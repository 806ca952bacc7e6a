// The dialogs woodpol's member definition dialog opens on its own copy, played by a scripted user,
// and what it shows again when one returns: the support conditions of y and z with their factors,
// the load level, the lateral-buckling length of an edge with its caption, the extended definition
// and the deflection limits. What they wrote reaches the host only with OK of the definition.
#include <gtest/gtest.h>

#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"
#include "modules/woodpol/dialogs/dpldlg_defl_disp_dlg.h"
#include "modules/woodpol/dialogs/extdlg_ext_def_dlg.h"
#include "modules/woodpol/dialogs/tests/pn_memb_def_dialog_fixture.h"

namespace woodpol_test {
namespace {

using codefwtest::ChosenItem;
using woodpol::MembDefRecord;

constexpr int kMdSupportTypes = 1469;
constexpr int kMdEdgeTypes = 1044;
constexpr int kMdLoadLevels = 1274;

class PnMembDefParams : public PnMembDefDialogTest {};

// A pictured type brings its factor (1: 0.7) and picture after OK; Cancel refreshes the axis too:
// type 3 takes its factor 1.5 again, the user's type (1000) keeps its picture and factor. The
// name typed before stays.
TEST_F(PnMembDefParams, BucklingPicturesRunTheBucklingDialog)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.SuppCondY = 3;
        r.CoefY = 1.2;
        r.SuppCondZ = 1000;
        r.CoefZ = 1.6;
    }));
    ASSERT_TRUE(Dialog().Type(mbdlg::kName, "Beam D9"));
    ASSERT_TRUE(ClickWith(mbdlg::kBuckY, [](DialogDriver& b) { EXPECT_TRUE(b.Cancel()); }));
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), PnSupportPicture(3));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "1.5");
    ASSERT_TRUE(ClickWith(mbdlg::kBuckY, [](DialogDriver& b) {
        EXPECT_EQ(b.Caption(), "Buckling - PN-B-03150");
        EXPECT_EQ(ChosenItem(b, kMdSupportTypes), 3);
        EXPECT_TRUE(ClickItem(b, kMdSupportTypes, 1));
        EXPECT_TRUE(b.Ok());
    }));
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), PnSupportPicture(1));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefY), "0.7");
    EXPECT_EQ(Dialog().Text(mbdlg::kName), "Beam D9");
    ASSERT_TRUE(ClickWith(mbdlg::kBuckZ, [](DialogDriver& b) { EXPECT_TRUE(b.Cancel()); }));
    EXPECT_EQ(PictureIds(mbdlg::kBuckZ), kPnUserPicture);
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefZ), "1.6");
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.Name, "Beam D9");
    EXPECT_EQ(stored.SuppCondY, 1);
    EXPECT_EQ(stored.CoefY, 0.7);
    EXPECT_EQ(stored.SuppCondZ, 1000);
    EXPECT_EQ(stored.CoefZ, 1.6);
}

// Type 8 for y takes its lengths from the host's points editor and refreshes both axes: z shows
// its picture again and takes the factor of its type (3: 1.5) in place of the 1.2 it had.
TEST_F(PnMembDefParams, Type8RefreshesBothAxes)
{
    auto editor = host::CreateHostObject<host::PointsEditor>();
    site_->SetPointsEditor(editor.Get());
    editor->SetTool([](LONG mode, LONG, IQDsnIntPsEditService*, host::PointsEditor& e) {
        e.ListAt(mode).entries = {{2.0, 0.7}, {-1.0, 1.0}};
        return S_OK;
    });
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.SuppCondY = 0;
        r.SuppCondZ = 3;
        r.CoefZ = 1.2;
    }));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefZ), "1.2");
    ASSERT_TRUE(ClickWith(mbdlg::kBuckY, [](DialogDriver& b) { EXPECT_TRUE(ClickItem(b, kMdSupportTypes, 8)); }));
    EXPECT_EQ(PictureIds(mbdlg::kBuckY), PnSupportPicture(8));
    EXPECT_EQ(PictureIds(mbdlg::kBuckZ), PnSupportPicture(3));
    EXPECT_EQ(Dialog().Text(mbdlg::kCoefZ), "1.5");
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.SuppCondY, 8);
    EXPECT_EQ(stored.CoefZ, 1.5);
    EXPECT_EQ(stored.PointLists[0], (modulecore::PointList{{2.0, 0.7}, {-1.0, 1.0}}));
    site_->SetPointsEditor(nullptr);
}

// Picture 1550 runs the load level: the picture follows the level stored on OK.
TEST_F(PnMembDefParams, LoadLevelPictureRunsTheLoadLevelDialog)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) { r.LoadLevel = 0; }));
    ASSERT_TRUE(ClickWith(mbdlg::kLoadLevel, [](DialogDriver& l) {
        EXPECT_EQ(l.Caption(), "Load level - PN-B-03150");
        EXPECT_EQ(ChosenItem(l, kMdLoadLevels), 0);
        EXPECT_TRUE(ClickItem(l, kMdLoadLevels, 2));
        EXPECT_TRUE(l.Ok());
    }));
    EXPECT_EQ(PictureIds(mbdlg::kLoadLevel), PnLoadLevelPicture(2));
    EXPECT_EQ(Stored().LoadLevel, 2);
}

// The edge buttons run the lateral-buckling length of their edge; the captions follow the type
// chosen (upper 1: 0.85) or the factor typed (lower, the user's type 3: 1.25).
TEST_F(PnMembDefParams, EdgeButtonsRunTheLateralBucklingLength)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.UppFlange = 0;
        r.LowFlange = 4;
    }));
    ASSERT_TRUE(PressWith(mbdlg::kUpperFlange, [](DialogDriver& e) {
        EXPECT_EQ(e.Caption(), "Lateral-buckling length - PN-B-03150");
        EXPECT_EQ(ChosenItem(e, kMdEdgeTypes), 0);
        EXPECT_TRUE(ClickItem(e, kMdEdgeTypes, 1));
        EXPECT_TRUE(e.Ok());
    }));
    EXPECT_EQ(Dialog().Text(mbdlg::kUpperLabel), "Upper edge: 0.85L");
    EXPECT_EQ(Dialog().Text(mbdlg::kLowerLabel), "No lateral buckling");
    ASSERT_TRUE(PressWith(mbdlg::kLowerFlange, [](DialogDriver& e) {
        EXPECT_EQ(ChosenItem(e, kMdEdgeTypes), 4);
        EXPECT_TRUE(ClickItem(e, kMdEdgeTypes, 3));
        EXPECT_TRUE(e.Type(1046, "1.25"));
        EXPECT_TRUE(e.Ok());
    }));
    EXPECT_EQ(Dialog().Text(mbdlg::kLowerLabel), "Lower edge: 1.25L");
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.UppFlange, 1);
    EXPECT_EQ(stored.LowFlange, 3);
    EXPECT_EQ(stored.LowFlangeCoef, 1.25);
}

// The extended definition and the deflection limits edit the copy: OK of each reaches the host
// with OK of the definition, Cancel of each leaves the copy.
TEST_F(PnMembDefParams, ExtendedDefinitionAndDeflectionLimits)
{
    ASSERT_TRUE(Open([](MembDefRecord& r) {
        r.gammaM0 = 1.3;
        r.DeflYOn = 0;
    }));
    ASSERT_TRUE(PressWith(mbdlg::kExtended, [](DialogDriver& x) {
        EXPECT_EQ(x.Caption(), "Extended definition - PN-B-03150");
        EXPECT_TRUE(x.Type(woodpol::EXTDLG_ExtDefDlg::kGammaEdit, "1.25"));
        EXPECT_TRUE(x.Ok());
    }));
    ASSERT_TRUE(PressWith(mbdlg::kDeflection, [](DialogDriver& f) {
        EXPECT_EQ(f.Caption(), "Deflection limits - PN-B-03150");
        EXPECT_TRUE(f.SetCheck(woodpol::DPLDLG_DeflDispDlg::kDeflYCheck, BST_CHECKED));
        EXPECT_TRUE(f.Cancel());
    }));
    EXPECT_EQ(StoredCount(), 0u);
    const MembDefRecord stored = Stored();
    EXPECT_EQ(stored.gammaM0, 1.25);
    EXPECT_EQ(stored.DeflYOn, 0);
}

}  // namespace
}  // namespace woodpol_test
