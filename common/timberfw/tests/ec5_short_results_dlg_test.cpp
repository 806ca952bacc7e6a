// The short-results page over a record and definition filled by the test, with the English
// library's texts and template: the stress and strength lines with their forces and section
// values, the groups shown only for a check made, the pictures by type, the apex line, and the
// page's life: one window per call, none without library or template, the sketches released at
// each refill and with the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"
#include "common/timberfw/tests/results_dlg_fixture.h"
#include "common/timberfw/ec5_short_results_dlg.h"
#include "modules/woodeu/catalogue/woodeu_short_results_lines.h"

namespace timberfwtest {
namespace {

using ShortResults = ResultsDialogTest;

// The beam's A = 200 cm2, the residual section's in fire as the record gives it; N positive in
// compression.
struct AxialCase {
    const char* name;
    double axial;      // N
    double netFactor;  // of the definition
    double sigN0d;     // Pa, as the engine stores it
    SHORT isFire;
    double fireArea;  // m2
    const char* stress;    // 2306
    const char* strength;  // 2310
};

const AxialCase kAxialCases[] = {
    // 30 kN / 200 cm2 = 1.5 MPa; the net section is for tension only.
    {"compression", 30e3, 0.8, 1.5e6, 0, 0.0, "Sig_c,0,d = 30/200 = 1.5 MPa", "f_c,0,d = 12 MPa"},
    // Tension over the net section 0.8 * 200 = 160 cm2: -20 kN / 160 cm2 = -1.25 MPa.
    {"tension", -20e3, 0.8, -1.25e6, 0, 0.0, "Sig_t,0,d = -20/160 = -1.25 MPa", "f_t,0,d = 14 MPa"},
    // No net section given: the gross 200 cm2, -20 kN / 200 cm2 = -1 MPa.
    {"tension gross", -20e3, 0.0, -1e6, 0, 0.0, "Sig_t,0,d = -20/200 = -1 MPa", "f_t,0,d = 14 MPa"},
    // The residual 0.012 m2 = 120 cm2: 30 kN / 120 cm2 = 2.5 MPa.
    {"compression in fire", 30e3, 0.8, 2.5e6, 1, 0.012, "Sig_c,0,fi,d = 30/120 = 2.5 MPa", "f_c,0,fi,d = 12 MPa"},
    // The net part of the residual 125 cm2: 0.8 * 125 = 100 cm2, -20 kN / 100 cm2 = -2 MPa.
    {"tension in fire", -20e3, 0.8, -2e6, 1, 0.0125, "Sig_t,0,fi,d = -20/100 = -2 MPa", "f_t,0,fi,d = 14 MPa"},
    // No axial stress: both lines empty, whatever the force.
    {"no stress", 30e3, 0.8, 0.0, 0, 0.0, "", ""},
};

TEST_F(ShortResults, AxialStressAndStrengthLines)
{
    record_.Fc0d = 12e6;
    record_.Ft0d = 14e6;
    for (const AxialCase& c : kAxialCases) {
        SCOPED_TRACE(c.name);
        host::ForceValues forces;
        forces.axial = c.axial;
        SetForces(forces);
        definition_.NetSectionFactor = c.netFactor;
        record_.SigN0d = c.sigN0d;
        record_.IsFire = c.isFire;
        record_.FireA1 = c.fireArea;
        const HWND page = OpenShort();
        ASSERT_TRUE(page);
        EXPECT_EQ(TextOf(page, 2306), c.stress);
        EXPECT_EQ(TextOf(page, 2310), c.strength);
        // Only an axial force: no bending or shear line.
        for (int id : {2307, 2308, 2311, 2315, 2339}) EXPECT_EQ(TextOf(page, id), "") << id;
    }
}

// My = -20 kN*m over Wy = 666.7 cm3 with the governing stress +13.5 MPa: the moment shows as +20;
// Mz = 2 kN*m over Wz = 333.3 cm3: 6 MPa; a shear force shows the shear strength.
TEST_F(ShortResults, BendingAndShearLines)
{
    host::ForceValues forces;
    forces.momentY = -20e3;
    forces.momentZ = 2e3;
    forces.shearZ = 5e3;
    SetForces(forces);
    record_.Wy = 6.666666666666667e-4;
    record_.Wz = 3.333333333333333e-4;
    record_.SigMyd1 = 13.5e6;
    record_.SigMyGov = 13.5e6;
    record_.SigMzd1 = -6e6;
    record_.SigMzGov = 6e6;
    record_.FmYd = 24e6;
    record_.FmZd = 22e6;
    record_.Fvd = 2.5e6;
    HWND page = OpenShort();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2307), "Sig_m,y,d = 20/666.7 = 13.5 MPa");
    EXPECT_EQ(TextOf(page, 2308), "Sig_m,z,d = 2/333.3 = 6 MPa");
    EXPECT_EQ(TextOf(page, 2311), "f_m,y,d = 24 MPa");
    EXPECT_EQ(TextOf(page, 2315), "f_m,z,d = 22 MPa");
    EXPECT_EQ(TextOf(page, 2339), "f_v,d = 2.5 MPa");
    EXPECT_EQ(TextOf(page, 2306), "");
    EXPECT_EQ(TextOf(page, 2310), "");

