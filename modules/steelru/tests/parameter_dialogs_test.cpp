// steelru's parameter dialogs of a member definition as a user drives them: the buckling case
// with the button coding of a case without fixed factor and its hand-over to the host's tools,
// the lateral-buckling length of a flange, the moment diagram, load level and load type, and the
// extended definition with its moment pictures.
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "common/codefw/testing/buckling_tools_dialog_test.h"
#include "host/objects/buckling_data.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steelru/dialogs/bckdlg_buck_dlg.h"
#include "modules/steelru/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steelru/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "modules/steelru/dialogs/parameter_dialogs.h"
#include "modules/steelru/steelru_classes.h"
#include "modules/steelru/tests/dialog_fixture.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"

namespace steelru_test {
namespace {

using steelru::MembDefRecord;

constexpr int kBuckMenu = 1469;
constexpr int kFreeFrame = 2008;  // -2.0
constexpr int kBracedFrame = 2009;  // -1.0
constexpr int kLengthMenu = 1044;
constexpr int kFlangeFactor = 1046;
constexpr int kMomentMenu = 1044;
constexpr int kLoadLevelMenu = 1274;
constexpr int kLoadTypeMenu = 1275;
constexpr int kOwner = 17;

using ParameterDialogBase =
    codefwtest::BucklingToolsDialogTest<DialogTest, MembDefRecord, steelru::CLSID_NormAdjoinService>;

class ParameterDialog : public ParameterDialogBase {
protected:
    void SetUp() override
    {
        ParameterDialogBase::SetUp();
        if (HasFatalFailure()) return;
        record_.BuckTypeY = 0;
        record_.Points[0] = {{0.5, 1.0}, {-1.0, 1.0}};
        record_.PointFlags = 0xFFFF;
    }

    int Buckling(SHORT axis, const UserActions& actions)
    {
        return Play([&] { return steelru::RunBucklingDialog(kOwner, nullptr, axis, &record_, &context_); }, actions);
    }

