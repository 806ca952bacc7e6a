// The cells of woodpol's ultimate items: where each value comes from, the forms chosen by the
// force, the fire and the method, the C14 material, and the verdict of the result, through the
// real language library. A value is compared with the hand value formatted the same way.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "modules/woodpol/results/tests/pn_results_host.h"

namespace pn_items_texts_test {
namespace {

using woodpol_test::PnResultsHost;

constexpr int kStressKind = 9;
constexpr int kPlainKind = 0;
constexpr int kLength = 5;

std::string ShownAs(PnResultsHost& h, int kind, double value) { return h.Shown(kind, value); }

TEST(PnItemsTexts, MaterialIsTheHostsOrC14Whole)
{
    PnResultsHost h;
    h.C24();
    EXPECT_EQ(h.Text(1, 2), ShownAs(h, kStressKind, 24e6));
    EXPECT_EQ(h.Text(4, 2), ShownAs(h, kStressKind, 2.5e6));
    EXPECT_EQ(h.Text(9, 2), ShownAs(h, kStressKind, 6.9e8));
    EXPECT_EQ(h.Text(1, 1), "f m,k");
    EXPECT_EQ(h.Text(1, 4), "Characteristic bending strength");
    EXPECT_EQ(h.Text(1, 5), "[PN-EN 338]");
    EXPECT_FALSE(h.Text(1, 3).empty());

    // No value from the host at all: the check took C14, and so do the items.
    PnResultsHost none;
    const double c14[] = {14e6, 8e6, 16e6, 1.7e6, 3e5, 4.3e6, 7e9, 4.7e9, 4.4e8};
    for (SHORT item = 1; item <= 9; ++item) EXPECT_EQ(none.Text(item, 2), ShownAs(none, kStressKind, c14[item - 1])) << item;

    // Only the bending strength missing: the check refused the material, so the items show the
    // host's values and none made up for the missing one.
    h.Material(9, 0.0);
    EXPECT_EQ(h.Text(1, 2), "");
    EXPECT_EQ(h.Text(2, 2), ShownAs(h, kStressKind, 14e6));
}

TEST(PnItemsTexts, ServiceClassAndLoadDuration)
{
    PnResultsHost h;
    const std::pair<SHORT, const char*> classes[] = {{1, "1"}, {2, "2"}, {3, "3"}, {0, "3"}, {7, "3"}};
    for (const auto& [serviceClass, text] : classes) {
        h.Def().TimbClass = serviceClass;
        EXPECT_EQ(h.Text(11, 2), text) << serviceClass;
    }
    EXPECT_EQ(h.Text(11, 3), "");
    EXPECT_EQ(h.Text(11, 5), "[3.2.3]");
    EXPECT_EQ(h.Text(10, 2), "Medium-term");
}

// Items 42 and 52 by the force: above 1e-12 (compression in woodpol) the form numbered first
// with sigma c (the record's second axial stress) and fc,0,d; else sigma t by the stress case and
// ft,0,d. The stored stress is shown as the check left it, already over Anetto.
TEST(PnItemsTexts, AxialStressAndStrengthByTheForce)
{
    PnResultsHost h;
    h.Calculated();
    h.Def().Anetto = 0.8;
    auto& r = h.Record();
    r.SigmaT = 3e6;
    r.SigmaC = 5e6;
    r.FtD = 8e6;
    r.FcD = 11e6;
    h.Forces().axial = 1.0;
    EXPECT_EQ(h.Text(42, 1), "sigma c,0,d");
    EXPECT_EQ(h.Text(42, 2), ShownAs(h, kStressKind, 5e6));
    EXPECT_EQ(h.Text(42, 4), "Design compressive stress parallel to the grain");
    EXPECT_EQ(h.Text(42, 5), "[4.1.3]");
    EXPECT_EQ(h.Text(52, 1), "f c,0,d");
    EXPECT_EQ(h.Text(52, 2), ShownAs(h, kStressKind, 11e6));
    EXPECT_EQ(h.Text(52, 5), "[4.1.3]");

    h.Forces().axial = -1.0;
    EXPECT_EQ(h.Text(42, 1), "sigma t,0,d");
    EXPECT_EQ(h.Text(42, 2), ShownAs(h, kStressKind, 3e6));
    EXPECT_EQ(h.Text(42, 5), "[4.1.1]");
    r.StressCase = 2;
    EXPECT_EQ(h.Text(42, 2), ShownAs(h, kStressKind, 5e6));
    EXPECT_EQ(h.Text(52, 1), "f t,0,d");
    EXPECT_EQ(h.Text(52, 2), ShownAs(h, kStressKind, 8e6));
    EXPECT_EQ(h.Text(52, 5), "[4.1.1]");

    // In fire the symbols and references are those of the fire design.
    r.FireCase = 1;
    EXPECT_EQ(h.Text(42, 1), "sigma t,0,d,fi");
    EXPECT_EQ(h.Text(42, 5), "[EC5-1-2, 2.4.2]");
    EXPECT_EQ(h.Text(52, 1), "f t,0,d,fi");
    EXPECT_EQ(h.Text(52, 5), "[EC5-1-2, 2.3]");
    h.Forces().axial = 1.0;
    EXPECT_EQ(h.Text(42, 1), "sigma c,0,d,fi");
}

TEST(PnItemsTexts, FireSwitchesSymbolsAndReferences)
{
    PnResultsHost h;
    h.Calculated();
    auto& r = h.Record();
    r.GovSigmaMy = -9e6;
    r.SigmaMy2 = -9e6;
    r.GovSigmaMz = 4e6;
    r.SigmaMz2 = 3e6;
    EXPECT_EQ(h.Text(43, 1), "sigma m,y,d");
    EXPECT_EQ(h.Text(43, 2), ShownAs(h, kStressKind, 9e6));  // its magnitude
    EXPECT_EQ(h.Text(43, 4), "Design bending stress about the y axis");
    EXPECT_EQ(h.Text(44, 4), "Governing design bending stress about the z axis");
    EXPECT_EQ(h.Text(43, 5), "[4.1.5]");
    EXPECT_EQ(h.Text(49, 5), "[4.1.8.1]");
    EXPECT_EQ(h.Text(55, 5), "[4.1.8]");
    r.FireCase = 1;
    EXPECT_EQ(h.Text(43, 1), "sigma m,y,d,fi");
    EXPECT_EQ(h.Text(43, 5), "[EC5-1-2, 2.4.2]");
    EXPECT_EQ(h.Text(50, 1), "tau z,d,fi");
    EXPECT_EQ(h.Text(53, 1), "f m,y,d,fi");
    EXPECT_EQ(h.Text(55, 5), "[EC5-1-2, 2.3]");
}

TEST(PnItemsTexts, FireItemsByTheMethod)
{
    PnResultsHost h;
    auto& r = h.Record();
    r.FireCase = 1;
    r.CharRateN = 0.8e-3;  // m/min
    r.CharRate0 = 0.65e-3;
    r.FireDuration = 0.5;
    r.FireSide2 = 1;
    // The reduced section: beta n, the reference of the section method.
    EXPECT_EQ(h.Text(13, 4), "Reduced cross-section");
    EXPECT_EQ(h.Text(13, 5), "[EC5-1-2, 4.2.2]");
    EXPECT_EQ(h.Text(14, 1), "beta n");
    EXPECT_EQ(h.Text(14, 2), ShownAs(h, kPlainKind, 0.8));
    EXPECT_EQ(h.Text(14, 3), "mm/min");
    EXPECT_EQ(h.Text(15, 2), ShownAs(h, kPlainKind, 0.5));
    EXPECT_EQ(h.Text(15, 3), "h");
    // Items 16 to 19 show the flags of Fire_side2, Fire_side4, Fire_side3 and Fire_side1, each
    // named as the fire dialog names its check box.
    EXPECT_EQ(h.Text(16, 2), "Protected");
    EXPECT_EQ(h.Text(17, 2), "Exposed");
    const char* const sides[] = {"Side 2", "Side 4", "Side 3", "Side 1"};
    for (int item = 16; item <= 19; ++item) EXPECT_EQ(h.Text(item, 1), sides[item - 16]) << item;
    r.FireSide2 = 0;
    r.FireSide1 = 1;
    EXPECT_EQ(h.Text(19, 2), "Protected");
    EXPECT_EQ(h.Text(16, 2), "Exposed");
    EXPECT_EQ(h.Text(22, 4), "Charring depth");
    // Reduced properties with rounded corners: beta 0.
    r.FireMethod = 1;
    r.FireRounding = 1;
    EXPECT_EQ(h.Text(13, 4), "Reduced properties with rounded corners");
    EXPECT_EQ(h.Text(13, 5), "[EC5-1-2, 4.2.3]");
    EXPECT_EQ(h.Text(14, 1), "beta 0");
    EXPECT_EQ(h.Text(14, 2), ShownAs(h, kPlainKind, 0.65));
    EXPECT_EQ(h.Text(22, 4), "Effective charring depth");
    EXPECT_EQ(h.Text(67, 5), "[EC5-1-2 , A.3]");
    EXPECT_EQ(h.Text(69, 5), "[EC5-1-2 , A.5]");
    r.FireRounding = 0;
    EXPECT_EQ(h.Text(13, 4), "Reduced properties");
    EXPECT_EQ(h.Text(14, 1), "beta n");
    r.FireMethod = 0;
    EXPECT_EQ(h.Text(68, 5), "[EC5-1-2 , 4.2]");
}

TEST(PnItemsTexts, BuiltUpAndPlainBucklingLengths)
{
    PnResultsHost h;
    h.Calculated();
    h.tables.SetMemberLength(4.0);
    auto& r = h.Record();
    r.BucklingLengthY = 3.6;
    h.Def().SystemLengthY = -0.75;  // 0.75 L = 3 m
    h.Def().SystemLengthZ = 2.5;
    EXPECT_EQ(h.Text(73, 2), ShownAs(h, kLength, 3.0));
    EXPECT_EQ(h.Text(81, 2), ShownAs(h, kLength, 2.5));
    EXPECT_EQ(h.Text(74, 1), "l c,y");
    EXPECT_EQ(h.Text(74, 2), ShownAs(h, kLength, 3.6));
    EXPECT_EQ(h.Text(74, 5), "[4.2.1(6)]");
    EXPECT_EQ(h.Text(75, 5), "[4.2.1(2)]");
    r.ConnectorSpacingY = 0.9;
    EXPECT_EQ(h.Text(74, 1), "l ef,y");
    EXPECT_EQ(h.Text(74, 2), ShownAs(h, kLength, 0.9));
    EXPECT_EQ(h.Text(74, 5), "[6.4.5(2)]");
    EXPECT_EQ(h.Text(75, 1), "lambda ef,y");
    // A relative system length without a member length is no number: no value.
    h.tables.SetMemberLength(0.0);
    EXPECT_EQ(h.Text(73, 2), "");
}

struct VerdictCase {
    double ratio;
    LONG status;
    const char* text;
};

// The result follows the ratio and the status; a ratio that is no number never passes.
const VerdictCase kVerdictCases[] = {
    {1.0, 1, "Satisfied"},
    {1.0001, 0, "Not satisfied"},
    {-1.5, 1, "Satisfied"},
    {0.5, -1, "Not satisfied"},  // the limit slenderness reached
    {std::numeric_limits<double>::quiet_NaN(), 1, "Not satisfied"},
};

TEST(PnItemsTexts, ResultVerdict)
{
    for (const VerdictCase& c : kVerdictCases) {
        PnResultsHost h;
        h.Calculated().Ratio = c.ratio;
        h.Record().Status = c.status;
        EXPECT_EQ(h.Text(94, 5), c.text) << c.ratio;
        if (std::isfinite(c.ratio)) {
            EXPECT_EQ(h.Text(94, 2), ShownAs(h, kPlainKind, std::fabs(c.ratio))) << c.ratio;
        } else {
            EXPECT_EQ(h.Text(94, 2), "");
        }
    }
}

// A point not checkable: its result row gives no ratio and says why.
TEST(PnItemsTexts, APointNotCheckableSaysWhy)
{
    PnResultsHost h;
    h.Calculated().Status = woodpol::kStatusNotCheckable;
    h.Record().SetNotCheckableReason(21722);
    EXPECT_EQ(h.Text(94, 2), "");
    EXPECT_EQ(h.Text(94, 5),
              "Not checkable: a strength or modulus of the material is missing, negative, beyond 1e12 or no number");
    // A point the check stopped by a flag alone says why by its flag.
    h.Record().SetNotCheckableReason(0);
    h.Record().Flags = woodpol::kFlagFireSectionGone | woodpol::kFlagNoLateralBuckling;
    EXPECT_EQ(h.Text(94, 5), "Not checkable: no residual section is left after the fire duration");
    h.Record().Flags = woodpol::kFlagUnsupportedShape;
    EXPECT_EQ(h.Text(94, 5), "Not checkable: the PN-B-03150 checks have no rule for the shape of the section");
}

}  // namespace
}  // namespace pn_items_texts_test

