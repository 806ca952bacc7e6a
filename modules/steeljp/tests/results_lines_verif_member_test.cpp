// Verification lines 4 to 6 (slenderness and the buckling interactions) over records filled by
// hand. Language string n reads "S<n>"; the admissible ratio is 1.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/results_lines_fixture.h"

namespace {

using steeljp::CODE_Result;
using steeljp::RES_Results;
using steeljp_test::Forces;
using steeljp_test::ResultsLinesTest;

using LineCase = steeljp_test::LineCase;
using MemberLineTest = ResultsLinesTest;

// A compressed member with the slenderness limit checked about both axes.
void Slender(CODE_Result& r)
{
    r.sigN = 24e6;
    r.slenderLimitChecked = 1;
    // The two axes get clearly different ratios, 36 and 130, so a text that swapped y and z would
    // not match. The limits are equal, which makes the ratio the one number that tells the parts
    // apart.
    r.lamY = 36.0;
    r.lamYMax = 200.0;
    r.lamZ = 130.0;
    r.lamZMax = 200.0;
}

// Rows start from Slender and then alter the fields their label names. Clearing buckZ or buckY
// drops that axis from the text, together with the ten blanks that separate the two parts. The
// sign is strict: 130 against 200 prints "<", while 200 against 200 already prints ">".
const std::vector<LineCase> kLine4 = {
    {"both axes", Slender, "Lam,y = 36 < 200 = Lam,ymax          Lam,z = 130 < 200 = Lam,zmax    [11.2]"},
    {"y only", [](CODE_Result& r) { Slender(r), r.buckZ = 0; }, "Lam,y = 36 < 200 = Lam,ymax    [11.2]"},
    {"z only", [](CODE_Result& r) { Slender(r), r.buckY = 0; }, "Lam,z = 130 < 200 = Lam,zmax    [11.2]"},
    // Item 38 needs the z flag for presence, not for its texts.
    {"neither axis: the z part", [](CODE_Result& r) { Slender(r), r.buckY = 0, r.buckZ = 0; },
     "Lam,z = 130 < 200 = Lam,zmax    [11.2]"},
    {"z over its limit", [](CODE_Result& r) { Slender(r), r.lamZ = 250.0; },
     "Lam,y = 36 < 200 = Lam,ymax          Lam,z = 250 > 200 = Lam,zmax    [11.2]"},
    {"z at its limit", [](CODE_Result& r) { Slender(r), r.lamZ = 200.0; },
     "Lam,y = 36 < 200 = Lam,ymax          Lam,z = 200 > 200 = Lam,zmax    [11.2]"},
    {"limit not checked", [](CODE_Result& r) { Slender(r), r.slenderLimitChecked = 0; }, ""},
};

TEST_F(MemberLineTest, Line4SlendernessUnderCompression)
{
    // The force is not part of the record, so it is set once for the whole table. A positive first
    // value is compression here; without it the rows that expect text would give an empty line.
    SetForces(Forces{200e3});
    Check(&RES_Results::GetVerifLine4, kLine4);
}

TEST_F(MemberLineTest, Line4EmptyWithoutCompressiveForce)
{
    Slender(Rec());
    for (double n : {0.0, 1e-6, -100e3}) {
        SetForces(Forces{n});
        EXPECT_EQ(Line(&RES_Results::GetVerifLine4), "") << n;
    }
    // Without point data there is no force to read, and the line has to come back empty instead of
    // following the null pointer.
    results.SetPointData(nullptr);
    EXPECT_EQ(Line(&RES_Results::GetVerifLine4), "");
}

// The pointer to member lets one helper fill whichever ratio belongs to the case. Number and field
// must be passed as a matching pair: case 4 reads ufbNcMy1, so filling another ratio with case 4
// would not put its value in the line.
void Case1(CODE_Result& r, SHORT memberCase, double CODE_Result::*ratio, double value)
{
    r.memberCase = memberCase;
    r.*ratio = value;
}

// Both axes buckle (reset flags), so the axial term is "Sig,c/MinVal(f,cy;f,cz)".
const std::vector<LineCase> kLine5 = {
    {"no case, no slenderness: fallback", [](CODE_Result&) {}, "S21035"},
    {"N", [](CODE_Result& r) { Case1(r, 1, &CODE_Result::ufbN, 0.5); }, "Sig,c/MinVal(f,cy;f,cz) = 0.5 < 1   [6.1]"},
    {"My", [](CODE_Result& r) { Case1(r, 2, &CODE_Result::ufbMy, 1.5); }, "c,Sig,by/f,by = 1.5 > 1   [6.1]"},
    {"MyMz", [](CODE_Result& r) { Case1(r, 3, &CODE_Result::ufbMyMz, 0.5); },
     "MaxVal(c,Sig,by/f,by + c,Sig,bz/f,bz ; t,Sig,by/f,t + t,Sig,bz/f,t) = 0.5 < 1   [6.1]"},
    {"NcMy1", [](CODE_Result& r) { Case1(r, 4, &CODE_Result::ufbNcMy1, 0.845); },
     "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by = 0.845 < 1   [6.1]"},
    {"NtMy1", [](CODE_Result& r) { Case1(r, 5, &CODE_Result::ufbNtMy1, 0.5); },
     "(Sig,t + t,Sig,by)/f,t = 0.5 < 1   [6.2]"},
    {"NcMz1", [](CODE_Result& r) { Case1(r, 6, &CODE_Result::ufbNcMz1, 0.5); },
     "Sig,c/MinVal(f,cy;f,cz) + c,Sig,bz/f,bz = 0.5 < 1   [6.1]"},
    {"NcMyMz1", [](CODE_Result& r) { Case1(r, 7, &CODE_Result::ufbNcMyMz1, 1.0); },
     "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by + c,Sig,bz/f,bz = 1 > 1   [6.1]"},
    {"NtMyMz1", [](CODE_Result& r) { Case1(r, 8, &CODE_Result::ufbNtMyMz1, 0.5); },
     "(Sig,t + t,Sig,by + t,Sig,bz)/f,t = 0.5 < 1   [6.2]"},
    {"NcMy1 with y buckling alone", [](CODE_Result& r) { Case1(r, 4, &CODE_Result::ufbNcMy1, 0.5), r.buckZ = 0; },
     "Sig,c/f,cy + c,Sig,by/f,by = 0.5 < 1   [6.1]"},
    {"second row only", [](CODE_Result& r) { r.memberCase2 = 1, r.ufbNcMy2 = 0.5; }, ""},
    {"slenderness only", [](CODE_Result& r) { r.slenderLimitChecked = 1; }, ""},
    {"case outside the table", [](CODE_Result& r) { Case1(r, 9, &CODE_Result::ufbN, 0.5); }, ""},
};

// No force is set, since the record decides this line. The fallback S21035 needs memberCase,
// memberCase2 and slenderLimitChecked all unset: setting memberCase2 to 1 or the slenderness flag
// alone already gives an empty text, and so does case 9, one past the last entry.
TEST_F(MemberLineTest, Line5FirstRowOfBucklingChecks) { Check(&RES_Results::GetVerifLine5, kLine5); }

void Case2(CODE_Result& r, SHORT memberCase2, double CODE_Result::*ratio, double value)
{
    r.memberCase2 = memberCase2;
    r.*ratio = value;
}

const std::vector<LineCase> kLine6 = {
    {"no case", [](CODE_Result& r) { Case1(r, 1, &CODE_Result::ufbN, 0.5); }, ""},
    {"NcMy2", [](CODE_Result& r) { Case2(r, 1, &CODE_Result::ufbNcMy2, 0.0625); },
     "(t,Sig,by-Sig,c)/f,t = 0.0625 < 1   [6.1]"},
    {"NtMy2", [](CODE_Result& r) { Case2(r, 2, &CODE_Result::ufbNtMy2, 0.5); },
     "(c,Sig,by-Sig,t)/f,by = 0.5 < 1   [6.2]"},
    {"NcMz2", [](CODE_Result& r) { Case2(r, 3, &CODE_Result::ufbNcMz2, 0.5); },
     "(t,Sig,bz-Sig,c)/f,t = 0.5 < 1   [6.1]"},
    {"NcMyMz2", [](CODE_Result& r) { Case2(r, 4, &CODE_Result::ufbNcMyMz2, 2.0); },
     "(t,Sig,by+t,Sig,bz-Sig,c)/f,t = 2 > 1   [6.1]"},
    {"NtMyMz2", [](CODE_Result& r) { Case2(r, 5, &CODE_Result::ufbNtMyMz2, 0.5); },
     "(c,Sig,by-Sig,t)/f,by + c,Sig,bz/f,bz = 0.5 < 1   [6.2]"},
    {"case outside the table", [](CODE_Result& r) { Case2(r, 6, &CODE_Result::ufbNcMy2, 0.5); }, ""},
};

TEST_F(MemberLineTest, Line6SecondRowOfBucklingChecks) { Check(&RES_Results::GetVerifLine6, kLine6); }

}  // namespace