    // The moment takes the sign of the governing stress; a shear force of exactly 0 hides the
    // shear strength; no bending about z hides its lines.
    record_.SigMyGov = -13.5e6;
    record_.SigMzd1 = 0.0;
    forces.shearZ = 0.0;
    SetForces(forces);
    page = OpenShort();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2307), "Sig_m,y,d = -20/666.7 = -13.5 MPa");
    EXPECT_EQ(TextOf(page, 2308), "");
    EXPECT_EQ(TextOf(page, 2315), "");
    EXPECT_EQ(TextOf(page, 2339), "");
}

// In fire the bending stress was worked on the residual section: My = 12 kN*m over
// Iy,fi / max(e) = 8.0e-5 / 0.1 = 8.0e-4 m3 = 800 cm3 gives 15 MPa, not the cold 666.7 cm3.
TEST_F(ShortResults, BendingLineInFireUsesTheResidualModulus)
{
    host::ForceValues forces;
    forces.momentY = 12e3;
    SetForces(forces);
    record_.IsFire = 1;
    record_.Wy = 6.666666666666667e-4;
    record_.FireIy1 = 8.0e-5;
    record_.FireEy1a = 0.1;
    record_.FireEy1b = 0.08;
    record_.SigMyd1 = 15e6;
    record_.SigMyGov = 15e6;
    HWND page = OpenShort();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2307), "Sig_m,y,fi,d = 12/800 = 15 MPa");
}

// A run that stopped worked out no stress: its stress lines say so and why. A stress at the point
// over an end section without a modulus shows alone, never over 0.
TEST_F(ShortResults, StressLinesThatShowNoQuotient)
{
    host::ForceValues forces;
    forces.axial = 30e3;
    forces.momentY = 20e3;
    SetForces(forces);
    record_.SigN0d = 1.5e6;
    record_.SigMyd1 = 13.5e6;
    record_.SigMyGov = 13.5e6;
    record_.CheckFlags = timberfw::kFlagDesignDataInvalid;
    HWND page = OpenShort();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2306), "Sig_c,0,d: not checkable (design data not valid)");
    EXPECT_EQ(TextOf(page, 2307), "Sig_m,y,d: not checkable (design data not valid)");
    record_.CheckFlags = 0;
    page = OpenShort();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2307), "Sig_m,y,d = 13.5 MPa");
}

