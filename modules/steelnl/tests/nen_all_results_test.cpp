// The fixed lines 0 to 77 of steelnl's results table: headings, titles, value lines in the
// user's units, when each line is shown, and the governing verification. Texts are those of
// the host's English text library (host/lang/dsn_001); a number it has no text for reads as
// the host's placeholder "[T<n>]". Values are formatted by the host to 4 significant digits
// (lengths, forces, moments) or 3 (plain numbers and ratios).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "modules/steelnl/tests/nen_results_fixture.h"

namespace steelnl_testing {
namespace {

using Columns = std::array<const char*, 5>;

// Columns are numbered from 1 in the table and from 0 in the array, hence c - 1. A mismatch
// doesn't end the loop, so one wrong line reports each of its wrong columns with the line and
// column number.
void ExpectColumns(A_NEN_AllResults& p, SHORT line, const Columns& expected)
{
    for (SHORT c = 1; c <= 5; ++c) {
        EXPECT_EQ(p.GetLineComponent(line, c).Str(), expected[static_cast<std::size_t>(c - 1)])
            << "line " << line << " column " << c;
    }
}

TEST_F(NenResultsTest, LineZeroHoldsTheFiveColumnHeadings)
{
    A_NEN_AllResults p = Presentation();
    EXPECT_EQ(p.GetLineType(0), 5);
    EXPECT_EQ(p.IsLineActive(0), 1);
    ExpectColumns(p, 0, {"Quantity", "Value", "Unit", "Description", "Clause"});
    // Columns 0 and 6 lie just outside the five and answer an empty text.
    EXPECT_EQ(p.GetLineComponent(0, 0).Str(), "");
    EXPECT_EQ(p.GetLineComponent(0, 6).Str(), "");
}

TEST_F(NenResultsTest, TitlesAnswerTheirTextInEveryColumn)
{
    struct TitleCase {
        SHORT line, type;
        const char* text;
    };
    const TitleCase cases[] = {
        {1, 1, "Member data"},        {5, 1, "Design forces"},   {8, 2, "About the y axis"},
        {11, 2, "About the z axis"},  {14, 1, "Resistances"},    {18, 2, "About the y axis"},
        {25, 2, "About the z axis"},  {32, 1, "Lateral-torsional buckling"},
        {44, 1, "Flexural buckling"}, {45, 2, "About the y axis"}, {57, 2, "About the z axis"},
        {69, 1, "Governing verification"}, {77, 1, "Verifications"},
    };
    A_NEN_AllResults p = Presentation();
    for (const TitleCase& c : cases) {
        EXPECT_EQ(p.GetLineType(c.line), c.type) << c.line;
        for (SHORT column = 1; column <= 5; ++column) EXPECT_EQ(p.GetLineComponent(c.line, column).Str(), c.text) << c.line;
    }
}

// Records shared by the tests of value lines. The constructor only fills them; each test makes its
// presentation afterwards and can still change a field first. A change to the results after that
// point would be missed, because the presentation holds its own copy of them.
class FixedValueLines : public NenResultsTest {
protected:
    FixedValueLines()
    {
        MEMB_CodeCalcData& m = member.Definition.CodeCalc;
        m.LengthY = 5.0;
        m.LengthZ = 2.5;
        m.BucklingCoefY = 0.7;
        m.BucklingCoefZ = 2.0;
        m.LoadLevelValue = 0.15;
        // The six forces and moments all differ, so a line that reads the wrong one shows another
        // number: 12 for the shear force in z, 4 for the one in y.
        EFF_EffData& f = member.Param.Forces;
        f.PointFx = 100.0;
        f.PointMx = 1.5;
        f.PointMy = 45.0;
        f.PointFz = 12.0;
        f.PointMz = 3.0;
        f.PointFy = 4.0;
        results.ForNtud = results.ForNcud = 1264.535;  // A fy of an IPE 300: 5381 mm² · 235 N/mm²
        results.MomMyud = 130.9107;                    // fy Wel,y = 235 · 557067 N·mm
        results.LatBuckMke = 160.2397;
        // The case and the curve are numeric fields that can hold a character code; the table then
        // shows the character itself.
        results.LatBuckCase = 'A';
        results.BuckCurveY = 'b';
        results.ImperfectionY = 0.006798;
    }
};

TEST_F(FixedValueLines, ValuesInTheHostUnitsWithTheirTexts)
{
    const std::pair<SHORT, Columns> cases[] = {
        {2, {"Ly", "5.000", "m", "System length about y", ""}},
        {3, {"Lz", "2.500", "m", "System length about z", ""}},
        {4, {"Class", "3", "", "Cross-section class", ""}},
        {6, {"Nc;s;d", "100.0", "kN", "Axial compression force", ""}},
        {7, {"Mx;s;d", "1.500", "kNm", "Torsional moment", ""}},
        {9, {"My;s;d", "45.00", "kNm", "Bending moment about y", ""}},
        {10, {"Vz;s;d", "12.00", "kN", "Shear force in z", ""}},
        {12, {"Mz;s;d", "3.000", "kNm", "Bending moment about z", ""}},
        {13, {"Vy;s;d", "4.000", "kN", "Shear force in y", ""}},
        {15, {"Nt;u;d", "1265", "kN", "Tension resistance", "NEN 6770, tension"}},
        {16, {"Nc;u;d", "1265", "kN", "Compression resistance", "NEN 6770, compression"}},
        {17, {"N;u;d", "", "kN", "Axial resistance", "NEN 6770, axial force"}},
        {19, {"My;u;d", "130.9", "kNm", "Bending resistance about y", "Bending"}},
        {33, {"Load level", "0.150", "", "Position of the load on the section", ""}},
        {40, {"Mke", "160.2", "kNm", "Elastic critical moment", "NEN 6771, elastic critical moment"}},
        {41, {"Case", "A", "", "Lateral buckling case", "NEN 6771, lateral-torsional buckling case"}},
        // 5 m · 0.7 and 2.5 m · 2.0
        {46, {"Lbuc;y", "3.500", "m", "Buckling length about y", ""}},
        {58, {"Lbuc;z", "5.000", "m", "Buckling length about z", ""}},
        // The storey's total vertical loads of the host's force record.
        {49, {"Fv;tot;y", "1200", "kN", "Total vertical force, buckling about y", ""}},
        {61, {"Fv;tot;z", "800.0", "kN", "Total vertical force, buckling about z", ""}},
        {51, {"e0;y", "0.006798", "m", "Initial imperfection about y", "NEN 6771, initial imperfection"}},
        {54, {"Curve y", "b", "", "Buckling curve about y", "NEN 6771, buckling curve"}},
    };
    member.Param.Forces.Fvtoty = 1200.0;
    member.Param.Forces.Fvtotz = 800.0;
    A_NEN_AllResults p = Presentation();
    for (const auto& [line, columns] : cases) ExpectColumns(p, line, columns);
    EXPECT_EQ(p.GetLineType(2), 6);
    EXPECT_EQ(p.GetLineType(15), 7);
}

TEST_F(FixedValueLines, ValuesInTheUsersUnits)
{
    // A named object exists until the end of the test, so the presentation is both made and read
    // during its lifetime; an unnamed one would be gone at the end of this statement.
    const UserUnits units("mm", "N", "MPa");
    A_NEN_AllResults p = Presentation();
    ExpectColumns(p, 2, {"Ly", "5000", "mm", "System length about y", ""});
    ExpectColumns(p, 6, {"Nc;s;d", "100000", "N", "Axial compression force", ""});
    // 45 kN·m = 45 · 10³ N · 10³ mm
    ExpectColumns(p, 9, {"My;s;d", "45000000", "Nmm", "Bending moment about y", ""});
    // 0.006798 m
    EXPECT_EQ(p.GetLineComponent(51, 2).Str(), "6.798");
}

// A negative force is tension: symbol and description change, but the value keeps its minus sign.
// Zero counts as compression on this line, though the buckling lines stay hidden for it, as the
// "NoCompression" case shows.
TEST_F(FixedValueLines, TheAxialForceLineFollowsItsSign)
{
    member.Param.Forces.PointFx = -50.0;
    {
        // The inner block ends this presentation before the force is changed for the next one.
        A_NEN_AllResults tension = Presentation();
        ExpectColumns(tension, 6, {"Nt;s;d", "-50.00", "kN", "Axial tension force", ""});
    }
    member.Param.Forces.PointFx = 0.0;
    A_NEN_AllResults none = Presentation();
    ExpectColumns(none, 6, {"Nc;s;d", "0.000", "kN", "Axial compression force", ""});
}

// A zero code must give an empty string and not a text that contains a zero character.
TEST_F(FixedValueLines, ACharacterZeroIsAnEmptyText)
{
    results.LatBuckCase = 0;
    EXPECT_EQ(Text(41, 2), "");
}

// Curves 1 to 4 are the letters a to d, never control characters; a check by the compression
// chord (-2) says so in words; another lateral-buckling status below 0 is its number.
TEST_F(FixedValueLines, CurvesAreLettersAndStatusesNumbers)
{
    // Two encodings meet in one field: 2 and the character code 'b' both read "b". The number 5
    // lies past the last curve and is shown as a number, as is -8, while -2 alone of these values
    // has words.
    const struct {
        SHORT value;
        const char* text;
    } cases[] = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {-2, "Compression chord"}, {-8, "-8"}, {5, "5"}, {'b', "b"}};
    for (const auto& c : cases) {
        results.LatBuckCase = c.value;
        EXPECT_EQ(Text(41, 2), c.text) << c.value;
    }
}

// Which fixed lines a record shows. Each case sets the records, then names lines shown and not.
struct ShownCase {
    const char* name;
    // Receives the fixture's own records by reference and changes them in place before the
    // presentation is made.
    std::function<void(MemberRecords&, NEN_ResultsData&)> set;
    // Lines in neither list are not checked, so a case states just the lines its condition
    // decides.
    std::vector<SHORT> shown;
    std::vector<SHORT> hidden;
};

// GoogleTest finds this function through the namespace of the type and prints the case by its
// name; without it, a failure would print the raw bytes of the struct.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest test class, so only the parameter interface is added.
// Deriving from TestWithParam as well would bring in a second Test base.
class FixedLinesShown : public NenResultsTest, public testing::WithParamInterface<ShownCase> {};

TEST_P(FixedLinesShown, AsTheRecordsSay)
{
    GetParam().set(member, results);
    A_NEN_AllResults p = Presentation();
    for (SHORT line : GetParam().shown) EXPECT_EQ(p.IsLineActive(line), 1) << "line " << line;
    for (SHORT line : GetParam().hidden) EXPECT_EQ(p.IsLineActive(line), 0) << "line " << line;
}

// Both ends are included: Range(32, 43) gives twelve lines. A first line above the last gives an
// empty list.
std::vector<SHORT> Range(SHORT first, SHORT last)
{
    std::vector<SHORT> lines;
    for (SHORT l = first; l <= last; ++l) lines.push_back(l);
    return lines;
}

// Lateral buckling checked by the critical moment mke (kN·m): the library kept its interval 1.
auto CheckedLateralBuckling(double mke)
{
    // The moment is captured by value because the function is stored in the case and runs long
    // after this call has returned. Its signature is that of ShownCase::set, so a case can use it
    // directly or call it first and then change a field.
    return [mke](MemberRecords&, NEN_ResultsData& r) {
        r.LatBuckMke = mke;
        r.LatBuckCase = 1;
        r.LtbInterval = 1;
    };
}

void Compressed(MemberRecords& m, NEN_ResultsData& r, SHORT aboutY, SHORT aboutZ)
{
    m.Param.Forces.PointFx = 100.0;
    r.BucklingYChecked = aboutY;
    r.BucklingZChecked = aboutZ;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, FixedLinesShown,
    testing::Values(
        ShownCase{"Always",
                  [](MemberRecords&, NEN_ResultsData&) {},
                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 23, 25, 26, 30, 69, 70, 71, 72, 76, 77},
                  {17}},
        // The library marks a resistance that does not apply below 0.
        ShownCase{"ResistancesBelowZero",
                  [](MemberRecords&, NEN_ResultsData& r) {
                      r.MomMnvyud = r.MomMvyud = r.MomMnvzud = r.MomMvzud = -1e-6;
                      r.ForceExtraY = r.ForceExtraZ = -0.001;
                  },
                  {},
                  {20, 21, 22, 24, 27, 28, 29, 31}},
        // 0 is shown, except line 27 which needs MN;z;u;d above 0.
        ShownCase{"ResistancesAtZero", [](MemberRecords&, NEN_ResultsData&) {}, {20, 21, 22, 24, 28, 29, 31}, {27}},
        ShownCase{"ReducedMomentZAboveZero", [](MemberRecords&, NEN_ResultsData& r) { r.MomMnvzud = 0.5; }, {27, 29}, {}},
        ShownCase{"LateralBuckling", CheckedLateralBuckling(250.0), Range(32, 43), {}},
        // A check made shows its values however small its critical moment (0.009991 kNm: a
        // 30 x 15 x 1 mm I at 5.8 m).
        ShownCase{"LateralBucklingOfASmallCriticalMoment", CheckedLateralBuckling(0.009991), Range(32, 43), {}},
        ShownCase{"OtherStateFlagsKeepLateralBuckling",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      CheckedLateralBuckling(250.0)(m, r);
                      m.State.Flags = CALC_ResultsState::kFlagNoCompressionOrBuckling;
                  },
                  Range(32, 43),
                  {}},
        // A tie's lateral buckling is never checked: the library keeps no interval, and no factor
        // shows as 0.
        ShownCase{"LateralBucklingNotChecked",
                  [](MemberRecords&, NEN_ResultsData& r) { r.LatBuckMke = 250.0; },
                  {},
                  Range(32, 43)},
        // Checked by the compression chord: no critical moment, factors or ωkip were found.
        ShownCase{"LateralBucklingByTheCompressionChord",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      CheckedLateralBuckling(0.0)(m, r);
                      r.LatBuckCase = -2;
                  },
                  {32, 33, 34, 35, 41},
                  {36, 37, 38, 39, 40, 42, 43}},
        ShownCase{"LateralBucklingType12",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      CheckedLateralBuckling(250.0)(m, r);
                      // The member's own setting wins over the results: type 12 hides the lines
                      // even with an interval and a critical moment present.
                      m.Definition.CodeCalc.LatBuckType = 12;
                  },
                  {}, Range(32, 43)},
        ShownCase{"NoLateralBucklingFlag",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      CheckedLateralBuckling(250.0)(m, r);
                      m.State.Flags = CALC_ResultsState::kFlagNoLateralBuckling;
                  },
                  {},
                  Range(32, 43)},
        ShownCase{"BucklingAboutYWithMoment",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      Compressed(m, r, 1, 0);
                      r.BuckMyequsd = 10.0;
                  },
                  Range(44, 55),
                  Range(56, 68)},
        ShownCase{"BucklingAboutYWithoutMoment",
                  [](MemberRecords& m, NEN_ResultsData& r) { Compressed(m, r, 1, 0); },
                  {44, 45, 46, 47, 52, 54, 55, 56},
                  {48, 49, 50, 51, 53, 57, 58, 68}},
        ShownCase{"BucklingAboutZWithMoment",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      Compressed(m, r, 0, 1);
                      r.BuckMzequsd = 5.0;
                  },
                  [] {
                      std::vector<SHORT> lines = Range(57, 67);
                      lines.push_back(44);
                      return lines;
                  }(),
                  [] {
                      std::vector<SHORT> lines = Range(45, 56);
                      lines.push_back(68);
                      return lines;
                  }()},
        ShownCase{"BucklingAboutZWithNegativeMoment",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      Compressed(m, r, 0, 1);
                      r.BuckMzequsd = -1.0;
                  },
                  {44, 57, 58, 59, 64, 66, 67, 68},
                  {60, 61, 62, 63, 65}},
        ShownCase{"NoCompression",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      Compressed(m, r, 1, 1);
                      // Both axes are flagged as checked, yet a force of 0 hides the whole block,
                      // title included.
                      m.Param.Forces.PointFx = 0.0;
                  },
                  {},
                  Range(44, 68)},
        ShownCase{"Tension",
                  [](MemberRecords& m, NEN_ResultsData& r) {
                      Compressed(m, r, 1, 1);
                      m.Param.Forces.PointFx = -10.0;
                  },
                  {},
                  Range(44, 68)},
        ShownCase{"CompressionWithoutBucklingChecks",
                  [](MemberRecords& m, NEN_ResultsData& r) { Compressed(m, r, 0, 0); },
                  {},
                  Range(44, 68)},
        ShownCase{"GoverningLineWithTwoTerms",
                  [](MemberRecords&, NEN_ResultsData& r) { Store(r, {.terms = 2, .c1 = 0.5, .c2 = 0.7, .ratio = 1.2}); },
                  {73, 74},
                  {75}},
        ShownCase{"GoverningLineWithThreeTerms",
                  [](MemberRecords&, NEN_ResultsData& r) { Store(r, {.terms = 3, .ratio = 0.2}); },
                  {73, 74, 75},
                  {}},
        ShownCase{"NoGoverningLine",
                  [](MemberRecords&, NEN_ResultsData& r) { Store(r, {.terms = 3, .ratio = 0.0}); },
                  {70, 71, 72, 76},
                  {73, 74, 75}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NenResultsTest, GoverningLineIsTheFirstShownLineOfTheLargestRatio)
{
    Store(results, {.point = 1, .terms = 0, .ratio = 1.0});  // another point, passing: not shown
    StoreMessage(results, 20);
    Store(results, {.point = 0, .terms = 2, .c1 = 0.5, .c2 = 0.7, .ratio = 1.2});
    // Its clause and number of terms differ from those of the line before, so choosing this one
    // instead would also change the texts expected below.
    Store(results, {.point = 3, .terms = 3, .clause1 = 26770, .ratio = 1.2});
    A_NEN_AllResults p = Presentation();
    // An assertion that stops the test, since the texts that follow mean nothing for another
    // governing line.
    ASSERT_EQ(p.GoverningCheckLine(), std::optional<std::size_t>(2));
    // 26771 is text 22237; 22202 and 22402 are 22457 + 1 and 22323 + 1, with their texts.
    ExpectColumns(p, 70, {"Standard", "NEN 6771", "", "Standard of the governing check", ""});
    ExpectColumns(p, 71, {"Clause", "Flexural buckling", "", "Clause of the governing check", ""});
    ExpectColumns(p, 72, {"Formula", "Nc;s;d / (ωbuc;z Nc;u;d)", "", "Formula of the governing check", ""});
    ExpectColumns(p, 73, {"Term 1", "0.500", "", "First term of the formula", ""});
    ExpectColumns(p, 74, {"Term 2", "0.700", "", "Second term of the formula", ""});
    ExpectColumns(p, 76, {"Ratio", "1.20", "", "Largest utilisation ratio", ""});
    EXPECT_EQ(p.GetLineType(70), 6);
    EXPECT_EQ(p.GetLineType(73), 6);
}

