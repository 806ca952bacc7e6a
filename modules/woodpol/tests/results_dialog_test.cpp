// woodpol's results dialogs as the results object opens them (slot 28, kinds 0 and 1) over a
// results container: the ultimate page's 44 texts from the value lines, its labelled factors and
// its four pictures by kind and position; the serviceability page's deflection lines and the
// marks of the active checks; each page keeps its own copy and is gone once the user closed it.
// The language library is the one installed beside the module; the reference host shows
// system 1 (mm, kN, kNm, MPa).
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/results_page_test.h"
#include "common/modulecore/testing/module_file_test.h"
#include "host/objects/member_model.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "modules/woodpol/definition/woodpol_record.h"
#include "modules/woodpol/dialogs/tests/pn_service_fixture.h"
#include "modules/woodpol/results/pn_results.h"
#include "modules/woodpol/results/resdlg_service_dlg.h"
#include "modules/woodpol/results/resdlg_ultimate_dlg.h"

namespace woodpol_test {
namespace {

using Ids = std::vector<int>;
using PnModuleTest = moduletest::ModuleFileTest<PnServiceFile>;

constexpr int kRdBuckY = 1005;
constexpr int kRdLatType = 1006;
constexpr int kRdBuckZ = 1007;
constexpr int kRdLoadLevel = 1008;

// Bitmap pairs (normal, selected) of woodpol's picture lists.
const Ids kRdSupport2 = {11010, 11009};     // kind 0, position 2
const Ids kRdSupport0 = {11002, 11001};     // kind 0, position 0
const Ids kRdNoBuckling = {11032, 11031};   // kind 0, position 7: pair 14 and 15
const Ids kRdUserPicture = {11193, 11194};  // kind 6, position 0
const Ids kRdLatType3 = {11138, 11137};     // kind 1, position 3
const Ids kRdLatType2 = {11136, 11135};     // kind 1, position 2
const Ids kRdLatOff = {11032, 11031};       // kind 1, position 0 (and 5)
const Ids kRdLoadLevel2 = {11132, 11131};   // kind 3, position 2

// The label controls and where a checked axis or lateral buckling shows them.
constexpr int kRdLabelsY[] = {2323, 2326, 2336};
constexpr int kRdLabelsZ[] = {2329, 2332, 2337};
constexpr int kRdLabelsLateral[] = {2319, 2320};

class PnResultsPages : public codefwtest::ResultsPageTest<PnModuleTest, &woodpol::CreateMemberResults> {
protected:
    codefw::RTF_Results& Lines() { return Container().Results(); }
    woodpol::CODE_Result& Record() { return woodpol::PnRecordOf(Lines()); }
    woodpol::MembDefRecord& Def() { return codefw::RecordAs<woodpol::MembDefRecord>(*Lines().Definition()); }

    // A 6 m glulam column checked under N = 25 kN (compression) and My = 3 kNm, buckling about
    // y (support condition 2) and z (0), lateral buckling of the upper edge (type 2, load level
    // 2), the factors of the labels set apart from their starts.
    void CheckedColumn()
    {
        auto model = std::make_shared<host::MemberModel>();
        model->points.resize(1);
        model->points[0].forces.axial = 25e3;
        model->points[0].forces.momentY = 3e3;
        BindHostData(model);
        const std::unique_ptr<codefw::DefinitionRecord> definition = woodpol::CreateDefinitionRecord();
        woodpol::MembDefRecord& def = codefw::RecordAs<woodpol::MembDefRecord>(*definition);
        def.SuppCondY = 2;
        def.SuppCondZ = 0;
        def.LaterBuck = 1;
        def.UppFlange = 2;
        def.LowFlange = 1;
        def.LoadLevel = 2;
        container_->SetDefinition(*definition, 6.0);
        woodpol::CODE_Result& r = Record();
        r.MessagesRecorded = 1;
        r.Status = woodpol::kStatusPassed;
        r.SigmaC = 2e6;
        r.SigmaMy1 = 5e6;  // compression at the upper edge
        r.BucklingY = 1;
        r.BucklingZ = 1;
        r.Km = 0.7;
        r.LambdaRelY = 0.8;
        r.KY = 0.9;
        r.KcY = 0.75;
        r.LambdaRelZ = 1.2;
        r.KZ = 1.3;
        r.KcZ = 0.5;
        r.LambdaRelM = 0.6;
        r.Kcrit = 0.95;
    }

