// Lines and keys of the four whole checks worked by hand in calc_whole_check_test.cpp; the
// numbers here are those hand values (six significant digits), compared to 2e-5 relative: one
// unit in the sixth digit.
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steeljp/tests/results_lines_fixture.h"

namespace {

using steeljp::RES_Results;
using steeljp::testing::FakeCheckAccessors;
using steeljp_test::Forces;
using steeljp_test::ResultsLinesTest;

const std::regex kNumber(R"(-?[0-9]+(\.[0-9]+)?(e[+-]?[0-9]+)?)");

// The text with every number replaced by '#', and the numbers in order.
std::string Skeleton(const std::string& text, std::vector<double>& numbers)
{
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), kNumber), end; it != end; ++it) {
        out.append(last, text.cbegin() + it->position());
        out += '#';
        numbers.push_back(std::strtod(it->str().c_str(), nullptr));
        last = text.cbegin() + it->position() + it->length();
    }
    out.append(last, text.cend());
    return out;
}

::testing::AssertionResult SameResultLine(const std::string& actual, const std::string& expected)
{
    std::vector<double> a, e;
    if (Skeleton(actual, a) != Skeleton(expected, e) || a.size() != e.size())
        return ::testing::AssertionFailure() << "\"" << actual << "\" is not \"" << expected << "\"";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - e[i]) > 2e-5 * std::fabs(e[i]))
            return ::testing::AssertionFailure() << "\"" << actual << "\": " << a[i] << " is not " << e[i];
    return ::testing::AssertionSuccess();
}

struct KeyLine {
    const char* key;
    const char* line;
};

class WholeCheckLinesTest : public ResultsLinesTest {
protected:
    // Runs the check and hands its record, definition and forces to the results.
    void Check(FakeCheckAccessors& a, const Forces& forces, int status)
    {
        steeljp::CODE_Calc calc(a);
        ASSERT_EQ(calc.CheckMember(), status);
        Rec() = calc.Result();
        Def() = a.def;
        SetForces(forces);
    }

    void ExpectValues(const std::vector<KeyLine>& keys)
    {
        for (const KeyLine& k : keys) {
            std::string line, second;
            EXPECT_EQ(results.GetValueKey(k.key, line, second), 1) << k.key;
            EXPECT_TRUE(SameResultLine(line, k.line)) << k.key;
        }
    }

    void ExpectConditions(const std::vector<const char*>& texts)
    {
        for (const char* t : texts) {
            std::string text = t;
            EXPECT_EQ(results.GetConditionKey(text), 1) << t;
        }
    }
};

// H-400×200×8×13 beam-column, N = 200 kN, My = 40 kN·m: section case NMy, member case NcMy1 and
// NcMy2; webRatioMax 70.8850, flangeRatioMax = 0.53 k = 15.6538, b/tf = 7.69231.
TEST_F(WholeCheckLinesTest, HSectionBeamColumn)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 200e3}, {2, 40e3}});
    Check(a, Forces{200e3, 40e3}, 1);
    ExpectValues({
        {"VerifLine1",
         "S21262 : d/tw = 42.75 < 70.885 = (d/tw),max;   S21297 : b/tf = 7.69231 < 15.6538 = (b/tf),max  [8]     S21286"},
        {"VerifLine2", "Sig,max/f,t = 0.370417 < 1   [5.5]"},
        {"VerifLine3", ""},
        {"VerifLine4", ""},  // the limit slenderness was not asked for
        {"VerifLine5", "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by = 0.845133 < 1   [6.1]"},
        {"VerifLine6", "(t,Sig,by-Sig,c)/f,t = 0.0641693 < 1   [6.1]"},
        {"ForN", "N,c = 200 kN"},
        {"MomMy", "M,y = 40 kNm"},
        {"Sigc", "Sig,c = 23.9894 MPa"},
        {"cSigby", "c,Sig,by = 34.0426 MPa"},
        {"LbuckMe", "M,e = 251.767 kNm"},
        {"LbuckLamb", "Lam,b = 1.04726"},
        {"LbuckVb", "v,b = 1.9387"},
        {"LbuckFby", "f,by = 84.6544 MPa"},
        {"BuckLamy", "Lam,y = 35.7373"},
        {"BuckLamz", "Lam,z = 131.335"},
        {"BuckFcy", "f,cy = 145.34 MPa"},
        {"BuckFcz", "f,cz = 54.1526 MPa"},
        {"BuckVz", "v,z = 2.30138"},
        {"SecModY", "S21463 = 1175000 mm3"},  // Iy / 0.2 m at both fibres
        {"MemPassOrFail", "S21030"},
    });
    ExpectConditions({"Buckling=ON", "BuckY=BuckTypeY7", "BuckZ=BuckTypeZ7", "LoadY=LoadTypeY1", "LaterBuck=ON",
                      "IsWebCtrl=ON", "IsFlangeCtrl=ON", "IsVerifLine3=OFF", "IsVerifLine4=OFF"});
}

