// steeluk's results pages over a results container: the ultimate page's 48 texts from the value
// and verification lines and its three pictures by kind and index; the serviceability page shows
// its template alone; a page keeps its own copy and the user's close ends it. The language library
// is the one installed beside the module; the reference host shows system 1 (mm, kN, kNm, MPa).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/results_page_test.h"
#include "host/objects/member_model.h"
#include "modules/steeluk/results/res_results.h"
#include "modules/steeluk/results/resdlg_ultimate_dlg.h"
#include "modules/steeluk/results/uk_results.h"
#include "modules/steeluk/tests/module_fixture.h"

namespace steeluk_test {
namespace {

using codefwtest::DialogDriver;
using Ids = std::vector<int>;

constexpr int kServiceText = 1001;
constexpr int kBuckY = 1005;
constexpr int kLatBuck = 1006;
constexpr int kBuckZ = 1007;

// Bitmap pairs (normal, selected) of the module's picture lists: kind 0 (support conditions),
// kind 1 (lateral-buckling types) and kind 8 (the user picture).
const Ids kSupport0 = {10009, 10010};
const Ids kSupport2 = {10013, 10014};
const Ids kNoBuckling = {10001, 10002};  // kind 0, type 9
const Ids kUserSupport = {10008, 10007};
const Ids kLatBuckBeam = {10076, 10075};
const Ids kLatBuckNotChecked = {10001, 10002};  // kind 1, type 2: bitmaps 4 and 5

// The controls of the buckling lines (items 38 to 56) about y and z.
constexpr int kBucklingTexts[] = {1036, 1043, 1038, 1039, 2026, 1365, 1917, 1369,
                                  1037, 1045, 1040, 1041, 2027, 1367, 1923, 1371};

class UkResultsPages : public codefwtest::ResultsPageTest<ModuleTest, &steeluk::CreateMemberResults> {
protected:
    steeluk::RES_Results& Lines() { return static_cast<steeluk::RES_Results&>(Container().Results()); }

    // A point under N (positive in compression) and My, checked in class 1 with buckling about
    // y and z; support conditions 2 (y) and 0 (z), a beam for lateral-torsional buckling.
    void Point(double axial, double momentY)
    {
        auto model = std::make_shared<host::MemberModel>();
        model->points.resize(1);
        model->points[0].forces.axial = axial;
        model->points[0].forces.momentY = momentY;
        model->material.name = "S275";
        BindHostData(model);
        steeluk::CODE_Result& r = Lines().GetResultRecord();
        r.Status = 1;
        r.SectionClass = 1;
        r.BucklingY = 1;
        r.BucklingZ = 1;
        r.PcyResistance = 1900e3;
        steeluk::MembDefRecord& def = Lines().GetMembDef();
        def.params.SuppCondY = 2;
        def.params.SuppCondZ = 0;
        def.params.LaterBuck = 0;
    }

    std::string LineOf(const codefw::LineControl& control)
    {
        std::string line;
        control.line(Lines(), line);
        return line;
    }
};

// Every text is the line of its control, and the template has each control: N = 250 kN in
// system 1 (kN), Pcy = 1900 kN as the record holds it.
TEST_F(UkResultsPages, UltimateTextsAreTheLinesOfTheirKeys)
{
    Point(2.5e5, 8.0e4);
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(d.Caption(), "Ultimate limit states");
    ASSERT_EQ(steeluk::UltimateDialogLines().size(), 48u);
    int filled = 0;
    for (const codefw::LineControl& control : steeluk::UltimateDialogLines()) {
        ASSERT_TRUE(d.Has(control.id)) << control.id;
        const std::string line = LineOf(control);
        EXPECT_EQ(d.Text(control.id), line) << control.id;
        if (!line.empty()) ++filled;
    }
    EXPECT_GT(filled, 3);
    EXPECT_EQ(d.Text(1314), "Fc = 250 kN");
    EXPECT_EQ(d.Text(1316), "My = 80 kNm");
    EXPECT_EQ(d.Text(1369), "Pcy = 1900 kN");
}

// Compression about both axes checked: support conditions 2 (y) and 0 (z) of kind 0, the beam
// (LaterBuck 0) of kind 1; each picture that loads is disabled.
TEST_F(UkResultsPages, UltimatePicturesOfACompressedBeam)
{
    Point(2.5e5, 8.0e4);
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kBuckY), kSupport2);
    EXPECT_EQ(PictureIds(window, kBuckZ), kSupport0);
    EXPECT_EQ(PictureIds(window, kLatBuck), kLatBuckBeam);
    for (int id : {kBuckY, kBuckZ, kLatBuck}) {
        EXPECT_TRUE(d.Visible(id)) << id;
        EXPECT_FALSE(d.Enabled(id)) << id;
    }
}