    // The container's definition replaced by def, on the 6 m member.
    void Redefine(const woodpol::MembDefRecord& def)
    {
        const std::unique_ptr<codefw::DefinitionRecord> definition = woodpol::CreateDefinitionRecord();
        codefw::RecordAs<woodpol::MembDefRecord>(*definition) = def;
        container_->SetDefinition(*definition, 6.0);
    }

    std::string LineOf(const codefw::LineControl& control)
    {
        std::string line;
        control.line(Lines(), line);
        return line;
    }

    static SIZE ItemSize(const DialogDriver& d, int id)
    {
        const moduleui::MIcm* picture = codefwtest::PictureControl(d.Item(id));
        return picture ? picture->TotalSize() : SIZE{};
    }
};

// Every text is its control's line, and the template has each control; the labels show the
// record's factors as plain numbers and the key lines the items' lines (My = 3 kNm).
TEST_F(PnResultsPages, UltimateTextsAreTheLinesOfTheirKeysAndLabels)
{
    CheckedColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(d.Caption(), "Ultimate limit states");
    ASSERT_EQ(woodpol::UltimateDialogLines().size(), 44u);
    int filled = 0;
    for (const codefw::LineControl& control : woodpol::UltimateDialogLines()) {
        ASSERT_TRUE(d.Has(control.id)) << control.id;
        const std::string line = LineOf(control);
        EXPECT_EQ(d.Text(control.id), line) << control.id;
        if (!line.empty()) ++filled;
    }
    EXPECT_GT(filled, 10);
    EXPECT_EQ(d.Text(2344), "My = 3 kNm");
    EXPECT_EQ(d.Text(2312), "k m = 0.7");
    EXPECT_EQ(d.Text(2323), "lambda rel,y = 0.8");
    EXPECT_EQ(d.Text(2326), "k y = 0.9");
    EXPECT_EQ(d.Text(2336), "k c,y = 0.75");
    EXPECT_EQ(d.Text(2329), "lambda rel,z = 1.2");
    EXPECT_EQ(d.Text(2332), "k z = 1.3");
    EXPECT_EQ(d.Text(2337), "k c,z = 0.5");
    EXPECT_EQ(d.Text(2319), "lambda rel,m = 0.6");
    EXPECT_EQ(d.Text(2320), "k crit = 0.95");
    EXPECT_FALSE(d.Text(2334).empty());  // verification line 1
}

// Support conditions 2 (y) and 0 (z) of kind 0, the upper edge's type 2 at position 3 of kind 1,
// load level 2 of kind 3; each picture shows its choice disabled, one pixel larger than its
// 30 x 30 bitmap but that of 1007, which takes the bitmap's size.
TEST_F(PnResultsPages, UltimatePicturesOfACheckedColumn)
{
    CheckedColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kRdBuckY), kRdSupport2);
    EXPECT_EQ(PictureIds(window, kRdBuckZ), kRdSupport0);
    EXPECT_EQ(PictureIds(window, kRdLatType), kRdLatType3);
    EXPECT_EQ(PictureIds(window, kRdLoadLevel), kRdLoadLevel2);
    for (int id : {kRdBuckY, kRdBuckZ, kRdLatType, kRdLoadLevel}) {
        EXPECT_TRUE(d.Visible(id)) << id;
        EXPECT_FALSE(d.Enabled(id)) << id;
    }
    EXPECT_EQ(ItemSize(d, kRdBuckY).cx, 31);
    EXPECT_EQ(ItemSize(d, kRdBuckY).cy, 31);
    EXPECT_EQ(ItemSize(d, kRdBuckZ).cx, 30);
    EXPECT_EQ(ItemSize(d, kRdBuckZ).cy, 30);
}

