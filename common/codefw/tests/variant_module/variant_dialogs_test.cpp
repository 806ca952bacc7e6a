// The framework's shared dialogs on the variant module's profiles: its templates, its picture
// kinds (4 load level, 5 buckling, 6 flange length), its record's parts, its points types 13 and
// 5 and its adjoining types 4-8 and 12 (12 taken from the model, no tool).
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_dialogs.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codeui/buckling_dlg.h"
#include "common/codeui/flange_length_dlg.h"
#include "common/codeui/picture_choice_dlg.h"
#include "common/codeui/tests/framework_dialog_fixture.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace {

using platform::ui::driver::DialogDriver;
using variantmodule::VariantRecord;

constexpr int kLevelMenu = 1604;
constexpr int kBucklingMenu = 1601;
constexpr int kFlangeMenu = 1602;

std::string Template(int id, int menu, const char* extra)
{
    return "DIALOG " + std::to_string(id) + " 0 0 250 160\n  CAPTION \"Variant\"\n"
           "  STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
           "  CONTROL STATIC " + std::to_string(menu) + " \"\" 5 5 190 130 SS_NOTIFY | WS_TABSTOP\n" + extra +
           "  CONTROL BUTTON 1 \"OK\" 200 6 45 14 BS_DEFPUSHBUTTON | WS_TABSTOP\n"
           "  CONTROL BUTTON 2 \"Cancel\" 200 24 45 14 WS_TABSTOP\nEND\n";
}

// Every picture of kinds 4, 5 and 6, 30 × 30.
std::string Pictures()
{
    std::string script = "RESOURCE-SCRIPT 1\n";
    for (const auto& [first, count] : {std::pair{30000, 28}, std::pair{30100, 12}, std::pair{30200, 10}})
        for (int id = first; id < first + count; ++id) script += "BITMAP " + std::to_string(id) + " \"p\" 30 30\n";
    return script;
}

class VariantDialogs : public codeui::testing::FrameworkDialogTest {
protected:
    void SetUp() override
    {
        FrameworkDialogTest::SetUp();
        context_.FreeLibrary();
        std::ofstream(dir_ / "codeui_001.dll")
            << "RESOURCE-SCRIPT 1\n" + Template(31538, kLevelMenu, "") + Template(31537, kBucklingMenu, "") +
                   Template(31506, kFlangeMenu, "  CONTROL EDIT 1603 \"\" 200 50 40 12 WS_TABSTOP\n");
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
        ASSERT_TRUE(platform::resources::RegisterModuleResources(self_, Pictures().c_str()));
        record_ = variantmodule::CreateVariantRecord();
    }

    void TearDown() override
    {
        platform::resources::UnregisterModuleResources(self_);
        FrameworkDialogTest::TearDown();
    }

    VariantRecord& Value() { return codefw::RecordAs<VariantRecord>(*record_); }

    static int Play(const std::function<int()>& run, const std::function<void(DialogDriver&)>& actions)
    {
        const platform::ui::ScopedScriptedUser user([&](CDialog& shown) {
            DialogDriver driver(shown);
            actions(driver);
        });
        return run();
    }

    static moduleui::MIcm* Menu(const DialogDriver& driver, int menu)
    {
        return dynamic_cast<moduleui::MIcm*>(CWnd::FromHandlePermanent(driver.Item(menu)));
    }

