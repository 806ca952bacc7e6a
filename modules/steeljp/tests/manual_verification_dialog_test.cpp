// The manual verification dialog itself, over the reference host's verification object: its
// pictures show the choices of the definition and open their parameter dialogs, and a dialog
// that cannot be shown says so.
#include <functional>
#include <string>
#include <vector>

#include "modules/steeljp/definition/memb_def_stream.h"
#include "modules/steeljp/dialogs/lbmdlg_dlg.h"
#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"
#include "modules/steeljp/dialogs/ltpdlg_load_type_dlg.h"
#include "modules/steeljp/dialogs/mvdlg_manual_veriv_dlg.h"
#include "host/objects/data_stream.h"
#include "host/objects/manual_verification.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/lateral_loads_dialog_fixture.h"
#include "platform/com/classfactory.h"

namespace steeljp_test {
namespace {

using codeui::MVDLG_ManualVerivDlg;
using Script = std::function<void(DialogDriver&)>;

constexpr int kMvLoadType = MVDLG_ManualVerivDlg::kLoadTypePicture;
constexpr int kMvLbm1 = MVDLG_ManualVerivDlg::kLbm1Picture;
constexpr int kMvLoadLevel = MVDLG_ManualVerivDlg::kLoadLevelPicture;
constexpr int kMvLbm2 = MVDLG_ManualVerivDlg::kLbm2Picture;

// Bitmap ids of the module's pictures, normal then selected.
const std::vector<int> kUniformLoad = {11187, 11186};  // load type 0
const std::vector<int> kOtherLoad = {19071, 19072};    // load type 1
const std::vector<int> kManualNoChoice = {11178, 11179};

// The name and load type are set after InitMembDefRecord, so the initial values cannot replace
// them.
steeljp::MembDefRecord RecordWith(SHORT loadType, const std::string& name = "Verified")
{
    steeljp::MembDefRecord record;
    steeljp::InitMembDefRecord(2, record, {});
    record.name = name;
    record.loadType = loadType;
    return record;
}

// The dialog works on verification_, the host's object, which holds its own definition and a list
// of two more. Tests set the own definition, play scripts through Run, and then look at the
// pictures captured during the run or at StoredOwn for what reached the host.
class ManualVerificationDialog : public LateralLoadsDialogTest {
protected:
    void SetUp() override
    {
        // Definition uses getClassObject_, which comes from a base class, so the base set-up has
        // to run first.
        LateralLoadsDialogTest::SetUp();
        verification_ = host::CreateHostObject<host::ManualVerification>();
        ASSERT_TRUE(verification_);
        verification_->SetDefinitionData(Definition(RecordWith(1)));
        verification_->Definitions() = {{21, 1, "Beam", Definition(RecordWith(0, "Beam"))},
                                        {22, 2, "Column", Definition(RecordWith(1, "Column"))}};
        // 22 is the Column entry. It has load type 1, like the own definition set above, while
        // Beam has 0.
        verification_->Current() = 22;
    }

    void TearDown() override
    {
        // The host object is released first, and with it its references to the module's
        // definitions, while the base fixture is still in place.
        verification_.Reset();
        LateralLoadsDialogTest::TearDown();
    }

    // A definition object of the module, made through its class object, holding record.
    platform::ComPtr<IQDsnMembDefData> Definition(const steeljp::MembDefRecord& record)
    {
        platform::ComPtr<IClassFactory> factory;
        EXPECT_EQ(getClassObject_(steeljp::CLSID_NormMembDef, IClassFactory::iid, factory.OutVoid()), S_OK);
        platform::ComPtr<IQDsnMembDefData> data;
        EXPECT_EQ(factory->CreateInstance(nullptr, IQDsnMembDefData::iid, data.OutVoid()), S_OK);
        // The record gets into the object by way of a stream: WriteMembDefRecord fills it and Load
        // reads the same stream back.
        platform::ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
        EXPECT_EQ(steeljp::WriteMembDefRecord(record, stream.Get()), 1);
        EXPECT_EQ(data->Load(stream.Get()), S_OK);
        return data;
    }