// The English template holds every control the page fills, and only once.
TEST_F(ShortResults, TheTemplateHoldsEveryControl)
{
    const HWND page = OpenShort();
    ASSERT_TRUE(page);
    const platform::ui::driver::DialogDriver items(page);
    const std::vector<timberfw::ShortResultsLine> lines = timberfw::ShortResultsLines(context_);
    EXPECT_EQ(lines.size(), 47U);
    for (const timberfw::ShortResultsLine& line : lines) EXPECT_TRUE(items.Has(line.control)) << line.control;
    for (int id : {1005, 1006, 1007, 1008}) EXPECT_TRUE(items.Has(id)) << id;
    std::vector<int> ids;
    for (const auto& control : platform::ui::driver::ListControls(page)) {
        if (control.id > 0 && control.id != 0xFFFF) ids.push_back(control.id);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

struct PictureCase {
    const char* name;
    SHORT suppY, suppZ;
    SHORT buckYActive, buckZActive;
    double sigN0d;
    SHORT laterBuck;
    SHORT checkFlags;
    int buckY, buckZ, lateral;  // bitmaps on 1005, 1007, 1006
};

const PictureCase kPictureCases[] = {
    {"pinned and fixed", 0, 1, 1, 1, 1e6, 0, 0, 11002, 11004, 11034},
    {"fixed-pinned and cantilever", 2, 3, 1, 1, 1e6, 1, 0, 11010, 11012, 1002},
    {"truss chord and diagonal", 4, 5, 1, 1, 1e6, 2, 0, 11026, 11028, 11038},
    {"types of no check", 6, 6, 1, 1, 1e6, 3, 0, 11032, 11032, 11032},
    // Types beyond the tables, as a stored record or a stream may hold them.
    {"stored 1000", 1000, 1000, 1, 1, 1e6, 1000, 0, 11032, 11032, 11032},
    {"negative", -1, 32767, 1, 1, 1e6, -1, 0, 11032, 11032, 11032},
    {"buckling about z off, lateral flag", 0, 0, 1, 0, 1e6, 0, 0x2, 11002, 11032, 11032},
    // Tension: no buckling whatever the supports.
    {"tension", 0, 1, 1, 1, -1e6, 2, 0, 11032, 11032, 11038},
};

TEST_F(ShortResults, PicturesByType)
{
    for (const PictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.name);
        definition_.SuppCondY = c.suppY;
        definition_.SuppCondZ = c.suppZ;
        definition_.LaterBuck = c.laterBuck;
        record_.BuckYActive = c.buckYActive;
        record_.BuckZActive = c.buckZActive;
        record_.SigN0d = c.sigN0d;
        record_.CheckFlags = c.checkFlags;
        const HWND page = OpenShort();
        ASSERT_TRUE(page);
        EXPECT_EQ(PictureOf(page, 1005), c.buckY);
        EXPECT_EQ(PictureOf(page, 1007), c.buckZ);
        EXPECT_EQ(PictureOf(page, 1006), c.lateral);
        EXPECT_EQ(PictureOf(page, 1008), 0);
    }
}

// The buckling about y checked and about z not: the y values shown, the z lines empty; lateral
// buckling of a cantilever shows its four values, "not checked" none.
TEST_F(ShortResults, GroupsOfTheChecksMade)
{
    host::ForceValues forces;
    forces.axial = 30e3;
    SetForces(forces);
    record_.SigN0d = 1.5e6;
    record_.BuckZActive = 0;
    record_.BuckLy = 4.0;
    record_.LamRelY = 0.75;
    record_.Ky = 0.8;
    record_.Kcy = 0.9;
    record_.BuckLz = 2.0;
    definition_.LaterBuck = 2;
    record_.LatLef = 3.0;
    record_.LatSigMcrit = 40e6;
    record_.LatLambdaRel = 0.5;
    record_.KCrit = 1.0;
    HWND page = OpenShort();
    ASSERT_TRUE(page);
    const struct {
        int id;
        const char* text;
    } shown[] = {
        {2322, "l_y = 4 m"},   {2323, "Lambda_rel,y = 0.75 "}, {2326, "k_y = 0.8 "},       {2336, "k_c,y = 0.9 "},
        {2317, "l_ef = 3 m"},  {2318, "Sig_m,crit = 40 MPa"},  {2319, "Lambda_rel,m = 0.5 "}, {2320, "k_crit = 1 "},
        {2328, ""},            {2329, ""},                     {2330, ""},                 {2331, ""},
        {2332, ""},            {2337, ""},
    };
    for (const auto& line : shown) EXPECT_EQ(TextOf(page, line.id), line.text) << line.id;

    definition_.LaterBuck = 3;
    page = OpenShort();
    ASSERT_TRUE(page);
    for (int id : {2317, 2318, 2319, 2320}) EXPECT_EQ(TextOf(page, id), "") << id;
}

// The apex zone shows its two ratios against the limit as the verification lines do: 1.0
// against 1.0 passes ('<'), 1.2 does not ('>'); the dimensionless values end in a blank.
TEST_F(ShortResults, ApexLine)
{
    host::ForceValues forces;
    forces.momentY = 10e3;
    SetForces(forces);
    definition_.CodeData.CurveInts = {1, 1};
    record_.RatioApexBend = 1.0;
    record_.RatioApexT90 = 1.2;
    record_.RatioLimit = 1.0;
    const HWND page = OpenShort();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2358),
              "Sig_m,d/(kr*f m,y,d) = 1  < 1     Sig_t,90,d/(kdis*kvol*f t,90,d) = 1.2  > 1    [5.2.4]");

    // A run that stopped shows no ratio, nor a comparison that reads as satisfied.
    record_.RatioApexT90 = 0.0;
    record_.CheckFlags = timberfw::kFlagTaperNotGlulam;
    const HWND stopped = OpenShort();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(TextOf(stopped, 2358),
              "Sig_m,d/(kr*f m,y,d): not checkable (tapered, curved or pitched beam checks need glued laminated "
              "timber)");
    record_.CheckFlags = 0;

    const struct {
        const char* name;
        std::vector<LONG> curve;
        SHORT isFire;
        double moment;
    } empty[] = {
        {"in fire", {1, 1}, 1, 10e3},
        {"not verified", {0, 1}, 0, 10e3},
        {"no moment", {1, 1}, 0, 0.0},
        {"no curve data", {}, 0, 10e3},
    };
    for (const auto& c : empty) {
        SCOPED_TRACE(c.name);
        definition_.CodeData.CurveInts = c.curve;
        record_.IsFire = c.isFire;
        forces.momentY = c.moment;
        SetForces(forces);
        const HWND again = OpenShort();
        ASSERT_TRUE(again);
        EXPECT_EQ(TextOf(again, 2358), "");
    }
}