TEST_F(NenResultsTest, WithoutAGoverningLineTheClausesAreEmptyAndTheRatioIsZero)
{
    Store(results, {.terms = 1, .c1 = 3.0, .ratio = 0.0});
    Store(results, {.terms = 1, .ratio = -0.5});
    A_NEN_AllResults p = Presentation();
    EXPECT_FALSE(p.GoverningCheckLine());
    for (SHORT line : {70, 71, 72, 73}) EXPECT_EQ(p.GetLineComponent(line, 2).Str(), "") << line;
    EXPECT_EQ(p.GetLineComponent(76, 2).Str(), "0.00");
}

TEST_F(NenResultsTest, GoverningClausesWithoutTextAreQuestionMarks)
{
    // The ratio of 0.4 makes the line govern, so the question marks come from the clause numbers,
    // 0 among them, and not from a missing line.
    Store(results, {.terms = 0, .clause1 = 12345, .clause2 = 0, .clause3 = 20011, .ratio = 0.4});
    A_NEN_AllResults p = Presentation();
    for (SHORT line : {70, 71, 72}) EXPECT_EQ(p.GetLineComponent(line, 2).Str(), "?") << line;
}

// The governing line's terms in the form its LineValue selects.
struct TermsCase {
    const char* name;
    // Stored as the line's value, which selects how c1 to c3 are written; it is not itself shown
    // in the terms.
    double value;
    double c1, c2, c3;
    std::array<const char*, 3> texts;
};

