/*
 * Drives the calculation base through a minimal subclass and the host records of a fixture.
 * SetEnvironment hands over the addresses of records that the fixture owns, so a test changes a
 * field and the next call sees it without a new SetEnvironment. The tests cover the flag that
 * CalculMember sets, the stored pointers and the answers of CheckProf, including a switch outside
 * the object that forces it to fail.
 */
#include <gtest/gtest.h>

#include "host/libs/fwc/dsnc/check_prof.h"
#include "hostapi/fwc/calc_interface.h"
#include "hostapi/memb_definition.h"

namespace {

// The smallest module calculation: the framework's base and the two operations it leaves open.
class BaseCalc : public CALC_CodeCalcInterface {
public:
    double MaxPointRatio() override { return 0.0; }
    CALC_ResultsPresentationInterface* CreateDetailedResults() override { return nullptr; }
};

class CodeCalcInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A profile that CheckProf accepts, so each test changes only what it is about. Shape 20
        // is also one that CalculMember does not mark.
        param.Profile.ShapeCode = 20;
        param.Profile.Area = 5.38e-3;
        calc.SetEnvironment(nullptr, &param, &state);
    }

    BaseCalc calc;
    CALC_Param param;
    CALC_ResultsState state;
};

TEST_F(CodeCalcInterfaceTest, CalculMemberMarksShapes1_3And5)
{
    for (SHORT shape : {1, 3, 5}) {
        // Reset in each round: the bit left by the previous shape would hide a shape that sets
        // nothing. The mark is 0x10, and 0x4 | 0x10 = 0x14 shows that the bit already there
        // survives.
        state.Flags = 0x4;
        param.Profile.ShapeCode = shape;
        EXPECT_EQ(calc.CalculMember(), 0) << shape;
        EXPECT_EQ(state.Flags, 0x14) << shape;
    }
    for (SHORT shape : {0, 2, 4, 20}) {
        state.Flags = 0x4;
        param.Profile.ShapeCode = shape;
        EXPECT_EQ(calc.CalculMember(), 0) << shape;
        EXPECT_EQ(state.Flags, 0x4) << shape;
    }
}

TEST_F(CodeCalcInterfaceTest, SetEnvironmentKeepsTheHostsRecords)
{
    MEMB_Definition definition;
    calc.SetEnvironment(&definition, &param, &state);
    EXPECT_EQ(calc.Definition, &definition);
    EXPECT_EQ(calc.Param, &param);
    EXPECT_EQ(calc.State, &state);
}

struct ProfCase {
    const char* name;
    SHORT shape;
    double area;
    int answer;
};

// Joins the fixture with the parameter, so SetUp runs before each case and the case overwrites
// only shape and area.
class CheckProf : public CodeCalcInterfaceTest, public ::testing::WithParamInterface<ProfCase> {};

TEST_P(CheckProf, AnswersWhetherTheMemberHasAUsableProfile)
{
    param.Profile.ShapeCode = GetParam().shape;
    param.Profile.Area = GetParam().area;
    EXPECT_EQ(calc.CheckProf(kBadProfParsAny, kProfSection), GetParam().answer);
    // The same body answers through both bases that declare it.
    EXPECT_EQ(static_cast<CCOM_Calc&>(calc).CheckProf(kBadProfParsAny, kProfSection), GetParam().answer);
    EXPECT_EQ(static_cast<NCOM_Calc&>(calc).CheckProf(kBadProfParsAny, kProfSection), GetParam().answer);
}

// Both limits are strict: shape 0 and area 0 are refused like the negative values, while shape 1
// with area 1e-6 passes.
INSTANTIATE_TEST_SUITE_P(Cases, CheckProf, ::testing::Values(
    ProfCase{"usable", 20, 5.38e-3, 1},
    ProfCase{"shape_1", 1, 1e-6, 1},
    ProfCase{"shape_0", 0, 5.38e-3, 0},
    ProfCase{"negative_shape", -3, 5.38e-3, 0},
    ProfCase{"area_0", 20, 0.0, 0},
    ProfCase{"negative_area", 20, -1e-3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeCalcInterfaceTest, CheckProfWithoutParametersAnswers0)
{
    // With null parameters there is no profile to read, and the answer is 0 as for an unusable
    // one.
    calc.SetEnvironment(nullptr, nullptr, &state);
    EXPECT_EQ(calc.CheckProf(kBadProfParsAny, kProfSection), 0);
}

TEST_F(CodeCalcInterfaceTest, ForcedFailureMakesEveryProfileTestAnswer0)
{
    DSNC_ForceProfileTestFailure(1);
    const int forced = calc.CheckProf(kBadProfParsAny, kProfSection);
    // The switch is not part of calc, so it goes back to 0 before the checks; left at 1 it would
    // make the later profile tests answer 0 too.
    DSNC_ForceProfileTestFailure(0);
    EXPECT_EQ(forced, 0);
    EXPECT_EQ(calc.CheckProf(kBadProfParsAny, kProfSection), 1);
}

}  // namespace
