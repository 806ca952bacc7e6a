// steelno's results pages over a results container: the ultimate page's 44 texts from the value
// and verification lines and its five pictures by kind and index, shown, hidden and disabled; the
// serviceability page shows its template alone; a page the user closed is gone for good and the
// container opens the next one. The language library is the one installed beside the module; the
// reference host shows system 1 (mm, kN, kNm, MPa).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/results_page_test.h"
#include "host/objects/member_model.h"
#include "modules/steelno/results/ns_results.h"
#include "modules/steelno/results/res_results.h"
#include "modules/steelno/results/resdlg_ultimate_dlg.h"
#include "modules/steelno/tests/module_fixture.h"

namespace steelno_test {
namespace {

using codefwtest::DialogDriver;
using Ids = std::vector<int>;

constexpr int kServiceText = 1001;
constexpr int kBuckY = 1005;
constexpr int kLatBuck = 1006;
constexpr int kBuckZ = 1007;
constexpr int kNoPicture = 1008;
constexpr int kLoadY = 1009;
constexpr int kLoadZ = 1010;

// Bitmap pairs (normal, selected) by kind and index of the module's picture lists.
const Ids kBuckling0 = {10009, 10010};
const Ids kBuckling2 = {10013, 10014};
const Ids kNoBuckling = {10001, 10002};  // kind 0, index 11
const Ids kUserBuckling = {10008, 10007};  // kind 7, index 0
const Ids kLatBuckOff = {10001, 10002};
const Ids kLatBuckOn = {10076, 10075};
const Ids kLoadType0 = {10034, 10033};
const Ids kLoadType2 = {10036, 10035};

class ResultsPages : public codefwtest::ResultsPageTest<ModuleTest, &steelno::CreateMemberResults> {
protected:
    steelno::RES_Results& Lines() { return static_cast<steelno::RES_Results&>(Container().Results()); }

    // A point under N (positive in compression) and My with the record of a member in class 1
    // buckling about y and z (types 2 and 0), load type 2 about y, lateral buckling not asked.
    void Point(double axial, double momentY)
    {
        auto model = std::make_shared<host::MemberModel>();
        model->points.resize(1);
        model->points[0].forces.axial = axial;
        model->points[0].forces.momentY = momentY;
        model->material.name = "S355";
        BindHostData(model);
        steelno::CODE_Result& r = Lines().GetResultRecord();
        r.Status = 1;
        r.SectionClass = 1;
        r.ForceCase = momentY != 0.0 ? 5 : 4;
        r.BuckActiveY = 1;
        r.BuckActiveZ = 1;
        steelno::MembDefRecord& def = Lines().GetMembDef();
        def.params.SuppCondY = 2;
        def.params.SuppCondZ = 0;
        def.params.LoadY = 2;
        def.params.LoadZ = 0;
        def.params.LaterBuck = 0;
    }
};

// Every text is the line of its key, and the template has a control for each; the force of the
// point shows in its line: N = 300 kN in system 1 (kN).
TEST_F(ResultsPages, UltimateTextsAreTheLinesOfTheirKeys)
{
    Point(3.0e5, 0.0);
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(d.Caption(), "Ultimate limit states");
    int filled = 0;
    for (const codefw::LineControl& control : steelno::UltimateDialogLines()) {
        ASSERT_TRUE(d.Has(control.id)) << control.id;
        std::string line;
        control.line(Lines(), line);
        EXPECT_EQ(d.Text(control.id), line) << control.id;
        if (!line.empty()) ++filled;
    }
    EXPECT_GT(filled, 1);
    EXPECT_EQ(d.Text(1314), "Nf = 300 kN");
}

// Compression about both axes checked: buckling types 2 (y) and 0 (z), load types 2 (y) and 0
// (z) of kind 3, lateral buckling off (kind 1, picture 0); every picture that loads is disabled,
// and control 1008 never shows one.
TEST_F(ResultsPages, UltimatePicturesOfACompressedMember)
{
    Point(3.0e5, 0.0);
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kBuckY), kBuckling2);
    EXPECT_EQ(PictureIds(window, kBuckZ), kBuckling0);
    EXPECT_EQ(PictureIds(window, kLoadY), kLoadType2);
    EXPECT_EQ(PictureIds(window, kLoadZ), kLoadType0);
    EXPECT_EQ(PictureIds(window, kLatBuck), kLatBuckOff);
    for (int id : {kBuckY, kBuckZ, kLoadY, kLoadZ, kLatBuck}) {
        EXPECT_TRUE(d.Visible(id)) << id;
        EXPECT_FALSE(d.Enabled(id)) << id;
    }
    EXPECT_TRUE(PictureIds(window, kNoPicture).empty());
    EXPECT_EQ(codefwtest::PictureControl(d.Item(kNoPicture)), nullptr);
}