void PrintTo(const TermsCase& c, std::ostream* os) { *os << c.name; }

class GoverningTerms : public NenResultsTest, public testing::WithParamInterface<TermsCase> {};

TEST_P(GoverningTerms, InTheFormOfTheLine)
{
    const TermsCase& c = GetParam();
    Store(results, {.terms = 3, .value = c.value, .c1 = c.c1, .c2 = c.c2, .c3 = c.c3, .ratio = 0.9});
    A_NEN_AllResults p = Presentation();
    for (SHORT t = 0; t < 3; ++t) EXPECT_EQ(p.GetLineComponent(static_cast<SHORT>(73 + t), 2).Str(), c.texts[t]);
}

// Values a little off the exact selector are used on purpose of the tolerance: 1000.4 still
// divides by 1000, so 40 becomes 0.0400, while 1000.6 is too far and leaves the terms empty.
// Stresses keep their sign and get a prefix, with 143.46 cut to three digits as "sx=143".
INSTANTIATE_TEST_SUITE_P(
    Forms, GoverningTerms,
    testing::Values(TermsCase{"Sum", 0.4, 0.118621, 0.612643, 0.400046, {"0.119", "0.613", "0.400"}},
                    TermsCase{"Stresses", 1.3, 143.46, -20.0, 5.0, {"sx=143", "sy=-20.0", "txy=5.00"}},
                    // 2500 / 1000, 700 / 1000, 40 / 1000
                    TermsCase{"PerThousand", 1000.4, 2500.0, 700.0, 40.0, {"2.50", "0.700", "0.0400"}},
                    // 3.2·10⁶ / 10⁶
                    TermsCase{"PerMillion", 999999.6, 3.2e6, 4.5e7, 1.0e5, {"3.20", "45.0", "0.100"}},
                    TermsCase{"NoForm", 1000.6, 1.0, 2.0, 3.0, {"", "", ""}},
                    TermsCase{"NoFormBetweenSumAndStresses", 0.5, 1.0, 2.0, 3.0, {"", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit itself is excluded: 1.49 is 0.49 from 1 and is accepted, 1.5 is exactly 0.5 away and
// is not. A value of 0.5 therefore belongs neither to 0 nor to 1.
TEST(FormulaForm, ChosenWithinHalfOfItsValue)
{
    EXPECT_EQ(FormulaFormOf(0.0), NEN_FormulaForm::Sum);
    EXPECT_EQ(FormulaFormOf(-0.49), NEN_FormulaForm::Sum);
    EXPECT_EQ(FormulaFormOf(1.49), NEN_FormulaForm::Stresses);
    EXPECT_EQ(FormulaFormOf(1.5), NEN_FormulaForm::None);
    EXPECT_EQ(FormulaFormOf(999.6), NEN_FormulaForm::PerThousand);
    EXPECT_EQ(FormulaFormOf(1000000.4), NEN_FormulaForm::PerMillion);
    EXPECT_EQ(FormulaFormOf(1000000.5), NEN_FormulaForm::None);
}

TEST_F(NenResultsTest, GetResAnswersTheObjectsOwnCopy)
{
    results.LineCount = 7;
    A_NEN_AllResults p = Presentation();
    // Changed after the presentation was made; the count of 7 read below shows that the copy was
    // taken at that moment.
    results.LineCount = 9;
    auto* own = static_cast<NEN_ResultsData*>(p.GetRes());
    // The pointer leads into the presentation itself, so it is valid only as long as p exists.
    EXPECT_EQ(own, &p.Results);
    EXPECT_EQ(own->LineCount, 7);
}

}  // namespace
}  // namespace steelnl_testing