// Bending tension at the upper edge takes the lower edge's type (1, position 2).
TEST_F(PnResultsPages, UltimateLateralTypeOfTheLowerEdge)
{
    CheckedColumn();
    Record().SigmaMy1 = -5e6;
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(PictureIds(window, kRdLatType), kRdLatType2);
    // Type 4 (no lateral buckling of that edge) is position 5, the bitmaps of position 0.
    Def().LowFlange = 4;
    const HWND second = Open();
    ASSERT_TRUE(second);
    EXPECT_EQ(PictureIds(second, kRdLatType), kRdLatOff);
}

// Without buckling about y (type 7) the kind-0 picture of position 7 and no y labels; a support
// condition of 1000 the user's picture; lateral buckling off: no lateral labels, position 0 of
// kind 1, and the load level hidden.
TEST_F(PnResultsPages, UltimateWithoutBucklingAndWithoutLateralBuckling)
{
    CheckedColumn();
    Record().BucklingY = 0;
    Def().SuppCondZ = 1000;
    Def().LaterBuck = 0;
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(PictureIds(window, kRdBuckY), kRdNoBuckling);
    EXPECT_EQ(PictureIds(window, kRdBuckZ), kRdUserPicture);
    EXPECT_EQ(PictureIds(window, kRdLatType), kRdLatOff);
    EXPECT_FALSE(d.Visible(kRdLoadLevel));
    for (int id : kRdLabelsY) EXPECT_EQ(d.Text(id), "") << id;
    for (int id : kRdLabelsLateral) EXPECT_EQ(d.Text(id), "") << id;
    for (int id : kRdLabelsZ) EXPECT_FALSE(d.Text(id).empty()) << id;
}

// A record no check wrote shows none of its fields: the labels, km among them, stay empty, and
// no buckling or lateral buckling is pictured as checked.
TEST_F(PnResultsPages, UltimateOfARecordNoCheckWrote)
{
    CheckedColumn();
    Record().MessagesRecorded = 0;
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    for (int id : {2312, 2319, 2320, 2323, 2326, 2336, 2329, 2332, 2337}) EXPECT_EQ(d.Text(id), "") << id;
    EXPECT_EQ(PictureIds(window, kRdBuckY), kRdNoBuckling);
    EXPECT_EQ(PictureIds(window, kRdLatType), kRdLatOff);
    EXPECT_FALSE(d.Visible(kRdLoadLevel));
}

// The page keeps its own copy: a later change of the results does not reach an open page, nor
// does the end of the container.
TEST_F(PnResultsPages, UltimateKeepsItsOwnCopyOfTheResults)
{
    CheckedColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(Container().LastResultsDialog(), window);
    Record().Km = 0.4;
    auto* dialog = dynamic_cast<woodpol::RESDLG_UltimateDlg*>(CWnd::FromHandlePermanent(window));
    ASSERT_NE(dialog, nullptr);
    dialog->UpdateData(FALSE);
    EXPECT_EQ(DialogDriver(window).Text(2312), "k m = 0.7");
    container_.reset();
    dialog->UpdateData(FALSE);
    EXPECT_EQ(DialogDriver(window).Text(2312), "k m = 0.7");
}