// The same section as a 10 m beam under My = 120 kN·m: lateral-torsional buckling fails with
// ufbMy = 1.65950 (C = 1.3, Me = 156915 N·m, fbY = 61.5412 N/mm²).
TEST_F(WholeCheckLinesTest, BeamFailingInLateralTorsionalBuckling)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.memberLength = 10.0;
    a.def.loadType = 0;
    a.Values({{2, 120e3}, {40, 120e3}, {44, 60e3}});
    Check(a, Forces{0.0, 120e3}, 0);
    ExpectValues({
        {"VerifLine2", "Sig,max/f,t = 0.651879 < 1   [5.5]"},
        {"VerifLine5", "c,Sig,by/f,by = 1.6595 > 1   [6.1]"},
        {"VerifLine6", ""},
        {"ForN", ""},
        {"MomMy", "M,y = 120 kNm"},
        {"LbuckLb", "l,b = 10 m"},
        {"LbuckC", "C = 1.3"},
        {"LbuckMe", "M,e = 156.915 kNm"},
        {"LbuckPLamb", "p,Lam,b = 0.45"},
        {"LbuckFby", "f,by = 61.5412 MPa"},
        {"fby", ""},
        {"MemPassOrFail", "S21029"},
    });
    ExpectConditions({"BuckY=BuckTypeY12", "LoadY=LoadTypeY0", "LaterBuck=ON", "LoadType=LType1",
                      "IsVerifLine5=ON", "IsVerifLine6=OFF"});
}

// Tension N = -1000 kN on the net area (factor 0.85): ufsNt = 0.900730, sigT = 141.114 N/mm².
TEST_F(WholeCheckLinesTest, TensionMember)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.netAreaFactor = 0.85;
    a.Value(0, -1000e3);
    Check(a, Forces{-1000e3}, 1);
    ExpectValues({
        {"VerifLine1", ""},
        {"VerifLine2", "Sig,t/f,t = 0.90073 < 1   [5.5]"},
        {"VerifLine5", "S21035"},  // no member check and no slenderness
        {"VerifLine6", ""},
        {"ForN", "N,t = -1000 kN"},
        {"Sigc", "Sig,t = 141.114 MPa"},
        {"Sigmax", "Sig,max = 141.114 MPa"},
        {"BuckLamy", ""},
        {"MemPassOrFail", "S21030"},
    });
    ExpectConditions({"Buckling=OFF", "LoadCaseY=OFF", "LaterBuck=OFF", "LatBT=LatBuckType0", "IsWebCtrl=OFF",
                      "IsVerifLine1=OFF", "StrIsLine1=ON"});
}

// Angle L-100×100×7 under N = 50 kN: b/t = 14.2857 over 0.44 k = 12.9956 (flangeCheck 1.09927),
// ufsNc = 0.234324, ufbN = 0.300332.
TEST_F(WholeCheckLinesTest, AngleOverItsWidthThicknessLimit)
{
    FakeCheckAccessors a;
    steeljp::testing::SetAngle100(a);
    a.Value(0, 50e3);
    Check(a, Forces{50e3}, 1);
    ExpectValues({
        {"VerifLine1", "S21297 : b/tf = 14.2857 > 12.9956 = (b/tf),max [8]     S21285"},
        {"VerifLine2", "Sig,c/f,t = 0.234324 < 1   [5.5]"},
        {"VerifLine5", "Sig,c/MinVal(f,cy;f,cz) = 0.300332 < 1   [6.1]"},
        {"VerifLine6", ""},
        {"ForN", "N,c = 50 kN"},
        {"Sigc", "Sig,c = 36.7107 MPa"},
        {"BuckLamy", "Lam,y = 64.9866"},
        {"MemPassOrFail", "S21030"},  // the width-thickness ratio does not govern
    });
    ExpectConditions({"IsWebCtrl=OFF", "IsFlangeCtrl=ON", "Buckling=ON", "LoadY=LoadTypeY0", "LaterBuck=OFF"});
}

}  // namespace
