// steelru's ultimate results dialog over a checked rolled I: its 47 texts from the value and
// verification lines, and its six pictures by kind and index, shown, hidden and disabled. The
// language library is the one installed beside the module; the reference host shows system 1
// (mm, kN, kNm, MPa).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/results_page_test.h"
#include "host/objects/member_model.h"
#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/calc/testing/rolled_i_members.h"
#include "modules/steelru/results/resdlg_ultimate_dlg.h"
#include "modules/steelru/results/snip_results.h"
#include "modules/steelru/tests/memb_def_dialog_fixture.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/test_driver.h"

namespace steelru_test {
namespace {

using Ids = std::vector<int>;

constexpr int kResultBuckY = 1005;
constexpr int kResultLatBuck = 1006;
constexpr int kResultBuckZ = 1007;
constexpr int kResultLoadLevel = 1008;
constexpr int kResultMomentY = 1009;
constexpr int kResultMomentZ = 1010;

class UltimateResultsDialog : public codefwtest::ResultsPageTest<ModuleTest, &steelru::CreateMemberResults> {
protected:
    steelru::RES_Results& Lines() { return static_cast<steelru::RES_Results&>(Container().Results()); }

    // The check of the point into the container, with the host's forces of the point.
    void Check(steelru::testing::CoreFakeAccessors& in, double axial, double momentY, int status)
    {
        steelru::SnipCheck check(in);
        ASSERT_EQ(check.CheckMember(), status);
        Lines().GetResultRecord() = check.Result();
        Lines().GetMembDef() = in.def;
        auto model = std::make_shared<host::MemberModel>();
        model->points.resize(1);
        model->points[0].forces.axial = axial;
        model->points[0].forces.momentY = momentY;
        model->material.name = "C245";
        BindHostData(model);
    }

    // The rolled I column, N = 300 kN, l_y 3 m, l_z 2.5 m, pinned about both axes (worked by hand
    // in the check tests: lambda_y 36.327, phi_y 0.906859, phi_z 0.459231; it passes).
    void CheckColumn()
    {
        steelru::testing::CoreFakeAccessors in;
        steelru::testing::SetRolledColumn(in, 2.5);
        Check(in, 3e5, 0.0, 1);
    }
};

// Every text is the line of its key; the column's own numbers show in their lines.
TEST_F(UltimateResultsDialog, TextsAreTheLinesOfTheirKeys)
{
    CheckColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    int filled = 0;
    for (const codefw::LineControl& control : steelru::UltimateDialogLines()) {
        std::string line;
        control.line(Lines(), line);
        EXPECT_EQ(d.Text(control.id), line) << control.id;
        if (!line.empty()) ++filled;
    }
    EXPECT_GT(filled, 0);
    // i_y = sqrt(1.943e-5/2.849e-3) = 0.082583, lambda_y = 3/0.082583 = 36.3271; phi_y, phi_z as
    // worked in the check tests.
    EXPECT_EQ(d.Text(2318), "N = 300 kN");
    EXPECT_EQ(d.Text(2325), "Lam,y = 36.3271");
    EXPECT_EQ(d.Text(2326), "Fiy = 0.906859");
    EXPECT_EQ(d.Text(2349), "Fiz = 0.459231");
}

// Compression alone: buckling types 0 about both axes, no moment diagrams, lateral buckling
// off (kind 1, picture 0) and no load level.
TEST_F(UltimateResultsDialog, ColumnPictures)
{
    CheckColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kResultBuckY), (Ids{19009, 19010}));
    EXPECT_EQ(PictureIds(window, kResultBuckZ), (Ids{19009, 19010}));
    EXPECT_EQ(PictureIds(window, kResultLatBuck), (Ids{11032, 11031}));
    for (int id : {kResultBuckY, kResultBuckZ, kResultLatBuck}) EXPECT_FALSE(d.Enabled(id)) << id;
    for (int id : {kResultMomentY, kResultMomentZ, kResultLoadLevel}) EXPECT_FALSE(d.Visible(id)) << id;
}

// A beam without a buckling check shows the no-buckling picture 13 on both axes.
TEST_F(UltimateResultsDialog, NoFlexuralBucklingShowsPicture13)
{
    steelru::testing::CoreFakeAccessors in;
    steelru::testing::SetRolledBeamWithShear(in);
    Check(in, 0.0, 40000.0, 1);
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(PictureIds(window, kResultBuckY), (Ids{11032, 11031}));
    EXPECT_EQ(PictureIds(window, kResultBuckZ), (Ids{11032, 11031}));
    EXPECT_FALSE(DialogDriver(window).Visible(kResultMomentY));
    EXPECT_FALSE(DialogDriver(window).Visible(kResultMomentZ));
}

// Compression with bending about both axes checked, lateral buckling on: the moment diagrams
// (kind 3, picture 0 included) and the load level show; a buckling type of 1000 shows kind 8.
TEST_F(UltimateResultsDialog, MomentDiagramsLateralBucklingAndLoadLevel)
{
    CheckColumn();
    steelru::CODE_Result& r = Lines().GetResultRecord();
    r.StressState = 7;
    r.Flags = 0;
    steelru::MembDefRecord& def = Lines().GetMembDef();
    def.BuckTypeY = 1000;
    def.BuckTypeZ = 2;
    def.CoeffNoY = 0;
    def.CoeffNoZ = 4;
    def.LaterBuck = 1;
    def.LoadLevel = 1;
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kResultBuckY), (Ids{11178, 11179}));
    EXPECT_EQ(PictureIds(window, kResultBuckZ), (Ids{19013, 19014}));
    EXPECT_EQ(PictureIds(window, kResultMomentY), (Ids{19043, 19044}));
    EXPECT_EQ(PictureIds(window, kResultMomentZ), (Ids{19051, 19052}));
    EXPECT_EQ(PictureIds(window, kResultLatBuck), (Ids{19053, 19054}));
    EXPECT_EQ(PictureIds(window, kResultLoadLevel), (Ids{11130, 11129}));
    for (int id : {kResultMomentY, kResultMomentZ, kResultLoadLevel}) {
        EXPECT_TRUE(d.Visible(id)) << id;
        EXPECT_FALSE(d.Enabled(id)) << id;
    }
}

// The results stay with the dialog after the container is gone.
TEST_F(UltimateResultsDialog, KeepsItsOwnCopyOfTheResults)
{
    CheckColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    const std::string n = DialogDriver(window).Text(2318);
    container_.reset();
    auto* dialog = dynamic_cast<steelru::RESDLG_UltimateDlg*>(CWnd::FromHandlePermanent(window));
    ASSERT_NE(dialog, nullptr);
    dialog->UpdateData(FALSE);
    EXPECT_EQ(DialogDriver(window).Text(2318), n);
}

// A language library without template 12063: no dialog and no window.
TEST_F(UltimateResultsDialog, NoTemplateNoDialog)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("steelru_results_dialog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "stlr_001.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  21026 \"Member\"\nEND\n";
    site_->SetLanguageDirectory(dir.string() + "/");
    CheckColumn();
    const std::size_t windows = platform::ui::WindowCount();
    EXPECT_FALSE(Open());
    EXPECT_EQ(platform::ui::WindowCount(), windows);
    context_.FreeLibrary();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace steelru_test
