// The detailed-checks dialog on a results object over the reference host: the 4 m solid beam
// of detail_beam.json (b = 0.12 m, h = 0.3 m; |Vz| 30 kN at the start, 18 kN at the end) with
// fc,90,d = 2.0 MPa and fv,d = 1.5 MPa in its record, the host's unit system 1 (m, mm, kN), the
// module's host client on the test's language library with the dialog's English templates, and
// the test executable as the module whose pictures the pages show.
#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/timberfw/drw_common.h"
#include "common/timberfw/drw_ids.h"
#include "common/timberfw/drw_main.h"
#include "common/timberfw/ec5_results.h"
#include "common/timberfw/tests/memb_res_object_fixture.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"

namespace timberfwtest {

using platform::ui::driver::DialogDriver;
namespace drw = timberfw::drw;

inline constexpr int kCompressionTab = 0, kOpeningsTab = 1, kNotchTab = 2;
inline constexpr const char* kBadInputText = "The input of the detailed checks does not fit.";

// The English parts of the language library that hold the dialog, behind a string table.
inline std::string DetailDialogScript()
{
    std::ostringstream text;
    for (const char* name : {"45_detail_dialog.rc", "46_detail_pages.rc"}) {
        std::ifstream part(test_paths::FromBin(TIMBERFW_TEST_MEMBERS_DIR) + "../../../../host/lang/woodeu_001/" + name);
        text << part.rdbuf();
    }
    return std::string("RESOURCE-SCRIPT 1\nSTRINGTABLE\n  21419 \"") + kBadInputText + "\"\nEND\n" + text.str();
}

// The script without the dialog of number id.
inline std::string WithoutDialog(const std::string& script, int id)
{
    const std::string head = "DIALOG " + std::to_string(id) + " ";
    const std::size_t from = script.find(head);
    if (from == std::string::npos) return script;
    const std::size_t to = script.find("\nEND\n", from);
    return script.substr(0, from) + script.substr(to + 5);
}

class DetailDialogTest : public MembResObjectTest {
protected:
    void SetUp() override
    {
        MembResObjectTest::SetUp();
        Write(LibraryFile(), LibraryScript());
        BindHost();
        timberfw::TimberModule& module = timberfw::ThisModule();
        if (!module.Instance()) module.Attach(GetModuleHandle(nullptr));
        Bind(MemberFile());
        classes_.Applications().AddMember(model_);
        timberfw::EC5_CalcRecord record;
        record.Fc90d = 2.0e6;
        record.Fvd = 1.5e6;
        LoadRecord(res_.Get(), record);
        SetDefinition(HeldDefinition());
        ASSERT_EQ(res_->BindMember(objects_.member.Get()), S_OK);
        ASSERT_EQ(res_->BindSection(objects_.section.Get()), S_OK);
        ASSERT_EQ(res_->BindForces(objects_.forces.Get()), S_OK);
        platform::ui::ClearUiRecords();
    }
    void TearDown() override
    {
        platform::ui::ClearMessageQueue();
        MembResObjectTest::TearDown();
    }

    // The language library the module reads, and the member the dialog is opened on.
    virtual std::string LibraryFile() const { return "timberfw_001.dll"; }
    virtual std::string LibraryScript() const { return DetailDialogScript(); }
    virtual std::string MemberFile() const { return "detail_beam.json"; }

    timberfw::EC5_Results& Holder() { return ResObject().Holder(); }
    timberfw::EC5_DetailInput& Input() { return Holder().DetailInput(); }

    // An input of each check that fits the member, all switched on.
    void GiveValidInput()
    {
        Input().TransComp = {.Angle = 0.0, .A = 0.2, .L = 0.015, .L1 = 0.3, .F = 3600.0, .Enabled = true};
        Input().Openings = {.PositionMode = 0, .Positions = {0.25}, .Sizes = {0.03}, .MemberLength = 4.0, .Enabled = 1};
        Input().Notch = {.Case = 0, .X = 0.1, .SlopeLength = 0.0, .He = 0.2, .Enabled = true};
    }

    // Opens the dialog as the host does (slot 28, kind 2) and lets user play it; true when the
    // dialog was shown.
    bool RunDialog(const std::function<void(timberfw::DRW_Main&)>& user)
    {
        bool shown = false;
        const platform::ui::ScopedScriptedUser scripted([&](CDialog& dialog) {
            shown = true;
            user(dynamic_cast<timberfw::DRW_Main&>(dialog));
        });
        LONG window = 5;
        EXPECT_EQ(res_->ShowDialog(2, 0, &window), E_FAIL);
        EXPECT_EQ(window, 0);
        return shown;
    }

    // The page of a tab, selected as the user would.
    static DialogDriver Page(timberfw::DRW_Main& dialog, int tab)
    {
        EXPECT_TRUE(DialogDriver(dialog).SelectTab(drw::kTabs, tab));
        return DialogDriver(*dialog.Page(tab));
    }
    // Calculate is enabled exactly while a page's check is on, each of the three pages in turn.
    static void ExpectCalculateFollowsEachCheck(timberfw::DRW_Main& dialog)
    {
        const DialogDriver main(dialog);
        EXPECT_FALSE(main.Enabled(drw::kCalculate));
        for (const int tab : {kCompressionTab, kOpeningsTab, kNotchTab}) {
            EXPECT_TRUE(Page(dialog, tab).SetCheck(drw::kCheckOn, BST_CHECKED)) << tab;
            EXPECT_TRUE(main.Enabled(drw::kCalculate)) << tab;
            EXPECT_TRUE(Page(dialog, tab).SetCheck(drw::kCheckOn, BST_UNCHECKED)) << tab;
            EXPECT_FALSE(main.Enabled(drw::kCalculate)) << tab;
        }
    }
    static void Close(timberfw::DRW_Main& dialog) { EXPECT_TRUE(DialogDriver(dialog).Press(drw::kClose)); }
    static void Calculate(timberfw::DRW_Main& dialog) { EXPECT_TRUE(DialogDriver(dialog).Press(drw::kCalculate)); }
    static void Store(timberfw::DRW_Main& dialog) { EXPECT_TRUE(DialogDriver(dialog).Press(drw::kStore)); }
};

}  // namespace timberfwtest
