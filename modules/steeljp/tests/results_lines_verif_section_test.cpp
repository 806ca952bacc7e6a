// Verification lines 1 to 3 (width-thickness ratios, strength, shear) over records filled by
// hand. Language string n reads "S<n>"; the admissible ratio is 1 unless a case says otherwise.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/results_lines_fixture.h"

namespace {

using steeljp::CODE_Result;
using steeljp::RES_Results;
using steeljp_test::ResultsLinesTest;

using LineCase = steeljp_test::LineCase;
using VerifLineTest = ResultsLinesTest;

// Printed ratios and check values are separate fields: the text shows webRatio and webRatioMax,
// while webCheck decides the sign and the class. A row that changes one without the other
// therefore shows which of them the line reads.
void WebAndFlange(CODE_Result& r)
{
    r.webRatio = 42.75;
    r.webRatioMax = 70.5;
    r.webCheck = 0.6;
    r.flangeRatio = 7.5;
    r.flangeRatioMax = 15.5;
    r.flangeCheck = 0.5;
}

// Items 69 and 70 judge by V2: below 1.000001 "S21235", else "S21298" (then class "S21285").
const std::vector<LineCase> kLine1 = {
    {"both plates", WebAndFlange,
     "S21262 : d/tw = 42.75 < 70.5 = (d/tw),max;   S21297 : b/tf = 7.5 < 15.5 = (b/tf),max  [8]     S21286"},
    {"web check exactly 1",
     [](CODE_Result& r) {
         WebAndFlange(r);
         r.webCheck = 1.0;
     },
     "S21262 : d/tw = 42.75 < 70.5 = (d/tw),max;   S21297 : b/tf = 7.5 < 15.5 = (b/tf),max  [8]     S21286"},
    {"web check 1.000001",
     [](CODE_Result& r) {
         WebAndFlange(r);
         // The value equals the threshold and is no longer below it. The text then reads "42.75 >
         // 70.5", because the sign follows webCheck and the two printed numbers are not compared.
         // One failing plate is enough to change the class at the end.
         r.webCheck = 1.000001;
     },
     "S21262 : d/tw = 42.75 > 70.5 = (d/tw),max;   S21297 : b/tf = 7.5 < 15.5 = (b/tf),max  [8]     S21285"},
    {"flange over its limit",
     [](CODE_Result& r) {
         WebAndFlange(r);
         r.flangeRatio = 16.0;
         // 16 / 15.5 is about 1.032, which is above the threshold. The ratio and the check are
         // both changed because the first supplies the printed 16 and the second the ">".
         r.flangeCheck = 16.0 / 15.5;
     },
     "S21262 : d/tw = 42.75 < 70.5 = (d/tw),max;   S21297 : b/tf = 16 > 15.5 = (b/tf),max  [8]     S21285"},
    {"web only",
     [](CODE_Result& r) {
         WebAndFlange(r);
         // A limit of 0 marks the plate as absent and removes its part, although its ratio and
         // check are still filled. The semicolon after the web part stays.
         r.flangeRatioMax = 0.0;
     },
     "S21262 : d/tw = 42.75 < 70.5 = (d/tw),max;  [8]     S21286"},
    {"flange only",
     [](CODE_Result& r) {
         WebAndFlange(r);
         // Here the clause follows after one blank, where the texts with a web part have two. The
         // comparison is exact, so the spacing is part of the expected result.
         r.webRatioMax = 0.0;
     },
     "S21297 : b/tf = 7.5 < 15.5 = (b/tf),max [8]     S21286"},
    {"neither plate",
     [](CODE_Result& r) {
         WebAndFlange(r);
         // With both limits at 0 the clause and the class text go too, and nothing is left of the
         // line.
         r.webRatioMax = r.flangeRatioMax = 0.0;
     },
     ""},
    {"check not finite",
     [](CODE_Result& r) {
         WebAndFlange(r);
         // A comparison with NaN is false, so "below 1.000001" fails and the plate counts as over
         // its limit. The infinite ratio prints as an empty text, which leaves two blanks between
         // "=" and ">".
         r.webCheck = std::numeric_limits<double>::quiet_NaN();
         r.webRatio = std::numeric_limits<double>::infinity();
     },
     "S21262 : d/tw =  > 70.5 = (d/tw),max;   S21297 : b/tf = 7.5 < 15.5 = (b/tf),max  [8]     S21285"},
};

TEST_F(VerifLineTest, Line1WidthThicknessRatios) { Check(&RES_Results::GetVerifLine1, kLine1); }

// The class text follows the verdict texts: when a verdict reads as string 21236, it is 21300.
TEST_F(VerifLineTest, Line1ClassOfSlendernessVerdict)
{
    // Normally string 21236 reads "S21236" and differs from the passing verdict "S21235". Making
    // the two equal shows that the class is picked by comparing texts: the same checks of 0.6 and
    // 0.5 now end in S21300 instead of S21286.
    LoadLanguage({{21236, "S21235"}});
    WebAndFlange(Rec());
    EXPECT_EQ(Line(&RES_Results::GetVerifLine1),
              "S21262 : d/tw = 42.75 < 70.5 = (d/tw),max;   S21297 : b/tf = 7.5 < 15.5 = (b/tf),max  [8]     S21300");
}

TEST_F(VerifLineTest, Line1WithoutLanguageKeepsNumbers)
{
    // Texts from the language table become empty, so the plate's name before the colon and the
    // class at the end vanish. Signs, numbers, symbols and the blanks around the missing texts
    // remain.
    UnloadLanguage();
    WebAndFlange(Rec());
    Rec().flangeRatioMax = 0.0;
    EXPECT_EQ(Line(&RES_Results::GetVerifLine1), " : d/tw = 42.75 < 70.5 = (d/tw),max;  [8]     ");
}

// Cases 1 to 8 read one ratio each, and a row fills just the one for its case, so reading a
// neighbouring field would lose the 0.25. This matters most for cases 3 to 8, whose texts are
// identical. An equivalent stress above 1e-6 is appended after the case's text, or stands alone
// for case 9; eqStressSide 0 names Tau,z and 1 names Tau,y.
const std::vector<LineCase> kLine2 = {
    {"no case: fallback", [](CODE_Result&) {}, "S21035"},
    {"Nt", [](CODE_Result& r) { r.sectionCase = 1, r.ufsNt = 0.25; }, "Sig,t/f,t = 0.25 < 1   [5.5]"},
    {"Nc", [](CODE_Result& r) { r.sectionCase = 2, r.ufsNc = 0.25; }, "Sig,c/f,t = 0.25 < 1   [5.5]"},
    {"My", [](CODE_Result& r) { r.sectionCase = 3, r.ufsMy = 0.25; }, "Sig,max/f,t = 0.25 < 1   [5.5]"},
    {"Mz", [](CODE_Result& r) { r.sectionCase = 4, r.ufsMz = 0.25; }, "Sig,max/f,t = 0.25 < 1   [5.5]"},
    {"MyMz", [](CODE_Result& r) { r.sectionCase = 5, r.ufsMyMz = 0.25; }, "Sig,max/f,t = 0.25 < 1   [5.5]"},
    {"NMy", [](CODE_Result& r) { r.sectionCase = 6, r.ufsNMy = 0.25; }, "Sig,max/f,t = 0.25 < 1   [5.5]"},
    {"NMz", [](CODE_Result& r) { r.sectionCase = 7, r.ufsNMz = 0.25; }, "Sig,max/f,t = 0.25 < 1   [5.5]"},
    {"NMyMz", [](CODE_Result& r) { r.sectionCase = 8, r.ufsNMyMz = 0.25; }, "Sig,max/f,t = 0.25 < 1   [5.5]"},
    {"ratio above the limit", [](CODE_Result& r) { r.sectionCase = 1, r.ufsNt = 1.25; },
     "Sig,t/f,t = 1.25 > 1   [5.5]"},
    {"ratio equal to the limit", [](CODE_Result& r) { r.sectionCase = 3, r.ufsMy = 0.5, r.limitRatio = 0.5; },
     "Sig,max/f,t = 0.5 > 0.5   [5.5]"},
    {"ratio just below the limit", [](CODE_Result& r) { r.sectionCase = 3, r.ufsMy = 0.875, r.limitRatio = 0.9; },
     "Sig,max/f,t = 0.875 < 0.9   [5.5]"},
    {"ratio not finite", [](CODE_Result& r) { r.sectionCase = 3, r.ufsMy = std::nan(""); },
     "Sig,max/f,t =  > 1   [5.5]"},
    {"My and the equivalent stress",
     [](CODE_Result& r) { r.sectionCase = 3, r.ufsMy = 0.5, r.ufsEq = 0.75, r.eqStressSide = 0; },
     "Sig,max/f,t = 0.5 < 1   [5.5];     sqrt(Sig,fl^2 + 3.0*Tau,z^2)/f,t = 0.75 < 1   [5.5]"},
    {"equivalent stress governs", [](CODE_Result& r) { r.sectionCase = 9, r.ufsEq = 0.75, r.eqStressSide = 1; },
     "sqrt(Sig,fl^2 + 3.0*Tau,y^2)/f,t = 0.75 < 1   [5.5]"},
    {"equivalent stress not above 1e-6", [](CODE_Result& r) { r.sectionCase = 9, r.ufsEq = 1e-6; }, ""},
    {"shear only", [](CODE_Result& r) { r.shearCase = 1, r.ufsQy = 0.5; }, ""},
    {"no case with the equivalent stress", [](CODE_Result& r) { r.ufsEq = 0.75, r.eqStressSide = 1; },
     "S21035;     sqrt(Sig,fl^2 + 3.0*Tau,y^2)/f,t = 0.75 < 1   [5.5]"},
    {"case outside the table", [](CODE_Result& r) { r.sectionCase = 10, r.ufsNt = 0.25; }, ""},
    {"negative case", [](CODE_Result& r) { r.sectionCase = -1, r.ufsNt = 0.25; }, ""},
};

// The fallback S21035 requires both sectionCase and shearCase to be unset, so a shear case alone
// gives an empty line. Section cases -1 and 10 also give an empty text, which pins the lookup at
// both ends of its range.
TEST_F(VerifLineTest, Line2Strength) { Check(&RES_Results::GetVerifLine2, kLine2); }

// A shear case must be set before anything is shown, but the ratios decide which parts appear:
// case 2 prints one part or both, depending on whether ufsQy is above 1e-6. The y part keeps its
// semicolon and four blanks even when nothing follows, and the clause comes with the z part.
const std::vector<LineCase> kLine3 = {
    {"no shear case", [](CODE_Result& r) { r.ufsQy = 0.5, r.ufsQz = 0.5; }, ""},
    {"Qy only", [](CODE_Result& r) { r.shearCase = 1, r.ufsQy = 0.375; }, "Tau,y/f,s = 0.375 < 1;    "},
    {"Qz only", [](CODE_Result& r) { r.shearCase = 2, r.ufsQz = 0.25; }, "Tau,z/f,s = 0.25 < 1   [5.5]"},
    {"both", [](CODE_Result& r) { r.shearCase = 2, r.ufsQy = 0.375, r.ufsQz = 1.0; },
     "Tau,y/f,s = 0.375 < 1;    Tau,z/f,s = 1 > 1   [5.5]"},
    {"ratios not above 1e-6", [](CODE_Result& r) { r.shearCase = 1, r.ufsQy = 1e-6, r.ufsQz = -0.5; }, ""},
};

TEST_F(VerifLineTest, Line3Shear) { Check(&RES_Results::GetVerifLine3, kLine3); }

}  // namespace