namespace pn_items_no_number_test {
namespace {

using woodpol_test::PnResultsHost;

bool HasNoNumberWord(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

// Values that are no number, in every group, with every force and check present: no item and no
// line shows "inf" or "nan".
TEST(PnItemsTexts, NoTextShowsANumberThatIsNone)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    PnResultsHost h;
    h.Calculated();
    h.SetForces(5.0, -5.0, 5.0, 5.0, -5.0);
    h.Material(9, kInf);
    h.Material(7, 1.0);
    h.Def().DoVerify = 1;
    h.Def().LaterBuck = 1;
    h.Def().SystemLengthY = kNaN;
    h.Def().CamberOn = 1;
    h.Def().CamberY = kInf;
    auto& r = h.Record();
    r.FireCase = 1;
    r.Ratio = kInf;
    r.SigmaC = kInf;
    r.FcD = kNaN;
    r.GovSigmaMy = -kInf;
    r.LambdaY = kNaN;
    r.CharRateN = kInf;
    r.ResIy = kNaN;
    r.ConnectorSpacingY = kNaN;
    for (auto* on : {&h.Def().DispXOn, &h.Def().DispYOn, &h.Def().DeflYOn, &h.Def().DeflZOn, &h.Def().DeflYZOn,
                     &h.Def().DeflInstYOn, &h.Def().DeflInstZOn})
        *on = 1;
    h.Def().DeflZLimit = kInf;
    h.Def().DeflInstYLimit = kNaN;
    r.Text.DeflFinY = kNaN;
    r.Text.DeflFinYNoCamber = kInf;
    r.Text.TextFinY = r.Text.TextFinZ = r.Text.TextInstY = r.Text.TextDispX = "LC 1";
    h.tables.SetMemberLength(kInf);
    for (SHORT item = 0; item <= 214; ++item)
        for (SHORT column = 1; column <= 5; ++column)
            EXPECT_FALSE(HasNoNumberWord(h.Text(item, column))) << item << "," << column << ": " << h.Text(item, column);
    for (int code = 7; code <= 29; ++code) EXPECT_FALSE(HasNoNumberWord(h.Line(code))) << code << ": " << h.Line(code);
}

}  // namespace
}  // namespace pn_items_no_number_test
