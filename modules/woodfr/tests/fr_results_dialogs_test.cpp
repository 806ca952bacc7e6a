// woodfr's short-results and displacement pages over the torsion beam, calculated through the
// member calculation object and opened through its results object (slot 28, kinds 0 and 1) as
// the host opens them, with woodfr's language library: its verification lines, the keys of its
// main report, the shear strength of a torsion moment and its deflection lines. The numbers are
// those worked by hand in fr_whole_checks_test.cpp, shown with four significant digits.
#include <gtest/gtest.h>

#include <string>

#include "common/timberfw/tests/results_dlg_fixture.h"
#include "common/timberfw/tests/results_object_fixture.h"
#include "modules/woodfr/fr_catalogues.h"
#include "modules/woodfr/fr_classes.h"
#include "modules/woodfr/results/fr_deflection_lines.h"
#include "modules/woodfr/tests/fr_test_definitions.h"

namespace {

using timberfwtest::TextOf;

constexpr const char* kFrDialogBeam = "fr_solid_beam_torsion_combination.json";

class FrResultsDialogs : public timberfwtest::ResultsObjectTest {
protected:
    FrResultsDialogs() : ResultsObjectTest(woodfr::CLSID_E5fMembRes) {}

    void SetUp() override
    {
        ResultsObjectTest::SetUp();
        const std::string library = timberfwtest::EnglishLibraryText("woodfr_001.dll");
        ASSERT_FALSE(library.empty());
        Write("woodfrtest_001.dll", library);
        timberfw::ThisModule().Language().FreeLibrary();
        BindHost();
        // C24 100 x 300, L = 5 m, final deflection L/150 and instantaneous L/300 about y.
        HeldDefinition() = woodfrtest::FrTorsionBeamDefinition();
        ASSERT_EQ(def_->PutMemberLength(5.0), S_OK);
    }
    void TearDown() override
    {
        for (HWND window : {short_, disp_}) {
            if (IsWindow(window)) DestroyWindow(window);
        }
        ResultsObjectTest::TearDown();
    }

    // The beam calculated with its deflections over the combination, its results object bound.
    void Calculated()
    {
        EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
        EXPECT_EQ(CheckSection(), 1);
        BindResults();
    }