namespace {

// A point not checked says why in line 1 and shows no check in the others; a record without a
// reason (from before reasons were kept) shows the lines of its reset values.
TEST_F(ResultsLinesTest, APointNotCheckedGivesItsReasonInsteadOfTheChecks)
{
    using Op = void (steeljp::RES_Results::*)(std::string&);
    const Op lines[] = {&steeljp::RES_Results::GetVerifLine1, &steeljp::RES_Results::GetVerifLine2,
                        &steeljp::RES_Results::GetVerifLine3, &steeljp::RES_Results::GetVerifLine4,
                        &steeljp::RES_Results::GetVerifLine5, &steeljp::RES_Results::GetVerifLine6};
    // The placeholder receives the language string whose number is in notCheckable: 21723 reads
    // "S21723", which gives "Not checkable: S21723".
    LoadLanguage({{21700, "Not checkable: %s"}});
    Rec().Reset();
    Rec().status = -2;
    Rec().notCheckable = 21723;
    EXPECT_EQ(Line(lines[0]), "Not checkable: S21723");
    for (std::size_t n = 1; n < 6; ++n) EXPECT_EQ(Line(lines[n]), "") << "line " << n + 1;

    Rec().notCheckable = 0;
    EXPECT_EQ(Line(lines[1]), "S21035");
}

}  // namespace
