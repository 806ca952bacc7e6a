// The buckling dialog's hand-over to the reference host: the cases from adjoining members run the
// host's adjoining-members tool through the module's adjoin service, the case from internal
// points runs the host's points editor through the module's edit service. The dialog has ended
// before either runs, and what the tool or editor leaves reaches the caller's record.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "common/codefw/testing/host_buckling_tools.h"
#include "modules/steeljp/dialogs/bckdlg_buck_dlg.h"
#include "host/objects/buckling_data.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/buck_defl_ext_dialog_fixture.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"

namespace steeljp_test {
namespace {

constexpr int kToolsMenu = 1469;
constexpr int kToolsSway = 2008;

bool ClickToolsCase(DialogDriver& d, int item) { return d.ClickAt(kToolsMenu, 7 + (item % 5) * 36 + 15, 7 + (item / 5) * 36 + 15); }

// The host's tools are set on the client site; the module's adjoin service is this module's
// own class, registered in the process, and its edit service comes from the registered module.
class BuckDialogTools : public ParameterDialogTest {
protected:
    void SetUp() override
    {
        ParameterDialogTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        ASSERT_TRUE(tools_.Install(*site_.Get(), steeljp::CLSID_NormAdjoinService));
        owner_ = std::make_unique<CWnd>();
        ASSERT_TRUE(owner_->CreateEx(0, nullptr, "definition", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 200}, nullptr, 0));
    }

    void TearDown() override
    {
        owner_.reset();
        tools_.Remove();
        ParameterDialogTest::TearDown();
    }

    int Run(SHORT axis, const UserActions& actions)
    {
        codeui::BCKDLG_BuckDlg dialog(17, owner_.get(), axis, &record_, &context_);
        return RunModal(dialog, actions);
    }