// The final deflection about y checked (limit L/300 of 6 m: 20 mm allowed, 10 mm found): its
// lines and its mark; the other marks hidden, their lines empty or "Not analysed"; the two
// pictures of the page.
TEST_F(PnResultsPages, ServiceLinesAndTheMarksOfTheActiveChecks)
{
    CheckedColumn();
    woodpol::MembDefRecord def = Def();
    def.DeflYOn = 1;
    def.DeflYLimit = 300.0;
    Redefine(def);
    Record().Text.DeflFinY = 0.01;
    Record().Text.TextFinY = "LC 1";
    const HWND window = OpenService();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    EXPECT_EQ(d.Caption(), "Serviceability limit states");
    EXPECT_EQ(d.Text(2058), "LC 1");                                            // code 7
    EXPECT_EQ(d.Text(2050), "u fin,y = 10 mm  <  u fin,max,y = L/300 = 20 mm");  // code 15
    EXPECT_EQ(d.Text(2054), "Deflection check satisfied");                      // code 17
    EXPECT_EQ(d.Text(2063), "");                                                // code 14
    EXPECT_EQ(d.Text(2062), "Not analysed");                                    // code 25
    EXPECT_EQ(d.Text(2051), "");                                                // code 19
    EXPECT_TRUE(d.Visible(2065));
    for (int id : {2066, 2075, 2073, 2308, 2067, 2068}) EXPECT_FALSE(d.Visible(id)) << id;
    // One bitmap each, without a selected one.
    EXPECT_EQ(PictureIds(window, 2047), (Ids{1003, 0}));
    EXPECT_EQ(PictureIds(window, 2049), (Ids{1004, 0}));
}

using PnDef = woodpol::MembDefRecord;
using PnTxt = woodpol::CODE_ResultText;

// One deflection check switched on alone: its switch and limit, its governing deflection and
// case, the mark of its group and the texts the page shows (every other text is empty).
struct PnServiceCase {
    LONG PnDef::*on;
    double PnDef::*limit;
    double PnTxt::*deflection;
    std::string PnTxt::*caseText;
    double limitValue;
    double deflectionValue;
    const char* caseName;
    int mark;
    std::vector<std::pair<int, std::string>> texts;
};

constexpr const char* kNotAnalysed = "Not analysed";
constexpr const char* kSatisfied = "Deflection check satisfied";
constexpr const char* kNotSatisfied = "Deflection check not satisfied";

// On the 6 m member the allowed deflection L/n is 6000 mm / n. Check 4 has no say over the
// deflections' "Not analysed" (2063); checks 0 and 1 alone clear the displacements' (2062).
// Check 5 meets its limit exactly (15 mm = L/400): '<' and satisfied.
const PnServiceCase kPnServiceCases[] = {
    {&PnDef::DeflYOn, &PnDef::DeflYLimit, &PnTxt::DeflFinY, &PnTxt::TextFinY, 300.0, 0.010, "LC 2", 2065,
     {{2050, "u fin,y = 10 mm  <  u fin,max,y = L/300 = 20 mm"}, {2054, kSatisfied}, {2058, "LC 2"},
      {2062, kNotAnalysed}}},
    {&PnDef::DeflZOn, &PnDef::DeflZLimit, &PnTxt::DeflFinZ, &PnTxt::TextFinZ, 200.0, 0.012, "LC 3", 2066,
     {{2051, "u fin,z = 12 mm  <  u fin,max,z = L/200 = 30 mm"}, {2055, kSatisfied}, {2059, "LC 3"},
      {2062, kNotAnalysed}}},
    {&PnDef::DeflYZOn, &PnDef::DeflYZLimit, &PnTxt::DeflFinYZ, &PnTxt::TextFinYZ, 250.0, 0.025, "LC 4", 2075,
     {{2064, "u fin,yz = 25 mm  >  u fin,max,yz = L/250 = 24 mm"}, {2069, kNotSatisfied}, {2074, "LC 4"},
      {2063, kNotAnalysed}, {2062, kNotAnalysed}}},
    {&PnDef::DeflInstYOn, &PnDef::DeflInstYLimit, &PnTxt::DeflInstY, &PnTxt::TextInstY, 400.0, 0.015, "LC 5", 2073,
     {{2070, "u inst,y = 15 mm  <  u inst,max,y = L/400 = 15 mm"}, {2071, kSatisfied}, {2072, "LC 5"},
      {2062, kNotAnalysed}}},
    {&PnDef::DeflInstZOn, &PnDef::DeflInstZLimit, &PnTxt::DeflInstZ, &PnTxt::TextInstZ, 150.0, 0.005, "LC 6", 2308,
     {{2306, "u inst,z = 5 mm  <  u inst,max,z = L/150 = 40 mm"}, {2307, kSatisfied}, {2309, "LC 6"},
      {2062, kNotAnalysed}}},
    {&PnDef::DispXOn, &PnDef::DispXLimit, &PnTxt::DispX, &PnTxt::TextDispX, 500.0, 0.003, "LC 0", 2067,
     {{2052, "u x = 3 mm  <  u x,max = L/500 = 12 mm"}, {2056, kSatisfied}, {2060, "LC 0"}, {2063, kNotAnalysed}}},
    {&PnDef::DispYOn, &PnDef::DispYLimit, &PnTxt::DispY, &PnTxt::TextDispY, 100.0, 0.070, "LC 1", 2068,
     {{2053, "u y = 70 mm  >  u y,max = L/100 = 60 mm"}, {2057, kNotSatisfied}, {2061, "LC 1"},
      {2063, kNotAnalysed}}},
};