// A member in tension shows buckling type 9 about both axes, and its buckling lines are empty
// wherever their items are absent; LaterBuck 2 shows bitmaps 4 and 5 of kind 1.
TEST_F(UkResultsPages, UltimateTensionMemberShowsNoBuckling)
{
    Point(-2.5e5, 0.0);
    Lines().GetMembDef().params.LaterBuck = 2;
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kBuckY), kNoBuckling);
    EXPECT_EQ(PictureIds(window, kBuckZ), kNoBuckling);
    EXPECT_EQ(PictureIds(window, kLatBuck), kLatBuckNotChecked);
    for (int id : kBucklingTexts) {
        for (const codefw::LineControl& control : steeluk::UltimateDialogLines())
            if (control.id == id) {
                EXPECT_EQ(d.Text(id), LineOf(control)) << id;
            }
    }
    EXPECT_EQ(d.Text(1036), "");
    EXPECT_EQ(d.Text(1369), "");
}

// A support condition of 1000 or more shows the user picture (kind 8, item 0); a choice outside
// its list leaves the control unattached and enabled, and the texts are still filled.
TEST_F(UkResultsPages, UltimateUserSupportAndAChoiceOutsideItsList)
{
    Point(2.5e5, 8.0e4);
    Lines().GetMembDef().params.SuppCondY = 1000;
    Lines().GetMembDef().params.SuppCondZ = 40;
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kBuckY), kUserSupport);
    EXPECT_TRUE(PictureIds(window, kBuckZ).empty());
    EXPECT_EQ(codefwtest::PictureControl(d.Item(kBuckZ)), nullptr);
    EXPECT_TRUE(d.Enabled(kBuckZ));
    EXPECT_EQ(d.Text(1314), "Fc = 250 kN");
}

// The page keeps its own copy: a later check of the member does not change an open page.
TEST_F(UkResultsPages, UltimateKeepsItsOwnCopyOfTheResults)
{
    Point(2.5e5, 8.0e4);
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(Container().LastResultsDialog(), window);
    Lines().GetResultRecord().PcyResistance = 1200e3;
    Lines().GetMembDef().params.SuppCondY = 0;
    auto* dialog = dynamic_cast<steeluk::RESDLG_UltimateDlg*>(CWnd::FromHandlePermanent(window));
    ASSERT_NE(dialog, nullptr);
    dialog->UpdateData(FALSE);
    EXPECT_EQ(DialogDriver(window).Text(1369), "Pcy = 1900 kN");
    container_.reset();
    dialog->UpdateData(FALSE);
    EXPECT_EQ(DialogDriver(window).Text(1369), "Pcy = 1900 kN");
    EXPECT_EQ(PictureIds(window, kBuckY), kSupport2);
}

// The serviceability page loads the library itself (language 0: the host's) and shows its
// template; a page the user closed is gone, and the next request opens a new one.
TEST_F(UkResultsPages, ServicePageShowsItsTemplateAndReopensAfterItClosed)
{
    const HWND first = OpenService();
    ASSERT_TRUE(first);
    EXPECT_TRUE(context_.IsLoaded());
    const DialogDriver d(first);
    EXPECT_EQ(d.Caption(), "Serviceability limit states");
    EXPECT_EQ(d.Text(kServiceText), "Deflections and displacements are checked against the member's limits L / n.");
    EXPECT_EQ(Container().LastServiceDialog(), first);

    DestroyWindow(first);
    platform::ui::PumpMessages();
    EXPECT_FALSE(IsWindow(first));
    const HWND second = OpenService();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(Container().LastServiceDialog(), second);
}

// A language library without the page templates: no page and no window.
TEST_F(UkResultsPages, NoTemplateNoPage)
{
    ExpectNoPageWithoutTemplates("stuk_001.dll");
}

}  // namespace
}  // namespace steeluk_test