    HWND short_{};
    HWND disp_{};
};

// The page's lines that are woodfr's main-report lines of a key.
constexpr struct {
    int control;
    const char* key;
} kFrReportLines[] = {
    {2313, "CoefKh"},        {2314, "CoefKmod"},      {2340, "StresTauY"},    {2341, "StresTauZ"},
    {2342, "StresSig_mod"},  {2343, "StresSig_mad"},  {2344, "StresSig_t90d"}, {2346, "StresF_mad"},
    {2347, "StresF_c90d"},   {2348, "StresF_t90d"},   {2349, "CoefKr"},       {2350, "CoefKl"},
    {2351, "CoefKdis"},      {2352, "CoefKvol"},      {2353, "CoefKp"},       {2354, "CoefKls"},
    {2355, "Hap"},           {2356, "Rini"},          {2357, "Alfa"},         {2334, "VerifLine1"},
    {2335, "VerifLine2"},    {2338, "VerifLine3"},
};

// At mid-span Vy 2 kN, Vz 10 kN, Mx 1 kN m, My 15 kN m. Wy = 0.1 * 0.3^2 / 6 = 1.5e-3 m3 = 1500
// cm3: sigma_m,y,d = 15 / 1500 = 10 MPa; f_m,y,d = 0.8 * 24 / 1.3 = 14.77 MPa, f_v,d = 0.8 * 2.5 /
// 1.3 = 1.538 MPa; 10 / 14.77 = 0.6771 (6.11); shear with torsion (6.13-4): y (0.1 + 0.93586 /
// 1.45) / 1.53846 = 0.4845, z (0.5 + 1.24615 / 1.45) / 1.53846 = 0.8836.
TEST_F(FrResultsDialogs, ShortResultsOfTheTorsionBeam)
{
    Bind(kFrDialogBeam);
    Calculated();
    short_ = ShowPage(0);
    ASSERT_TRUE(IsWindow(short_));
    for (const auto& line : kFrReportLines) EXPECT_EQ(TextOf(short_, line.control), ReportLine(line.key)) << line.control;
    const struct {
        int control;
        const char* text;
    } worked[] = {
        {2306, ""},
        {2310, ""},
        {2307, "Sig_m,y,d = 15/1500 = 10 MPa"},
        {2311, "f_m,y,d = 14.77 MPa"},
        {2308, ""},
        {2315, ""},
        {2339, "f_v,d = 1.538 MPa"},
        {2334, "Sig_m,y,d/f m,y,d = 10/14.77 = 0.6771 < 1   (6.11)"},
        {2338, "(Tau y,d+Tau tory,d/kshape)/f v,d = 0.4845 < 1        (Tau z,d+Tau torz,d/kshape)/f v,d = 0.8836 < 1   "
               "(6.13-4)"},
        {2358, ""},
    };
    for (const auto& line : worked) EXPECT_EQ(TextOf(short_, line.control), line.text) << line.control;
}

// A torsion moment alone shows the shear strength; without it and without shear forces the
// field is empty.
TEST_F(FrResultsDialogs, TorsionAloneShowsTheShearStrength)
{
    const struct {
        const char* name;
        double torsion;
        const char* shown;
    } cases[] = {{"torsion only", 1.0e3, "f_v,d = 1.538 MPa"}, {"no shear, no torsion", 0.0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model_ = timberfwtest::LoadTestMember(kFrDialogBeam);
        model_->points[0].forces.shearY = 0.0;
        model_->points[0].forces.shearZ = 0.0;
        model_->points[0].forces.torsion = c.torsion;
        Rebind();
        Calculated();
        const HWND page = ShowPage(0);
        ASSERT_TRUE(IsWindow(page));
        EXPECT_EQ(TextOf(page, 2339), c.shown);
        DestroyWindow(page);
    }
}

// u_fin = 1.0 * 1.8 * 10 + 1.5 * 1.24 * 6 + 1.2 * 0.66 * 4 = 32.33 mm of L/150 = 33.33 mm; u_inst =
// 1.5 * 6 + 1.2 * 4 = 13.8 mm of L/300 = 16.67 mm: the two checks in y shown, the others hidden,
// the displacements not analysed. (The test module holds no sketches of its own.)
TEST_F(FrResultsDialogs, DisplacementsOfTheTorsionBeam)
{
    Bind(kFrDialogBeam);
    Calculated();
    disp_ = ShowPage(1);
    ASSERT_TRUE(IsWindow(disp_));
    const struct {
        int control;
        const char* text;
    } worked[] = {
        {2063, ""},
        {2058, "1(1+0.8)*1 + 1.5(1+0.3*0.8)*2 + 1.2(0.5+0.2*0.8)*3"},
        {2072, "1.5*2 + 1.2*3"},
        {2051, ""},
        {2306, ""},
    };
    for (const auto& line : worked) EXPECT_EQ(TextOf(disp_, line.control), line.text) << line.control;
    EXPECT_NE(TextOf(disp_, 2050).find("3.233 cm"), std::string::npos) << TextOf(disp_, 2050);
    EXPECT_NE(TextOf(disp_, 2050).find("L/150 = 3.333 cm"), std::string::npos) << TextOf(disp_, 2050);
    EXPECT_NE(TextOf(disp_, 2070).find("1.38 cm"), std::string::npos) << TextOf(disp_, 2070);
    EXPECT_NE(TextOf(disp_, 2070).find("L/300 = 1.667 cm"), std::string::npos) << TextOf(disp_, 2070);
    EXPECT_EQ(TextOf(disp_, 2062), ReportLine("DisNotAnalysed"));
    EXPECT_NE(TextOf(disp_, 2062), "");
    const platform::ui::driver::DialogDriver items(disp_);
    const struct {
        int mark;
        bool shown;
    } marks[] = {{2065, true}, {2066, false}, {2073, true}, {2308, false}, {2067, false}, {2068, false}};
    for (const auto& m : marks) EXPECT_EQ(IsWindowVisible(items.Item(m.mark)) != FALSE, m.shown) << m.mark;
}

// The displacement page reads woodfr's deflection lines.
TEST(FrResultsCatalogues, DisplacementPageReadsWoodfrsLines)
{
    EXPECT_EQ(woodfr::FrCatalogues().deflectionLines, &woodfr::DeflectionLines);
}

}  // namespace