// The 23 texts and the 7 marks of the page.
constexpr int kPnServiceTexts[] = {2063, 2050, 2054, 2058, 2051, 2055, 2059, 2064, 2069, 2074, 2070, 2071,
                                   2072, 2306, 2307, 2309, 2062, 2052, 2056, 2060, 2053, 2057, 2061};
constexpr int kPnServiceMarks[] = {2065, 2066, 2075, 2073, 2308, 2067, 2068};

// Each check alone shows its mark, hides the other six, and writes its lines: the deflection
// with its limit, the verdict and the governing case.
TEST_F(PnResultsPages, ServiceEachCheckAloneShowsItsMarkAndLines)
{
    CheckedColumn();
    const PnDef base = Def();
    for (const PnServiceCase& c : kPnServiceCases) {
        SCOPED_TRACE(c.caseName);
        PnDef def = base;
        def.*c.on = 1;
        def.*c.limit = c.limitValue;
        Redefine(def);
        Record().Text = PnTxt{};
        Record().Text.*c.deflection = c.deflectionValue;
        Record().Text.*c.caseText = c.caseName;
        const HWND window = OpenService();
        ASSERT_TRUE(window);
        const DialogDriver d(window);
        for (int id : kPnServiceMarks) EXPECT_EQ(d.Visible(id), id == c.mark) << id;
        for (int id : kPnServiceTexts) {
            const auto shown =
                std::find_if(c.texts.begin(), c.texts.end(), [id](const auto& t) { return t.first == id; });
            EXPECT_EQ(d.Text(id), shown == c.texts.end() ? std::string() : shown->second) << id;
        }
        DestroyWindow(window);
        platform::ui::PumpMessages();
    }
}

// With no active check every mark is hidden, and the texts are still filled.
TEST_F(PnResultsPages, ServiceWithoutActiveChecks)
{
    CheckedColumn();
    const HWND window = OpenService();
    ASSERT_TRUE(window);
    const DialogDriver d(window);
    for (int id : {2065, 2066, 2075, 2073, 2308, 2067, 2068}) EXPECT_FALSE(d.Visible(id)) << id;
    EXPECT_EQ(d.Text(2063), "Not analysed");
    EXPECT_EQ(d.Text(2062), "Not analysed");
}

// A page the user closed is gone, and the next request opens a new one.
TEST_F(PnResultsPages, APageClosedIsGoneAndANewOneOpens)
{
    CheckedColumn();
    for (const bool service : {false, true}) {
        const HWND first = service ? OpenService() : Open();
        ASSERT_TRUE(first);
        DestroyWindow(first);
        platform::ui::PumpMessages();
        EXPECT_FALSE(IsWindow(first));
        const HWND second = service ? OpenService() : Open();
        ASSERT_TRUE(second);
        EXPECT_EQ(service ? Container().LastServiceDialog() : Container().LastResultsDialog(), second);
    }
}

// A language library without the page templates: no page is made and no window.
TEST_F(PnResultsPages, NoTemplateNoPage) { ExpectNoPageWithoutTemplates("timbra_001.dll"); }

}  // namespace
}  // namespace woodpol_test