    int FlangeLength(int flange, const UserActions& actions)
    {
        return Play([&] { return steelru::RunFlangeLengthDialog(kOwner, nullptr, flange, &record_, &context_); },
                    actions);
    }
};

// A case without a fixed factor stores -2.0 with the first button and -1.0 with the second;
// a case with a factor stores it whatever button is chosen. Any case but the points case empties
// the axis's points and clears its options 0x10, 0x100, 0x1000.
TEST_F(ParameterDialog, ButtonsCodeACaseWithoutFixedFactor)
{
    const struct {
        int picture;
        int button;
        double factor;
    } cases[] = {{14, kFreeFrame, -2.0}, {14, kBracedFrame, -1.0}, {3, kBracedFrame, 2.0}, {6, kFreeFrame, 0.725}};
    for (const auto& c : cases) {
        record_.Points[0] = {{0.5, 1.0}, {-1.0, 1.0}};
        record_.PointFlags = 0xFFFF;
        EXPECT_EQ(Buckling(0,
                           [&](DialogDriver& d) {
                               EXPECT_TRUE(d.Enabled(kFreeFrame) && d.Enabled(kBracedFrame));
                               EXPECT_TRUE(d.ClickRadio(c.button));
                               EXPECT_TRUE(ClickItem(d, kBuckMenu, c.picture));
                               EXPECT_TRUE(d.Ok());
                           }),
                  IDOK);
        EXPECT_EQ(record_.BuckTypeY, c.picture);
        EXPECT_DOUBLE_EQ(record_.CoefY, c.factor) << c.picture;
        EXPECT_TRUE(record_.Points[0].empty());
        EXPECT_EQ(record_.PointFlags, 0xFFFF & ~0x1110);
    }
}

// Reopening shows the button of the stored coding: -1.0 the second, anything else the first. A
// host condition without picture (1000) opens on the first picture; Cancel keeps the record.
TEST_F(ParameterDialog, StoredFactorChoosesItsButton)
{
    const struct {
        SHORT type;
        double factor;
        int picture;
        int checked;
    } cases[] = {{9, -1.0, 9, kBracedFrame}, {9, -2.0, 9, kFreeFrame}, {1000, 2.5, 0, kFreeFrame}};
    for (const auto& c : cases) {
        record_.BuckTypeZ = c.type;
        record_.CoefZ = c.factor;
        EXPECT_EQ(Buckling(1,
                           [&](DialogDriver& d) {
                               EXPECT_EQ(d.Caption(), "Buckling - SNiP II-23-81");
                               EXPECT_EQ(PictureControl(d.Item(kBuckMenu))->Items().Count(), 16);
                               EXPECT_EQ(ChosenItem(d, kBuckMenu), c.picture);
                               EXPECT_EQ(d.CheckState(c.checked), 1) << c.type << " " << c.factor;
                               EXPECT_TRUE(d.Cancel());
                           }),
                  IDCANCEL);
        EXPECT_EQ(record_.BuckTypeZ, c.type);
        EXPECT_DOUBLE_EQ(record_.CoefZ, c.factor);
    }
}

// Pictures 8, 9 and 10 write the case into the caller's record, end the dialog, then run the
// host's adjoining-members tool on the axis.
TEST_F(ParameterDialog, AdjoiningCasesWriteTheRecordBeforeTheTool)
{
    for (int picture : {8, 9, 10}) {
        record_.BuckTypeY = 0;
        int runs = 0;
        tools_.bucklingData->SetTool([&](IQDsnAdjoinService* service, host::BucklingData&) {
            ++runs;
            EXPECT_EQ(record_.BuckTypeY, picture);
            EXPECT_DOUBLE_EQ(record_.CoefY, -1.0);
            LONG axis = 0;
            EXPECT_EQ(service->GetAxis(&axis), S_OK);
            EXPECT_EQ(axis, 1);
            return S_OK;
        });
        EXPECT_EQ(Buckling(0,
                           [&](DialogDriver& d) {
                               EXPECT_TRUE(d.ClickRadio(kBracedFrame));
                               EXPECT_TRUE(ClickItem(d, kBuckMenu, picture));
                           }),
                  IDOK);
        EXPECT_EQ(runs, 1) << picture;
        EXPECT_EQ(record_.BuckTypeY, picture);
    }
}

// Picture 15 ends the dialog with OK, then the host's points editor edits the axis's list; the
// caller gets the points and case 15.
TEST_F(ParameterDialog, PointsCaseRunsTheEditorAfterTheDialog)
{
    const struct {
        SHORT axis;
        LONG list;
    } cases[] = {{0, 1}, {1, 2}};
    for (const auto& c : cases) {
        record_ = MembDefRecord{};
        const MembDefRecord before = record_;
        std::vector<LONG> lists;
        tools_.editor->SetTool([&](LONG list, LONG, IQDsnIntPsEditService*, host::PointsEditor& editor) {
            lists.push_back(list);
            EXPECT_EQ(record_, before) << "the caller's record waits for the editor";
            editor.ListAt(list).entries = {{2.0, 0.7}, {-1.0, 1.0}};
            editor.ListAt(list).options = {1, 0, 0};
            return S_OK;
        });
        EXPECT_EQ(Buckling(c.axis, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kBuckMenu, 15)); }), IDOK);
        EXPECT_EQ(lists, std::vector<LONG>{c.list});
        const modulecore::PointList expected{{2.0, 0.7}, {-1.0, 1.0}};
        EXPECT_EQ(record_.Points[static_cast<std::size_t>(c.list - 1)], expected);
        EXPECT_EQ(c.axis == 0 ? record_.BuckTypeY : record_.BuckTypeZ, 15);
    }
}