    static bool Pick(const DialogDriver& driver, int menu, int item)
    {
        const moduleui::MIcm* control = Menu(driver, menu);
        if (control == nullptr || !control->Items().Has(item)) return false;
        const RECT& r = control->Items().At(item).rect;
        return driver.ClickAt(menu, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // Picks item and, when the dialog is still open, presses OK or Cancel; whether the pick
    // itself ended the dialog.
    static bool PickThen(DialogDriver& d, int menu, int item, bool ok)
    {
        EXPECT_TRUE(Pick(d, menu, item));
        if (!IsWindowVisible(d.Dialog())) return true;
        ok ? d.Ok() : d.Cancel();
        return false;
    }

    std::unique_ptr<codefw::DefinitionRecord> record_;
};

// The load level of the variant's record from its five pictures of kind 4 in template 31538.
TEST_F(VariantDialogs, PictureChoiceStoresTheLoadLevel)
{
    ASSERT_EQ(Value().loadLevel, 2);  // the struct's default
    codeui::PictureChoiceDlg dialog(variantmodule::kLoadLevelChoice, &Value().loadLevel, nullptr, &context_);
    EXPECT_EQ(Play([&] { return dialog.RunModal(); },
                   [&](DialogDriver& d) {
                       ASSERT_NE(Menu(d, kLevelMenu), nullptr);
                       EXPECT_EQ(Menu(d, kLevelMenu)->Items().Count(), 5);
                       EXPECT_EQ(Menu(d, kLevelMenu)->GetSelection(), 2);
                       ASSERT_TRUE(Pick(d, kLevelMenu, 4));
                       d.Ok();
                   }),
              1);
    EXPECT_EQ(Value().loadLevel, 4);
}

// A case picked on one axis: cases 13 (the axis's point list) and 4-8 (adjoining members, the
// host's tool) end the dialog at once and reach the caller; the case from the model (12) and a
// plain case (3) wait for OK or Cancel. Without a coefficient list of kind 5 every factor is 1.0.
TEST_F(VariantDialogs, BucklingCaseLandsInTheAxisPartOrHandsOver)
{
    struct Case {
        SHORT axis;
        int item;
        bool handsOver;
        bool ok;  // the button pressed when the dialog stays open
        SHORT stored;
        bool pointsKept;  // the axis's point list after the run
    };
    const Case cases[] = {
        {0, 3, false, true, 3, false},  {1, 3, false, false, 11, true}, {0, 13, true, true, 13, true},
        {1, 13, true, true, 13, true},  {0, 4, true, true, 4, false},   {1, 8, true, true, 8, false},
        {0, 12, false, true, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("axis " + std::to_string(c.axis) + " case " + std::to_string(c.item));
        record_ = variantmodule::CreateVariantRecord();
        VariantRecord& value = Value();
        value.coefY = value.coefZ = 2.5;
        for (modulecore::PointList& list : value.points) list = {{0.5, 1.0}, {-1.0, 1.0}};
        codeui::BucklingDlg dialog(*variantmodule::kVariantDialogProfiles.buckling, 7, nullptr, c.axis,
                                   record_.get(), &context_);
        bool ended = false;
        const int result = Play([&] { return dialog.Run(1); },
                                [&](DialogDriver& d) {
                                    ASSERT_NE(Menu(d, kBucklingMenu), nullptr);
                                    EXPECT_EQ(Menu(d, kBucklingMenu)->Items().Count(), 14);
                                    EXPECT_EQ(Menu(d, kBucklingMenu)->GetSelection(), 11);
                                    ended = PickThen(d, kBucklingMenu, c.item, c.ok);
                                });
        EXPECT_EQ(ended, c.handsOver);
        EXPECT_EQ(result, c.ok ? IDOK : IDCANCEL);
        const VariantRecord& after = Value();
        EXPECT_EQ(c.axis == 0 ? after.suppCondY : after.suppCondZ, c.stored);
        EXPECT_EQ(c.axis == 0 ? after.suppCondZ : after.suppCondY, 11);
        EXPECT_DOUBLE_EQ(c.axis == 0 ? after.coefY : after.coefZ, c.stored == 11 ? 2.5 : 1.0);
        EXPECT_EQ(after.points[static_cast<std::size_t>(c.axis)].empty(), !c.pointsKept);
        EXPECT_FALSE(after.points[static_cast<std::size_t>(1 - c.axis)].empty());
    }
}

// A flange length case: 5 (the flange's point list) ends the dialog at once; a plain case waits
// for OK and empties the flange's list; the factor of a plain case without a coefficient list of
// kind 6 is 1.0.
TEST_F(VariantDialogs, FlangeCaseLandsInTheFlangePartOrHandsOverToThePointsEditor)
{
    struct Case {
        int flange;
        int item;
        bool handsOver;
        SHORT stored;
        std::size_t list;  // index of the flange's point list
    };
    const Case cases[] = {{0, 2, false, 2, 2}, {1, 0, false, 0, 3}, {0, 5, true, 5, 2}, {1, 5, true, 5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("flange " + std::to_string(c.flange) + " case " + std::to_string(c.item));
        record_ = variantmodule::CreateVariantRecord();
        VariantRecord& value = Value();
        value.uppFlangeCoef = value.lowFlangeCoef = 3.0;
        for (modulecore::PointList& list : value.points) list = {{0.5, 1.0}, {-1.0, 1.0}};
        codeui::FlangeLengthDlg dialog(*variantmodule::kVariantDialogProfiles.flangeLength, 7, nullptr, c.flange,
                                       record_.get(), &context_);
        bool ended = false;
        EXPECT_EQ(Play([&] { return dialog.Run(1); },
                       [&](DialogDriver& d) {
                           ASSERT_NE(Menu(d, kFlangeMenu), nullptr);
                           EXPECT_EQ(Menu(d, kFlangeMenu)->Items().Count(), 6);
                           ended = PickThen(d, kFlangeMenu, c.item, true);
                       }),
                  IDOK);
        EXPECT_EQ(ended, c.handsOver);
        const VariantRecord& after = Value();
        EXPECT_EQ(c.flange == 0 ? after.uppFlange : after.lowFlange, c.stored);
        EXPECT_EQ(c.flange == 0 ? after.lowFlange : after.uppFlange, 1);  // the struct's default
        EXPECT_DOUBLE_EQ(c.flange == 0 ? after.uppFlangeCoef : after.lowFlangeCoef, 1.0);
        EXPECT_EQ(after.points[c.list].empty(), !c.handsOver);
        EXPECT_FALSE(after.points[c.list == 2 ? 3 : 2].empty());
    }
}

}  // namespace