    // Takes the reverse way of Definition: the host's own definition is saved to a fresh stream
    // and read back into a record, so a test sees what the host holds now, not the dialog's
    // working copy.
    steeljp::MembDefRecord StoredOwn()
    {
        platform::ComPtr<IQDsnMembDefData> data;
        EXPECT_EQ(verification_->GetDefinitionData(data.Out()), S_OK);
        platform::ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
        EXPECT_EQ(data->Save(stream.Get()), S_OK);
        steeljp::MembDefRecord record;
        EXPECT_EQ(steeljp::ReadMembDefRecord(stream.Get(), record, -1.0), 1);
        return record;
    }

    // The dialog run with the user playing the dialogs in the order they are shown (Cancel
    // when there are more dialogs than scripts).
    int Run(const std::vector<Script>& scripts)
    {
        // Some tests call Run several times, and each run has to count its dialogs from 0.
        shown_ = 0;
        const platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
            DialogDriver driver(dialog);
            // The turn is taken before the script plays, because a script may open a further
            // dialog and re-enter this callback. The main dialog has turn 0, and a parameter
            // dialog opened by its script gets turn 1 while script 0 is still running.
            const std::size_t turn = shown_++;
            // The cast makes both branches void, as the conditional operator needs. Cancelling an
            // unscripted dialog keeps the modal run from waiting for input.
            turn < scripts.size() ? scripts[turn](driver) : static_cast<void>(driver.Cancel());
        });
        MVDLG_ManualVerivDlg dialog(HWND(), &context_, verification_.Get());
        return dialog.Run();
    }

    platform::ComPtr<host::ManualVerification> verification_;
    std::size_t shown_ = 0;
};

TEST_F(ManualVerificationDialog, PicturesShowTheChoicesOfTheDefinition)
{
    // A stored choice with no picture, or no choice, shows the no-choice picture.
    const struct {
        SHORT loadType;
        std::vector<int> shown;
    } cases[] = {{0, kUniformLoad}, {1, kOtherLoad}, {2, kManualNoChoice}, {1000, kManualNoChoice}};
    for (const auto& c : cases) {
        // Only the own definition changes; the current entry stays Column with load type 1. The
        // pictures for 0, 2 and 1000 therefore show that the dialog starts from the own
        // definition.
        verification_->SetDefinitionData(Definition(RecordWith(c.loadType)));
        Run({[&](DialogDriver& d) {
            EXPECT_EQ(PictureIds(d, kMvLoadType), c.shown) << c.loadType;
            // The module has no pictures of load levels and lateral-buckling methods.
            for (int id : {kMvLbm1, kMvLoadLevel, kMvLbm2}) EXPECT_EQ(PictureIds(d, id), kManualNoChoice) << id;
            d.Cancel();
        }});
    }
}

TEST_F(ManualVerificationDialog, TheLoadTypePictureOpensItsDialogOnTheRecord)
{
    const struct {
        bool accept;
        SHORT stored;
        std::vector<int> shown;
    } cases[] = {{true, 0, kUniformLoad}, {false, 1, kOtherLoad}};
    for (const auto& c : cases) {
        // The accepted case stores 0, so the definition goes back to 1 before the next case.
        verification_->SetDefinitionData(Definition(RecordWith(1)));
        std::vector<int> after;
        bool typeDialog = false;
        EXPECT_EQ(Run({[&](DialogDriver& d) {
                           // The click returns only after the load type dialog, played by the
                           // second script, has closed. The picture read next already reflects its
                           // OK or Cancel.
                           ASSERT_TRUE(ClickItem(d, kMvLoadType, 0));
                           after = PictureIds(d, kMvLoadType);
                           EXPECT_EQ(MenuSelection(d, kMvLoadType), -1);  // shown unselected
                           d.Ok();
                       },
                       [&](DialogDriver& d) {
                           typeDialog = d.Has(codeui::LTPDLG_LoadTypeDlg::kMenuControl);
                           ASSERT_TRUE(ClickItem(d, codeui::LTPDLG_LoadTypeDlg::kMenuControl, 0));
                           // The main dialog is confirmed in both cases, so this answer alone
                           // decides the result: OK turns the stored 1 into 0, Cancel leaves 1.
                           c.accept ? d.Ok() : d.Cancel();
                       }}),
                  MVDLG_ManualVerivDlg::kConfirmed);
        EXPECT_TRUE(typeDialog);
        EXPECT_EQ(after, c.shown) << c.accept;
        EXPECT_EQ(StoredOwn().loadType, c.stored) << c.accept;
    }
}