// The member-definition dialog keeps a case's positive factor; a type without picture (1000),
// one beyond the sixteen, and the cases of the button coding keep the stored factor.
TEST_F(ParameterDialog, ShownFactorKeepsWhatHasNoPositiveCaseFactor)
{
    const struct {
        SHORT type;
        double stored;
        double shown;
    } cases[] = {{1000, 2.5, 2.5}, {16, 2.5, 2.5}, {-1, 2.5, 2.5}, {9, -1.0, -1.0},
                 {14, -2.0, -2.0}, {3, 9.0, 2.0},  {7, 1.0, 1.12}, {15, 3.0, 1.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(steelru::ShownBucklingFactor(c.type, c.stored), c.shown) << c.type;
}

// The flange's cases: 0 and the unbounded 2 store factor 1.0; the user's case 1 keeps a typed
// positive factor and turns 0 into 1.0; the bracing-points case 3 stores 1.0 and runs the points
// editor on the flange's list after the dialog.
TEST_F(ParameterDialog, FlangeCasesStoreTheirFactor)
{
    const struct {
        int flange;
        int picture;
        double storedFactor;
        const char* typed;  // null: nothing typed
        double factor;
    } cases[] = {{0, 0, 3.0, nullptr, 1.0}, {1, 2, 3.0, nullptr, 1.0}, {0, 1, 0.0, nullptr, 1.0},
                 {0, 1, 1.3, nullptr, 1.3},  {1, 1, 0.0, "1.4", 1.4}};
    for (const auto& c : cases) {
        record_.UppFlange = record_.LowFlange = 0;
        record_.UppFlangeCoef = record_.LowFlangeCoef = c.storedFactor;
        EXPECT_EQ(FlangeLength(c.flange,
                               [&](DialogDriver& d) {
                                   EXPECT_EQ(PictureControl(d.Item(kLengthMenu))->Items().Count(), 4);
                                   EXPECT_FALSE(d.Enabled(kFlangeFactor));
                                   EXPECT_TRUE(ClickItem(d, kLengthMenu, c.picture));
                                   EXPECT_EQ(d.Enabled(kFlangeFactor), c.picture == 1);
                                   if (c.typed) {
                                       EXPECT_TRUE(d.Type(kFlangeFactor, c.typed));
                                   }
                                   EXPECT_TRUE(d.Ok());
                               }),
                  IDOK);
        EXPECT_EQ(c.flange == 0 ? record_.UppFlange : record_.LowFlange, c.picture);
        EXPECT_DOUBLE_EQ(c.flange == 0 ? record_.UppFlangeCoef : record_.LowFlangeCoef, c.factor) << c.picture;
    }

    std::vector<LONG> lists;
    tools_.editor->SetTool([&](LONG list, LONG, IQDsnIntPsEditService*, host::PointsEditor&) {
        lists.push_back(list);
        return S_OK;
    });
    record_.LowFlangeCoef = 0.0;
    EXPECT_EQ(FlangeLength(1, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kLengthMenu, 3)); }), IDOK);
    EXPECT_EQ(lists, std::vector<LONG>{4});
    EXPECT_EQ(record_.LowFlange, 3);
    EXPECT_DOUBLE_EQ(record_.LowFlangeCoef, 1.0);
}

// CoeffNoY or CoeffNoZ from five pictures; a value without picture shows none chosen, and OK
// without a choice keeps it (no code outside 0..4 is stored).
TEST_F(ParameterDialog, MomentDiagramChoosesItsAxissCode)
{
    record_.CoeffNoY = 1000;
    record_.CoeffNoZ = 1;
    EXPECT_EQ(Play([&] { return steelru::RunMomentFactorDialog(nullptr, 0, &record_, &context_); },
                   [](DialogDriver& d) {
                       EXPECT_EQ(PictureControl(d.Item(kMomentMenu))->Items().Count(), 5);
                       EXPECT_EQ(ChosenItem(d, kMomentMenu), -1);
                       EXPECT_TRUE(d.Ok());
                   }),
              IDOK);
    EXPECT_EQ(record_.CoeffNoY, 1000);
    EXPECT_EQ(Play([&] { return steelru::RunMomentFactorDialog(nullptr, 1, &record_, &context_); },
                   [](DialogDriver& d) {
                       EXPECT_EQ(ChosenItem(d, kMomentMenu), 1);
                       EXPECT_TRUE(ClickItem(d, kMomentMenu, 3, true));
                   }),
              IDOK);
    EXPECT_EQ(record_.CoeffNoZ, 3);
    EXPECT_EQ(record_.CoeffNoY, 1000);
}

// Load level and load type: the choice reaches the record with OK; the run answers 1 after
// Cancel too, and the record stays.
TEST_F(ParameterDialog, LoadLevelAndLoadTypeTakeTheChosenPicture)
{
    record_.LoadLevel = 0;
    record_.LoadY = 4;
    EXPECT_EQ(Play([&] { return steelru::RunLoadLevelDialog(nullptr, &record_, &context_); },
                   [](DialogDriver& d) {
                       EXPECT_EQ(PictureControl(d.Item(kLoadLevelMenu))->Items().Count(), 2);
                       EXPECT_TRUE(ClickItem(d, kLoadLevelMenu, 1));
                       EXPECT_TRUE(d.Ok());
                   }),
              1);
    EXPECT_EQ(record_.LoadLevel, 1);
    EXPECT_EQ(Play([&] { return steelru::RunLoadTypeDialog(nullptr, &record_, &context_); },
                   [](DialogDriver& d) {
                       EXPECT_EQ(d.Caption(), "Load type - SNiP II-23-81");
                       EXPECT_EQ(PictureControl(d.Item(kLoadTypeMenu))->Items().Count(), 6);
                       EXPECT_EQ(ChosenItem(d, kLoadTypeMenu), 4);
                       EXPECT_TRUE(ClickItem(d, kLoadTypeMenu, 2));
                       EXPECT_TRUE(d.Cancel());
                   }),
              1);
    EXPECT_EQ(record_.LoadY, 4);
    EXPECT_EQ(Play([&] { return steelru::RunLoadTypeDialog(nullptr, &record_, &context_); },
                   [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kLoadTypeMenu, 2, true)); }),
              1);
    EXPECT_EQ(record_.LoadY, 2);
}