// N = 0: no flexural buckling about either axis shows picture 11 on both, and the load types
// play no part: 1009 and 1010 are hidden.
TEST_F(ResultsPages, UltimateWithoutAxialForceShowsNoBuckling)
{
    Point(0.0, 4.0e4);
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kBuckY), kNoBuckling);
    EXPECT_EQ(PictureIds(window, kBuckZ), kNoBuckling);
    EXPECT_FALSE(d.Visible(kLoadY));
    EXPECT_FALSE(d.Visible(kLoadZ));
}

// A buckling type of 1000 or more shows the single picture of kind 7; lateral buckling asked
// and checked shows picture 1 of kind 1, and not checked (flag 4) picture 0.
TEST_F(ResultsPages, UltimateUserBucklingTypeAndLateralBuckling)
{
    Point(3.0e5, 4.0e4);
    Lines().GetMembDef().params.SuppCondY = 1000;
    Lines().GetMembDef().params.LaterBuck = 1;
    HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(PictureIds(window, kBuckY), kUserBuckling);
    EXPECT_EQ(PictureIds(window, kBuckZ), kBuckling0);
    EXPECT_EQ(PictureIds(window, kLatBuck), kLatBuckOn);

    Lines().GetResultRecord().CheckFlags |= 4;
    window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(PictureIds(window, kLatBuck), kLatBuckOff);
}

// A choice outside its picture list leaves the control as the template made it; the page opens.
TEST_F(ResultsPages, UltimateChoiceOutsideItsListShowsNoPicture)
{
    Point(3.0e5, 0.0);
    Lines().GetMembDef().params.SuppCondZ = 500;
    Lines().GetMembDef().params.LoadY = 40;
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    for (int id : {kBuckZ, kLoadY}) {
        EXPECT_TRUE(PictureIds(window, id).empty()) << id;
        EXPECT_TRUE(d.Visible(id)) << id;
        EXPECT_TRUE(d.Enabled(id)) << id;
    }
    EXPECT_EQ(PictureIds(window, kBuckY), kBuckling2);
}

// The page keeps its own copy: the container's later results and its end do not reach it.
TEST_F(ResultsPages, UltimateKeepsItsOwnCopyOfTheResults)
{
    Point(3.0e5, 0.0);
    const HWND window = Open();
    ASSERT_TRUE(window);
    const std::string n = DialogDriver(window).Text(1314);
    EXPECT_EQ(Container().LastResultsDialog(), window);
    container_.reset();
    auto* dialog = dynamic_cast<steelno::RESDLG_UltimateDlg*>(CWnd::FromHandlePermanent(window));
    ASSERT_NE(dialog, nullptr);
    dialog->UpdateData(FALSE);
    EXPECT_EQ(DialogDriver(window).Text(1314), n);
}

// The page loads the language library itself (language 0: the host's) and keeps the template's
// text; a page the user closed is never reached again, and the next request opens a new one.
TEST_F(ResultsPages, ServicePageShowsItsTemplateAndReopensAfterItClosed)
{
    const HWND first = OpenService();
    ASSERT_TRUE(first);
    EXPECT_TRUE(context_.IsLoaded());
    const DialogDriver d(first);
    EXPECT_EQ(d.Caption(), "Serviceability limit states");
    EXPECT_EQ(d.Text(kServiceText), "Deflections are checked with the member's deflection limits.");
    EXPECT_EQ(Container().LastServiceDialog(), first);

    DestroyWindow(first);  // the user closes it: the page frees itself
    platform::ui::PumpMessages();
    EXPECT_FALSE(IsWindow(first));
    const HWND second = OpenService();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(Container().LastServiceDialog(), second);
    EXPECT_EQ(DialogDriver(second).Text(kServiceText), "Deflections are checked with the member's deflection limits.");
}

// A language library without the page templates: no page and no window.
TEST_F(ResultsPages, NoTemplateNoPage)
{
    ExpectNoPageWithoutTemplates("stno_001.dll");
}

}  // namespace
}  // namespace steelno_test
