// The parameter dialogs opened from the member definition dialog: each works on the dialog's
// own definition, the dialog shows again what they changed, and OK hands every change to the
// host. Cancelling one changes nothing.
#include <gtest/gtest.h>

#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steeljp/tests/memb_def_dialog_fixture.h"

namespace steeljp_test {
namespace {

using namespace mbdlg;

// Menus of the parameter dialogs and their columns.
constexpr int kBuckMenu = 1469;
constexpr int kBuckColumns = 5;
constexpr int kLatBuckTypeMenu = 1672;
constexpr int kLatBuckLengthMenu = 1044;
constexpr int kLatBuckFactor = 1046;
constexpr int kLoadLevelMenu = 1274;
constexpr int kLoadTypeMenu = 1275;

const std::vector<int> kBuckType1 = {19011, 19012};
const std::vector<int> kBuckType2 = {19013, 19014};
const std::vector<int> kBuckType14 = {19037, 19038};
const std::vector<int> kNoChoice = {11178, 11179};
const std::vector<int> kLatBuckType1 = {19033, 19034};
const std::vector<int> kLoadType0 = {11187, 11186};

UserActions Choose(int menu, int item, int columns = 1)
{
    return [=](DialogDriver& d) {
        EXPECT_TRUE(ClickMenuItem(d, menu, item, columns)) << d.Caption();
        EXPECT_TRUE(d.Ok()) << d.Caption();
    };
}

UserActions Cancel()
{
    return [](DialogDriver& d) { EXPECT_TRUE(d.Cancel()); };
}

class MembDefDialogParams : public MembDefDialogTest {};

TEST_F(MembDefDialogParams, EveryParameterDialogChangesTheStoredDefinition)
{
    ASSERT_TRUE(Open({}, 12));
    const DialogDriver d = Dialog();
    ASSERT_TRUE(d.Type(kName, "Girder G1"));
    ASSERT_TRUE(d.Type(kLengthY, "0.8"));  // a factor of the member length
    ASSERT_TRUE(d.ClickRadio(kAbsoluteZ));
    ASSERT_TRUE(d.Type(kLengthZ, "4.5"));

    ASSERT_TRUE(ClickPicture(kBuckY, Choose(kBuckMenu, 2, kBuckColumns)));
    EXPECT_EQ(PictureIds(kBuckY), kBuckType2);
    EXPECT_EQ(d.Text(kCoefY), "0.7");
    EXPECT_EQ(d.Text(kLengthY), "0.8");  // typed before, kept through the buckling dialog
    ASSERT_TRUE(ClickPicture(kBuckZ, Choose(kBuckMenu, 1, kBuckColumns)));
    EXPECT_EQ(PictureIds(kBuckZ), kBuckType1);
    EXPECT_EQ(d.Text(kCoefZ), "0.5");
    EXPECT_EQ(d.Text(kLengthZ), "4.5");

    ASSERT_TRUE(ClickPicture(kLatBuckType, Choose(kLatBuckTypeMenu, 1)));
    EXPECT_EQ(PictureIds(kLatBuckType), kLatBuckType1);
    EXPECT_EQ(d.CheckState(kLateral), BST_CHECKED);  // the type chosen checks lateral buckling
    ASSERT_TRUE(ClickPicture(kLoadType, Choose(kLoadTypeMenu, 0)));
    EXPECT_EQ(PictureIds(kLoadType), kLoadType0);
    // The module has no load-level pictures: the menu offers nothing, OK keeps the level.
    ASSERT_TRUE(ClickPicture(kLoadLevel, [](DialogDriver& level) { EXPECT_TRUE(level.Ok()); }));
    EXPECT_EQ(PictureIds(kLoadLevel), kNoChoice);

    ASSERT_TRUE(PressWith(kUpperFlange, [](DialogDriver& flange) {
        EXPECT_TRUE(ClickMenuItem(flange, kLatBuckLengthMenu, 4, 1));  // the user's factor
        EXPECT_TRUE(flange.Type(kLatBuckFactor, "1.5"));
        EXPECT_TRUE(flange.Ok());
    }));
    EXPECT_EQ(d.Text(kUpperLabel), "Upper flange: 1.5L");
    ASSERT_TRUE(PressWith(kLowerFlange, Choose(kLatBuckLengthMenu, 3)));
    EXPECT_EQ(d.Text(kLowerLabel), "Lower flange: 2L");

    ASSERT_TRUE(PressWith(kExtended, [](DialogDriver& ext) {
        EXPECT_TRUE(ext.Type(1259, "0.85"));  // net area factor
        EXPECT_TRUE(ext.Ok());
    }));
    ASSERT_TRUE(PressWith(kStiffeners, [](DialogDriver& stiff) {
        EXPECT_TRUE(stiff.ClickRadio(2143));  // relative positions
        EXPECT_TRUE(stiff.Type(2147, "0.25 0.5"));
        EXPECT_TRUE(stiff.Ok());
    }));
    ASSERT_TRUE(PressWith(kDeflection, [](DialogDriver& defl) {
        EXPECT_TRUE(defl.SetCheck(2164, BST_CHECKED));  // deflection about y, limit L / 300
        EXPECT_TRUE(defl.Type(2163, "300"));
        EXPECT_TRUE(defl.Ok());
    }));

    ASSERT_TRUE(Ok());
    EXPECT_FALSE(IsWindow(dialog_));
    ASSERT_EQ(StoredCount(), 1u);
    const steeljp::MembDefRecord stored = LastStored();
    EXPECT_EQ(stored.name, "Girder G1");
    EXPECT_EQ(stored.buckLengthY, -0.8);
    EXPECT_EQ(stored.buckLengthZ, 4.5);
    EXPECT_EQ(stored.buckTypeY, 2);
    EXPECT_EQ(stored.buckFactorY, 0.7);
    EXPECT_EQ(stored.buckTypeZ, 1);
    EXPECT_EQ(stored.buckFactorZ, 0.5);
    EXPECT_EQ(stored.latBuckType, 1);
    EXPECT_EQ(stored.loadType, 0);
    EXPECT_EQ(stored.loadLevel, before_.loadLevel);
    EXPECT_EQ(stored.uppFlangeType, 4);
    EXPECT_EQ(stored.uppFlangeFactor, 1.5);
    EXPECT_EQ(stored.lowFlangeType, 3);
    EXPECT_EQ(stored.netAreaFactor, 0.85);
    EXPECT_EQ(stored.stiffenersRelative, 1);
    EXPECT_EQ(stored.stiffenerPositions, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(stored.limitOn[0], 1);
    EXPECT_EQ(stored.limitValue[0], 300.0);
    EXPECT_EQ(stored.netModulusFactorY, before_.netModulusFactorY);  // untouched fields stay
    EXPECT_EQ(stored.limitOn[1], before_.limitOn[1]);
    EXPECT_EQ(platform::ui::UiFailures(), std::vector<std::string>{});
}

// Cancelling the buckling dialog shows the pictures again but keeps the factor the user typed
// (no pictured type) and the one of a pictured type.
TEST_F(MembDefDialogParams, CancelledBucklingDialogKeepsTheFactors)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
        r.buckTypeY = 3;
        r.buckTypeZ = 2;
        r.buckFactorZ = 0.7;
    }));
    ASSERT_TRUE(Dialog().Type(kCoefY, "0.9"));  // no pictured type from now on
    ASSERT_TRUE(ClickPicture(kBuckY, Cancel()));
    EXPECT_EQ(Dialog().Text(kCoefY), "0.9");
    EXPECT_EQ(PictureIds(kBuckY), kNoChoice);
    ASSERT_TRUE(ClickPicture(kBuckZ, Cancel()));
    EXPECT_EQ(Dialog().Text(kCoefZ), "0.7");
    EXPECT_EQ(PictureIds(kBuckZ), kBuckType2);
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().buckTypeY, 1000);
    EXPECT_EQ(LastStored().buckFactorY, 0.9);
    EXPECT_EQ(LastStored().buckTypeZ, 2);
    EXPECT_EQ(LastStored().buckFactorZ, 0.7);
}