// Without a loaded language library no dialog shows, each run answers 0 and the record stays.
TEST_F(ParameterDialog, WithoutLanguageLibraryNothingShows)
{
    codefw::ModuleContext unloaded;
    const MembDefRecord before = record_;
    const platform::ui::ScopedScriptedUser user(PlayedBy({}));
    EXPECT_EQ(steelru::RunBucklingDialog(kOwner, nullptr, 0, &record_, &unloaded), 0);
    EXPECT_EQ(steelru::RunFlangeLengthDialog(kOwner, nullptr, 0, &record_, &unloaded), 0);
    EXPECT_EQ(steelru::RunMomentFactorDialog(nullptr, 0, &record_, &unloaded), 0);
    EXPECT_EQ(steelru::RunLoadLevelDialog(nullptr, &record_, &unloaded), 0);
    EXPECT_EQ(steelru::RunLoadTypeDialog(nullptr, &record_, &unloaded), 0);
    EXPECT_EQ(record_, before);
}

constexpr int kGammaM0 = 1189;
constexpr int kGammaM1 = 1190;
constexpr int kAnetto = 1259;
constexpr int kShearAlfa = 1260;
constexpr int kPipe = 2179;
constexpr int kMomentY = 1011;
constexpr int kMomentZ = 1012;

class ExtDefinitionDialog : public DialogTest {
protected:
    int Run(const UserActions& actions)
    {
        steelru::EXTDLG_ExtDefDlg dialog(nullptr, &record_, &context_);
        return Play([&] { return dialog.Run(1); }, actions);
    }

    MembDefRecord record_;
};

// The factors are stored as typed, 0 and negative ones too; the pipe switch as 0 or 1.
TEST_F(ExtDefinitionDialog, FactorsAreStoredAsTyped)
{
    record_.gammaM0 = 1.1;
    record_.IsPipe = 5;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Extended definition - SNiP II-23-81");
                  EXPECT_EQ(d.Text(kGammaM0), "1.1");
                  EXPECT_EQ(d.CheckState(kPipe), 1);
                  EXPECT_TRUE(d.Type(kGammaM0, "0"));
                  EXPECT_TRUE(d.Type(kGammaM1, "-0.5"));
                  EXPECT_TRUE(d.Type(kAnetto, "0.85"));
                  EXPECT_TRUE(d.Type(kShearAlfa, "1,2"));
                  EXPECT_TRUE(d.Ok());
              }),
              IDOK);
    EXPECT_DOUBLE_EQ(record_.gammaM0, 0.0);
    EXPECT_DOUBLE_EQ(record_.gammaM1, -0.5);
    EXPECT_DOUBLE_EQ(record_.Anetto, 0.85);
    EXPECT_DOUBLE_EQ(record_.ShearAlfa, 1.2);
    EXPECT_EQ(record_.IsPipe, 1);
}

// The moment pictures show the code's picture of kind 3, the empty-choice picture for 1000. A
// click runs the choice, which writes the record at once: it stays after Cancel, and the factors
// typed before are reloaded from the record.
TEST_F(ExtDefinitionDialog, MomentPictureClickWritesTheRecordAtOnce)
{
    record_.CoeffNoY = 1000;
    record_.CoeffNoZ = 2;
    record_.gammaM0 = 1.1;
    int runs = 0;
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  if (d.Has(kMomentMenu)) {  // the moment diagram's choice
                      ++runs;
                      EXPECT_TRUE(ClickItem(d, kMomentMenu, 4));
                      EXPECT_TRUE(d.Ok());
                      return;
                  }
                  EXPECT_EQ(ShownPictureIds(d, kMomentY), (std::vector<int>{11178, 11179}));
                  EXPECT_EQ(ShownPictureIds(d, kMomentZ), (std::vector<int>{19047, 19048}));
                  EXPECT_TRUE(d.Type(kGammaM0, "1.5"));
                  EXPECT_TRUE(ClickItem(d, kMomentY, 0));
                  EXPECT_EQ(ShownPictureIds(d, kMomentY), (std::vector<int>{19051, 19052}));
                  EXPECT_EQ(d.Text(kGammaM0), "1.1");
                  EXPECT_TRUE(d.Cancel());
              }),
              IDCANCEL);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(record_.CoeffNoY, 4);
    EXPECT_EQ(record_.CoeffNoZ, 2);
    EXPECT_DOUBLE_EQ(record_.gammaM0, 1.1);
}

}  // namespace
}  // namespace steelru_test