// A tapered beam shows the tapered beam's verification line.
TEST_F(ShortResults, TaperedBeamLine)
{
    host::ForceValues forces;
    forces.momentY = 10e3;
    SetForces(forces);
    definition_.CodeData.CurveInts = {1, 0};
    record_.RatioTaper = 0.5;
    std::string line;
    timberfw::TaperedCurvedLines(context_, line);
    const HWND page = OpenShort();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2358), line);
}

// Each call opens its own page; the holder names the last. The sketches loaded by one refill are
// released by the next, and the page frees itself and its sketches when its window goes.
TEST_F(ShortResults, PagesOfTheirOwnFreedWithTheirWindow)
{
    const HWND first = OpenShort();
    const HWND second = OpenShort();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsWindow(first));
    EXPECT_TRUE(IsWindow(second));
    EXPECT_EQ(static_cast<const CWnd*>(holder_.GetShortResultsDlg()), CWnd::FromHandlePermanent(second));
    // Three pictures each.
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_ + 6);
    CWnd* page = CWnd::FromHandlePermanent(first);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->UpdateData(FALSE));
    EXPECT_TRUE(page->UpdateData(FALSE));
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_ + 6);
    DestroyWindow(first);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_ + 3);
    DestroyWindow(second);
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_);
}

// A language text is shown as it is, never read as a format: its conversions and "%%" stay.
TEST_F(ShortResults, TextsAreData)
{
    std::string english = EnglishLibraryText();
    const std::string symbol = "21093 \"k_m\"";
    const std::size_t at = english.find(symbol);
    ASSERT_NE(at, std::string::npos);
    english.replace(at, symbol.size(), "21093 \"k_m %s %d %%\"");
    Write("timberfw_001.dll", english);
    record_.Km = 0.7;
    const HWND page = OpenShort();
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page, 2312), "k_m %s %d %% = 0.7 ");
}

// Without the language library, or with one that lacks the template: no page, and the holder
// keeps the last page it had.
TEST_F(ShortResults, NoLibraryOrTemplateNoPage)
{
    std::filesystem::remove(dir_ / "timberfw_001.dll");
    EXPECT_EQ(holder_.ShowShortResults(0), 0);
    EXPECT_EQ(holder_.GetShortResultsDlg(), nullptr);
    Write("timberfw_001.dll", kMainReportScript);
    timberfw::ThisModule().Language().FreeLibrary();
    EXPECT_EQ(holder_.ShowShortResults(0), 0);
    EXPECT_EQ(holder_.GetShortResultsDlg(), nullptr);
    EXPECT_EQ(platform::ui::GdiObjectCount(), gdiBefore_);
}

}  // namespace
}  // namespace timberfwtest