TEST_F(ManualVerificationDialog, EachPictureOpensItsOwnDialog)
{
    // Both kMvLbm pictures expect the same menu id, since one dialog class serves them.
    const struct {
        int picture;
        int menu;
    } cases[] = {{kMvLoadLevel, codeui::LLEDLG_LoadLevelDlg::kMenuControl},
                 {kMvLbm1, codeui::LBMDLG_Dlg::kMenuControl},
                 {kMvLbm2, codeui::LBMDLG_Dlg::kMenuControl}};
    for (const auto& c : cases) {
        bool opened = false;
        Run({[&](DialogDriver& d) {
                 ASSERT_TRUE(ClickItem(d, c.picture, 0));
                 // The opened dialog was closed with OK on an empty menu, and the picture must
                 // still be the no-choice one.
                 EXPECT_EQ(PictureIds(d, c.picture), kManualNoChoice);
                 d.Cancel();
             },
             [&](DialogDriver& d) {
                 opened = d.Has(c.menu);
                 d.Ok();
             }});
        EXPECT_TRUE(opened) << c.picture;
        // Two dialogs are the main one and a single parameter dialog; a click that opened a second
        // one would give 3.
        EXPECT_EQ(shown_, 2u) << c.picture;
    }
}

TEST_F(ManualVerificationDialog, AnotherDefinitionShowsItsLoadType)
{
    std::vector<int> before, after;
    Run({[&](DialogDriver& d) {
        before = PictureIds(d, kMvLoadType);
        // Entry 0 is Beam with load type 0, so the picture has to change from the one for 1 while
        // the dialog is still open, before any OK.
        ASSERT_TRUE(d.SelectComboEntry(MVDLG_ManualVerivDlg::kDefinitionCombo, 0));
        after = PictureIds(d, kMvLoadType);
        d.Cancel();
    }});
    EXPECT_EQ(before, kOtherLoad);
    EXPECT_EQ(after, kUniformLoad);
}

// Without the template the run shows nothing; the host is not told of a pressed button.
TEST_F(ManualVerificationDialog, ADialogThatCannotBeShownAnswersNotShown)
{
    context_.FreeLibrary();
    EXPECT_EQ(Run({[](DialogDriver& d) { d.Ok(); }}), MVDLG_ManualVerivDlg::kNotShown);
    // The count of 0 proves that the script, and so its Ok, never ran.
    EXPECT_EQ(shown_, 0u);
    verification_->Log().FailCall(host::ManualVerification::SlotGetDefinitionData, 0, E_FAIL);
    // Clearing the log limits the count below to the next run, which must end before it asks the
    // host for the forces.
    verification_->Log().Clear();
    EXPECT_EQ(Run({}), MVDLG_ManualVerivDlg::kNotShown);
    EXPECT_EQ(verification_->Log().CountOf(host::ManualVerification::SlotGetForces), 0);
    // A null host object gives the same answer; the language library is still released here.
    MVDLG_ManualVerivDlg withoutHost(HWND(), &context_, nullptr);
    EXPECT_EQ(withoutHost.Run(), MVDLG_ManualVerivDlg::kNotShown);
}

}  // namespace
}  // namespace steeljp_test
