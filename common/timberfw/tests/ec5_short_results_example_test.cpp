// The short-results page of woodeu's column in fire, calculated through the member calculation
// object and opened through its results object (slot 28, kind 0) as the host opens it: each line
// the page shares with the main report is the line the results object answers for its key, and
// the values worked by hand in examples/woodeu/README.md show with the host's four significant
// digits.
#include <gtest/gtest.h>

#include <string>

#include "common/timberfw/tests/results_dlg_fixture.h"
#include "common/timberfw/tests/results_object_fixture.h"
#include "common/timberfw/tests/timberfw_test_classes.h"

namespace timberfwtest {
namespace {

class ShortResultsOfAnExample : public ResultsObjectTest {
protected:
    ShortResultsOfAnExample() : ResultsObjectTest(timberfw_test::kTestMembResClass) {}

    void SetUp() override
    {
        ResultsObjectTest::SetUp();
        Write("timberfw_001.dll", EnglishLibraryText());
        BindHost();
    }
    void TearDown() override
    {
        if (IsWindow(page_)) DestroyWindow(page_);
        ResultsObjectTest::TearDown();
    }

    // The example calculated at its first point, its results object bound as the host binds it
    // and its short-results page opened.
    void OpenExample(const std::string& file)
    {
        LoadExample(file);
        EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
        BindResults();
        page_ = ShowPage(0);
        ASSERT_TRUE(IsWindow(page_));
    }

    std::string Shown(int id) const { return TextOf(page_, id); }

    HWND page_{};
};

// The page's lines that are the main report's lines of a key.
constexpr struct {
    int control;
    const char* key;
} kReportLines[] = {
    {2313, "CoefKh"},        {2314, "CoefKmod"},     {2324, "BuckLfy"},       {2325, "BuckLay"},
    {2330, "BuckLfz"},       {2331, "BuckLaz"},      {2340, "StresTauY"},     {2341, "StresTauZ"},
    {2342, "StresSig_mod"},  {2343, "StresSig_mad"}, {2344, "StresSig_t90d"}, {2346, "StresF_mad"},
    {2347, "StresF_c90d"},   {2348, "StresF_t90d"},  {2349, "CoefKr"},        {2350, "CoefKl"},
    {2351, "CoefKdis"},      {2352, "CoefKvol"},     {2353, "CoefKp"},        {2354, "CoefKls"},
    {2355, "Hap"},           {2356, "Rini"},         {2357, "Alfa"},          {2334, "VerifLine1"},
    {2335, "VerifLine2"},    {2338, "VerifLine3"},
};

// 30 minutes of fire on a GL24h 180 x 240 column of 3 m under N = 150 kN: the residual 124 x 184
// mm, A = 0.022816 m2 = 228.2 cm2, sigma = 6.57433 MPa; lambda_rel,y 0.908418, k_y 0.933033,
// k_c,y 0.872651; lambda_rel,z 1.347976, k_z 1.450918, k_c,z 0.503097; f_c,0,d = 24 MPa; no moment,
// so no lateral buckling; the ratio 0.544489.
TEST_F(ShortResultsOfAnExample, ColumnInFire)
{
    OpenExample("glulam_column_in_fire.json");
    for (const auto& line : kReportLines) EXPECT_EQ(Shown(line.control), ReportLine(line.key)) << line.control;
    EXPECT_NE(Shown(2335), "");

    const struct {
        int control;
        const char* text;
    } worked[] = {
        {2306, "Sig_c,0,fi,d = 150/228.2 = 6.574 MPa"},
        {2310, "f_c,0,fi,d = 24 MPa"},
        {2322, "l_y = 3 m"},
        {2323, "Lambda_rel,y = 0.9084 "},
        {2326, "k_y = 0.933 "},
        {2336, "k_c,y = 0.8727 "},
        {2328, "l_z = 3 m"},
        {2329, "Lambda_rel,z = 1.348 "},
        {2332, "k_z = 1.451 "},
        {2337, "k_c,z = 0.5031 "},
        {2307, ""},
        {2308, ""},
        {2317, ""},
        {2358, ""},
    };
    for (const auto& line : worked) EXPECT_EQ(Shown(line.control), line.text) << line.control;
    EXPECT_EQ(PictureOf(page_, 1006), 11032);

    // The displacement page opens beside it: no deflection check, both families not analysed.
    LONG window = 0;
    ASSERT_EQ(results_->ShowDialog(1, 0, &window), S_OK);
    const HWND displacements = platform::ui::HwndFromParam(static_cast<ULONG>(window));
    ASSERT_TRUE(IsWindow(displacements));
    EXPECT_NE(displacements, page_);
    EXPECT_EQ(TextOf(displacements, 2063), "not analysed");
    EXPECT_EQ(TextOf(displacements, 2062), "not analysed");
    DestroyWindow(displacements);
}

// The page holds the results object while it is open: released by the host, the object still
// serves the page's refill; it goes with the page's window.
TEST_F(ShortResultsOfAnExample, ThePageHoldsItsResultsObject)
{
    OpenExample("glulam_column_in_fire.json");
    const std::string ratioLine = Shown(2335);
    ASSERT_NE(ratioLine, "");
    results_.Reset();
    CWnd* page = CWnd::FromHandlePermanent(page_);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->UpdateData(FALSE));
    EXPECT_EQ(Shown(2335), ratioLine);
    EXPECT_EQ(Shown(2310), "f_c,0,fi,d = 24 MPa");
    DestroyWindow(page_);
    EXPECT_FALSE(IsWindow(page_));
}

}  // namespace
}  // namespace timberfwtest
