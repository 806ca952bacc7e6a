// The stored lines of steelnl's results table, from line 78: check lines with their clauses,
// formula and ratio, messages by their host text, and the number of the last line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "modules/steelnl/tests/nen_results_fixture.h"

namespace steelnl_testing {
namespace {

// Clauses 26771 22202 22402: "NEN 6771" (22237), then the texts 22457 + 1 and 22323 + 1; the
// third is right-aligned in 12 characters, which a longer text fills.
const std::string kFlexuralBuckling = "Standard: NEN 6771    Clause: Flexural buckling    Formula: Nc;s;d / (ωbuc;z Nc;u;d)   ";

struct StoredCase {
    const char* name;
    StoredCheckLine line;
    std::string text;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredCheckLineText : public NenResultsTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredCheckLineText, InEveryColumn)
{
    Store(results, GetParam().line);
    A_NEN_AllResults p = Presentation();
    EXPECT_EQ(p.GetLineType(78), 2);
    EXPECT_EQ(p.IsLineActive(78), 1);
    for (SHORT column : {0, 1, 3, 5, 9}) EXPECT_EQ(p.GetLineComponent(78, column).Str(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StoredCheckLineText,
    testing::Values(
        StoredCase{"NoTerms", {.terms = 0, .ratio = 1.396247}, kFlexuralBuckling + "1.40"},
        StoredCase{"OneTermWhateverItsForm", {.terms = 1, .value = 7.0, .c1 = 3.0, .ratio = 0.745870},
                   kFlexuralBuckling + "0.746"},
        StoredCase{"TwoTermsSum", {.terms = 2, .c1 = 0.118621, .c2 = 0.612643, .ratio = 0.731264},
                   kFlexuralBuckling + "0.119+0.613=0.731"},
        // 700000 / 1000 and 1265005 / 1000
        StoredCase{"TwoTermsPerThousand",
                   {.terms = 2, .value = 1000.4, .c1 = 700000.0, .c2 = 1265005.0, .ratio = 0.553357},
                   kFlexuralBuckling + "700/1265=0.553"},
        // 4.5·10⁷ / 10⁶ and 1.309107·10⁸ / 10⁶
        StoredCase{"TwoTermsPerMillion",
                   {.terms = 2, .value = 999999.7, .c1 = 4.5e7, .c2 = 1.309107e8, .ratio = 0.343746},
                   kFlexuralBuckling + "45.0/131=0.344"},
        StoredCase{"TwoTermsWithoutForm", {.terms = 2, .value = 1000.6, .c1 = 1.0, .c2 = 2.0, .ratio = 0.5}, ""},
        StoredCase{"TwoTermsAsStresses", {.terms = 2, .value = 1.0, .c1 = 1.0, .c2 = 2.0, .ratio = 0.5}, ""},
        StoredCase{"ThreeTermsSum",
                   {.terms = 3, .c1 = 0.118621, .c2 = 0.612643, .c3 = 0.400046, .ratio = 1.13131},
                   kFlexuralBuckling + "0.119+0.613+0.400=1.13"},
        StoredCase{"ThreeTermsStresses",
                   {.terms = 3, .value = 1.0, .c1 = -143.46, .c2 = 12.4, .c3 = 40.49, .ratio = 0.6104678},
                   kFlexuralBuckling + "sx=-143 sy=12 txy=40: 0.610"},
        StoredCase{"ThreeTermsPerThousand", {.terms = 3, .value = 1000.0, .c1 = 1.0, .ratio = 0.5}, ""},
        StoredCase{"FourTerms", {.terms = 4, .ratio = 0.5}, ""},
        // The first clause without text is asked of the host as number 0; the others read "?".
        StoredCase{"ClausesWithoutText", {.terms = 0, .clause1 = 12345, .clause2 = 1, .clause3 = 2, .ratio = 0.5},
                   "Standard: [T0]    Clause: ?    Formula:            ?   0.500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NenResultsTest, AMessageAtAnyPointShowsItsHostText)
{
    StoreMessage(results, 20, 1);    // 22115 + 20
    StoreMessage(results, 7, 3);     // no text for 22122
    StoreMessage(results, 41.7, 0);  // 22156.7, truncated
    A_NEN_AllResults p = Presentation();
    for (SHORT line : {78, 79, 80}) {
        EXPECT_EQ(p.GetLineType(line), 3);
        EXPECT_EQ(p.IsLineActive(line), 1);
    }
    EXPECT_EQ(p.GetLineComponent(78, 1).Str(), "The amplification factor was below 1.001 and is taken as 1.001");
    EXPECT_EQ(p.GetLineComponent(79, 4).Str(), "[T22122]");
    EXPECT_EQ(p.GetLineComponent(80, 2).Str(), "The bending moments about y are divided by the lateral buckling factor");
    EXPECT_EQ(p.GetMaxLineNo(), 80);
}

TEST_F(NenResultsTest, AMessageNumberBeyondTheHostsTextNumbersHasNoText)
{
    StoreMessage(results, std::numeric_limits<double>::quiet_NaN());
    StoreMessage(results, 40000.0);
    A_NEN_AllResults p = Presentation();
    EXPECT_EQ(p.GetLineComponent(78, 1).Str(), "");
    EXPECT_EQ(p.GetLineComponent(79, 1).Str(), "");
    EXPECT_EQ(p.GetLineType(79), 3);
}

TEST_F(NenResultsTest, WithoutStoredLinesTheLastLineIs77)
{
    A_NEN_AllResults p = Presentation();
    EXPECT_EQ(p.GetMaxLineNo(), 77);
    EXPECT_EQ(p.IsLineActive(78), 0);
    EXPECT_EQ(p.GetLineType(78), 0);
    EXPECT_EQ(p.GetLineComponent(78, 1).Str(), "");
    results.LineCount = -3;
    EXPECT_EQ(Presentation().GetMaxLineNo(), 77);
}

TEST_F(NenResultsTest, ATrailingMessageStaysReachableAfterLinesOfOtherPoints)
{
    Store(results, {.point = 0, .ratio = 0.4});  // 78
    Store(results, {.point = 1, .ratio = 0.9});  // 79: another point
    StoreMessage(results, 20, 4);                // 80
    Store(results, {.point = 2, .ratio = 0.3});  // 81: another point
    A_NEN_AllResults p = Presentation();
    // 78 + the index of the message; the Part's count of shown lines (2) would stop at 79.
    EXPECT_EQ(p.GetMaxLineNo(), 80);
    EXPECT_EQ(p.IsLineActive(79), 0);
    EXPECT_EQ(p.GetLineType(79), 0);
    EXPECT_EQ(p.GetLineComponent(79, 1).Str(), "");
    EXPECT_EQ(p.IsLineActive(80), 1);
    EXPECT_EQ(p.GetLineType(80), 3);
    EXPECT_EQ(p.IsLineActive(81), 0);
    EXPECT_EQ(p.GetLineType(81), 0);
}

// The member fails on a line at its span (above the library's 1.001): the table shows it and it
// governs, so the member's verdict stands beside the check that gave it; a passing line at its
// end stays unshown.
TEST_F(NenResultsTest, ALineElsewhereThatFailsTheMemberIsShownAndGoverns)
{
    Store(results, {.point = 3, .ratio = 0.3822});  // 78: the calculation point
    Store(results, {.point = 2, .ratio = 1.1412});  // 79: the span
    Store(results, {.point = 1, .ratio = 0.9});     // 80: the start
    A_NEN_AllResults p = Presentation();
    EXPECT_EQ(p.GetMaxLineNo(), 79);
    EXPECT_EQ(p.IsLineActive(79), 1);
    EXPECT_EQ(p.GetLineType(79), 2);
    EXPECT_EQ(p.IsLineActive(80), 0);
    EXPECT_EQ(p.GoverningCheckLine(), std::optional<std::size_t>(1));
    EXPECT_EQ(p.GetLineComponent(76, 2).Str(), "1.14");
}

TEST_F(NenResultsTest, OnlyTheFirst75OfALongerCountAreRead)
{
    for (int i = 0; i < 75; ++i) Store(results, {.point = 3, .ratio = 0.01 * (i + 1)});
    results.LineCount = 90;
    results.LineRatio[74] = 0.5;
    A_NEN_AllResults p = Presentation();
    EXPECT_EQ(p.GetMaxLineNo(), 77 + 75);
    EXPECT_EQ(p.IsLineActive(152), 1);
    EXPECT_EQ(p.IsLineActive(153), 0);
    EXPECT_EQ(p.GetLineComponent(153, 1).Str(), "");
    // Line 73's ratio 0.74 leads over the last line's 0.5.
    EXPECT_EQ(p.GetLineComponent(76, 2).Str(), "0.740");
}

TEST_F(NenResultsTest, NegativeAndUnknownLinesAreInactiveAndEmpty)
{
    A_NEN_AllResults p = Presentation();
    for (SHORT line : {SHORT{-1}, SHORT{-78}, std::numeric_limits<SHORT>::max()}) {
        EXPECT_EQ(p.IsLineActive(line), 0) << line;
        EXPECT_EQ(p.GetLineType(line), 0) << line;
        EXPECT_EQ(p.GetLineComponent(line, 1).Str(), "") << line;
    }
}

// The first and last code of each run of the clause table, a code beside it, and their host
// numbers: the number rises with the code within a run.
TEST(MapClauseToMessageId, RunsOfCodesAndNumbers)
{
    const std::pair<SHORT, SHORT> cases[] = {
        {20001, 22433}, {20005, 22437}, {20006, 22439}, {20010, 22443}, {20011, 0},     {20014, 22444},
        {20013, 0},     {20015, 0},     {20052, 22445}, {20057, 22448}, {20059, 22451}, {20063, 22450},
        {20101, 22279}, {20107, 22285}, {20108, 22287}, {20124, 22303}, {20125, 22286}, {20126, 0},
        {20141, 22304}, {20142, 22305}, {20143, 0},     {20800, 0},     {20801, 22240}, {20839, 22278},
        {20840, 0},     {22103, 22453}, {22106, 22456}, {22107, 0},     {22201, 22457}, {22202, 22458},
        {22209, 22459}, {22213, 22460}, {22231, 22461}, {22241, 22464}, {22249, 22466}, {22301, 22306},
        {22317, 22322}, {22318, 0},     {22401, 22323}, {22507, 22429}, {22508, 0},     {26702, 22239},
        {26769, 0},     {26770, 22236}, {26772, 22238}, {26773, 0},     {0, 0},         {-1, 0},
    };
    for (const auto& [code, message] : cases) EXPECT_EQ(A_NEN_AllResults::MapClauseToMessageId(code), message) << code;
}

}  // namespace
}  // namespace steelnl_testing