// Accepting a pictured type after a typed factor takes the type's coefficient.
TEST_F(MembDefDialogParams, ChosenBucklingTypeReplacesTheTypedFactor)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Dialog().Type(kCoefY, "0.9"));
    ASSERT_TRUE(ClickPicture(kBuckY, Choose(kBuckMenu, 4, kBuckColumns)));
    EXPECT_EQ(Dialog().Text(kCoefY), "2");
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().buckTypeY, 4);
    EXPECT_EQ(LastStored().buckFactorY, 2.0);
}

// Lateral-buckling type 1 allows only the first two load types, even after a Cancel.
TEST_F(MembDefDialogParams, LateralBucklingTypeOneLimitsTheLoadType)
{
    for (const UserActions& user : {Cancel(), Choose(kLatBuckTypeMenu, 1)}) {
        ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) {
            r.latBuckType = 1;
            r.loadType = 2;
        }));
        EXPECT_EQ(PictureIds(kLoadType), kNoChoice);  // no picture of load type 2
        ASSERT_TRUE(ClickPicture(kLatBuckType, user));
        ASSERT_TRUE(Ok());
        ASSERT_EQ(StoredCount(), 1u);
        EXPECT_EQ(LastStored().loadType, 1);
        EXPECT_EQ(LastStored().latBuckType, 1);
        Library().ReleaseDefinitions();
    }
}