    steeljp::MembDefRecord record_;
    codefwtest::HostBucklingTools tools_;
    std::unique_ptr<CWnd> owner_;
};

// Each case from adjoining members on each axis: the case and the computed-factor marker are
// the caller's before the tool starts, the tool works on that axis with the diagram of the case
// (5, 6: 3; 7, 8: 6; 9: 10) while the definition's window is hidden, and the item the user
// edits comes back into the caller's block of that axis through the service's Show.
TEST_F(BuckDialogTools, AdjoiningMembersCasesRunTheHostsTool)
{
    struct Case {
        SHORT axis;
        int item;
        LONG hostAxis;
        LONG diagram;
    };
    const Case cases[] = {{0, 5, 1, 3}, {0, 6, 1, 3}, {0, 7, 1, 6}, {1, 8, 2, 6}, {1, 9, 2, 10}, {1, 5, 2, 3}};
    for (const Case& c : cases) {
        record_ = steeljp::MembDefRecord{};
        record_.buckTypeY = record_.buckTypeZ = 0;
        codefw::BuckAxisBlock& block = c.axis == 0 ? record_.buckAxisY : record_.buckAxisZ;
        block.itemHasValues[0] = 1;
        block.itemValue1[0] = 4.5;  // length of the first adjoining member, given explicitly
        record_.points[c.axis] = {{0.5, 1.0}, {-1.0, 1.0}};
        const steeljp::MembDefRecord before = record_;
        int runs = 0;
        tools_.bucklingData->SetTool([&](IQDsnAdjoinService* service, host::BucklingData& data) {
            ++runs;
            EXPECT_EQ(c.axis == 0 ? record_.buckTypeY : record_.buckTypeZ, c.item);
            EXPECT_DOUBLE_EQ(c.axis == 0 ? record_.buckFactorY : record_.buckFactorZ, -1.0);
            EXPECT_TRUE(record_.points[c.axis].empty());
            EXPECT_FALSE(platform::ui::driver::Visible(owner_->m_hWnd)) << "hidden while the tool runs";
            LONG axis = 0;
            LONG diagram = 0;
            EXPECT_EQ(service->GetAxis(&axis), S_OK);
            EXPECT_EQ(service->GetDiagramKind(&diagram), S_OK);
            EXPECT_EQ(axis, c.hostAxis);
            EXPECT_EQ(diagram, c.diagram);
            EXPECT_DOUBLE_EQ(data.ItemAt(1).value1, 4.5);
            data.ItemAt(1).value1 = 6.0;
            data.ItemAt(2).value2 = 2.5e-4;
            return service->Show(1);
        });
        EXPECT_EQ(Run(c.axis, [&](DialogDriver& d) { ASSERT_TRUE(ClickToolsCase(d, c.item)); }), IDOK);
        EXPECT_EQ(runs, 1) << "axis " << c.axis << " case " << c.item;
        EXPECT_TRUE(platform::ui::driver::Visible(owner_->m_hWnd));
        const codefw::BuckAxisBlock& edited = c.axis == 0 ? record_.buckAxisY : record_.buckAxisZ;
        const codefw::BuckAxisBlock& other = c.axis == 0 ? record_.buckAxisZ : record_.buckAxisY;
        EXPECT_DOUBLE_EQ(edited.itemValue1[0], 6.0) << "axis " << c.axis << " case " << c.item;
        EXPECT_DOUBLE_EQ(edited.itemValue2[1], 2.5e-4);
        EXPECT_EQ(other, c.axis == 0 ? before.buckAxisZ : before.buckAxisY);
        EXPECT_EQ(c.axis == 0 ? record_.buckTypeY : record_.buckTypeZ, c.item);
    }
}

// The service's input says whether the frame may sway: the first radio button sets braced
// flag 0, which the tool's factor then reads as a sway frame. The tool sees it as the record
// already holds it.
TEST_F(BuckDialogTools, SwayChoiceReachesTheRecordBeforeTheTool)
{
    SHORT bracedSeen = -1;
    tools_.bucklingData->SetTool([&](IQDsnAdjoinService*, host::BucklingData&) {
        bracedSeen = record_.paramShort1;
        return S_OK;
    });
    EXPECT_EQ(Run(0, [](DialogDriver& d) {
                  ASSERT_TRUE(d.ClickRadio(kToolsSway));
                  ASSERT_TRUE(ClickToolsCase(d, 7));
              }),
              IDOK);
    EXPECT_EQ(bracedSeen, 0);
    EXPECT_EQ(record_.paramShort1, 0);
}

// The click of a double click already ends the dialog and runs the tool; the double click that
// follows reaches an ended dialog and runs nothing more.
TEST_F(BuckDialogTools, DoubleClickOnAnAdjoiningMembersCaseRunsTheToolOnce)
{
    int runs = 0;
    tools_.bucklingData->SetTool([&](IQDsnAdjoinService*, host::BucklingData&) {
        ++runs;
        return S_OK;
    });
    EXPECT_EQ(Run(1, [](DialogDriver& d) {
                  ASSERT_TRUE(d.DoubleClickAt(kToolsMenu, 7 + 3 * 36 + 15, 7 + 36 + 15));  // case 8
              }),
              IDOK);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(record_.buckTypeZ, 8);
}

// The user places a point at 2.0 m with factor 0.7 on the axis's list and keeps option 1: the
// editor runs once on that list for member 17 after the dialog has ended, and the caller gets
// the points and the points case.
TEST_F(BuckDialogTools, PointsCaseRunsTheHostsEditorOnTheAxissList)
{
    struct Case {
        SHORT axis;
        LONG list;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}}) {
        record_ = steeljp::MembDefRecord{};
        record_.buckTypeY = record_.buckTypeZ = 2;
        const steeljp::MembDefRecord before = record_;
        std::vector<LONG> lists;
        LONG owner = 0;
        tools_.editor->SetTool([&](LONG list, LONG, IQDsnIntPsEditService* service, host::PointsEditor& editor) {
            lists.push_back(list);
            EXPECT_EQ(record_, before) << "the caller's record waits for the editor";
            EXPECT_EQ(service->GetOwner(&owner), S_OK);
            host::PointsEditor::List& edited = editor.ListAt(list);
            edited.entries = {{2.0, 0.7}, {-1.0, 1.0}};
            edited.options = {1, 0, 0};
            return S_OK;
        });
        EXPECT_EQ(Run(c.axis, [](DialogDriver& d) { ASSERT_TRUE(ClickToolsCase(d, 14)); }), IDOK);
        EXPECT_EQ(lists, std::vector<LONG>{c.list});
        EXPECT_EQ(owner, 17);
        const modulecore::PointList expected{{2.0, 0.7}, {-1.0, 1.0}};
        EXPECT_EQ(record_.points[static_cast<std::size_t>(c.list - 1)], expected) << "axis " << c.axis;
        EXPECT_EQ(c.axis == 0 ? record_.buckTypeY : record_.buckTypeZ, 14);
        EXPECT_EQ(c.axis == 0 ? record_.buckTypeZ : record_.buckTypeY, 2);
    }
}

}  // namespace
}  // namespace steeljp_test