// Choosing type 0 in the lateral-buckling type dialog clears the box, so OK keeps the choice.
TEST_F(MembDefDialogParams, LateralBucklingTypeZeroClearsTheBox)
{
    ASSERT_TRUE(Open([](steeljp::MembDefRecord& r) { r.latBuckType = 1; }));
    ASSERT_TRUE(ClickPicture(kLatBuckType, Choose(kLatBuckTypeMenu, 0)));
    EXPECT_EQ(Dialog().CheckState(kLateral), BST_UNCHECKED);
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().latBuckType, 0);
}

// A Cancel in any parameter dialog leaves the definition as it was.
TEST_F(MembDefDialogParams, CancelledParameterDialogsChangeNothing)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ClickPicture(kLatBuckType, Cancel()));
    ASSERT_TRUE(ClickPicture(kLoadType, Cancel()));
    ASSERT_TRUE(ClickPicture(kLoadLevel, Cancel()));
    for (int button : {kUpperFlange, kLowerFlange, kExtended, kStiffeners, kDeflection})
        ASSERT_TRUE(PressWith(button, Cancel())) << button;
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored(), before_);
}

// Lengths from internal points for one axis: the host's points editor runs for the dialog's
// member (its first argument of slot 8), and both axes are shown again: the z axis of type 2
// gets that type's factor 0.7 back.
TEST_F(MembDefDialogParams, InternalPointsCaseRunsTheEditorAndRefreshesBothAxes)
{
    auto editor = host::CreateHostObject<host::PointsEditor>();
    site_->SetPointsEditor(editor.Get());
    LONG owner = 0;
    std::vector<LONG> lists;
    editor->SetTool([&](LONG list, LONG, IQDsnIntPsEditService* service, host::PointsEditor& edited) {
        lists.push_back(list);
        EXPECT_EQ(service->GetOwner(&owner), S_OK);
        edited.ListAt(list).entries = {{2.0, 0.7}, {-1.0, 1.0}};
        return S_OK;
    });
    ASSERT_TRUE(Open(
        [](steeljp::MembDefRecord& r) {
            r.buckTypeZ = 2;
            r.buckFactorZ = 0.6;
        },
        12));
    ASSERT_TRUE(ClickPicture(kBuckY, [](DialogDriver& d) { EXPECT_TRUE(ClickMenuItem(d, kBuckMenu, 14, kBuckColumns)); }));
    EXPECT_EQ(lists, std::vector<LONG>{1});
    EXPECT_EQ(owner, 12);
    EXPECT_EQ(PictureIds(kBuckY), kBuckType14);
    EXPECT_EQ(PictureIds(kBuckZ), kBuckType2);
    EXPECT_EQ(Dialog().Text(kCoefZ), "0.7");
    ASSERT_TRUE(Ok());
    ASSERT_EQ(StoredCount(), 1u);
    EXPECT_EQ(LastStored().buckTypeY, 14);
    EXPECT_EQ(LastStored().buckFactorZ, 0.7);
    EXPECT_EQ(LastStored().points[0], (modulecore::PointList{{2.0, 0.7}, {-1.0, 1.0}}));
    site_->SetPointsEditor(nullptr);
}

}  // namespace
}  // namespace steeljp_test
