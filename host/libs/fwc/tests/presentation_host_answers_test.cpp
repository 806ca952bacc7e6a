// What the reference host answers from a code-results object's own records: the member's
// verdict, the material's name and the comment on the force activity.
#include <gtest/gtest.h>

#include <string>

#include "host/libs/fwc/tests/presentation_records.h"
#include "hostapi/fwc/presentation.h"

namespace {

using fwc::testing::MemberRecords;
using Results = CALC_ResultsPresentationInterface;

struct VerdictCase {
    const char* name;
    SHORT calcStatus;
    SHORT resultCode;
    LONG flags;
    LONG unsupported;
    const char* text;
    SHORT number;
};

class MemberVerdicts : public ::testing::TestWithParam<VerdictCase> {};

// Asked through the base's table, as a module's report key asks it.
TEST_P(MemberVerdicts, FollowTheStateOfTheCalculation)
{
    const VerdictCase& c = GetParam();
    MemberRecords records;
    records.state.CalcStatus = c.calcStatus;
    records.state.ResultCode = c.resultCode;
    records.state.Flags = c.flags;
    records.state.Unsupported = c.unsupported;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    Results& base = results;
    CString text("before");
    base.ElemYESorNO(text);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(base.ElemYESorNO(), c.number);
}

// CalculMember's answers: 1 passes, 0 fails, -1 stopped at the slenderness limit, -2 and -3 not
// checked. A state no calculation ran on (CalcStatus -1, the record's default) or a section the
// module rejected has no verdict, whatever ResultCode holds.
INSTANTIATE_TEST_SUITE_P(
    States, MemberVerdicts,
    ::testing::Values(VerdictCase{"Passes", 0, 1, 0x14, 0, "YES", 1},
                      VerdictCase{"Fails", 0, 0, 0, 0, "NO", 0},
                      VerdictCase{"SlendernessLimit", 0, -1, 0x1, 0, "NO", 0},
                      VerdictCase{"NotCheckable", 0, -2, 0, 0, "not checkable", 0},
                      VerdictCase{"SectionNotChecked", 0, -3, 0, 0, "not checkable", 0},
                      VerdictCase{"UnknownResult", 0, 2, 0, 0, "not checkable", 0},
                      VerdictCase{"NoCalculationRan", -1, 1, 0, 0, "not checkable", 0},
                      VerdictCase{"OtherCalcStatus", 3, 1, 0, 0, "not checkable", 0},
                      VerdictCase{"UnsupportedShapeFlag", 0, 1, 0x8000, 0, "not checkable", 0},
                      VerdictCase{"UnsupportedSection", 0, 1, 0, 1, "not checkable", 0}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST(HostAnswers, TheVerdictIsTheObjectsOwnCopy)
{
    MemberRecords records;
    records.state.CalcStatus = 0;
    records.state.ResultCode = 0;
    records.state.Flags = 0;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    records.state.ResultCode = 1;
    CString text;
    results.ElemYESorNO(text);
    EXPECT_STREQ(text, "NO");
}

TEST(HostAnswers, MaterialLineTwoColumnFourIsTheMaterialsName)
{
    MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    Results& base = results;
    EXPECT_STREQ(base.GetMaterLineComponent(2, 4), "S235");
    // the host holds nothing else of the material lines
    EXPECT_STREQ(base.GetMaterLineComponent(2, 1), "[code GetMaterLineComponent 2 1]");
    EXPECT_STREQ(base.GetMaterLineComponent(1, 4), "[code GetMaterLineComponent 1 4]");
    EXPECT_STREQ(base.GetMaterLineComponent(3, 4), "[code GetMaterLineComponent 3 4]");

    records.param.Material.Name.clear();
    CALC_CodePresentationInterface unnamed(records.definition, records.param, records.state);
    EXPECT_STREQ(unnamed.GetMaterLineComponent(2, 4), "");
}

TEST(HostAnswers, NoCommentOnTheForceActivity)
{
    const MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    CString text("before");
    EXPECT_EQ(results.ForcesActivityComment(text), 0);
    EXPECT_STREQ(text, "");
    Results plain(7);
    text = "before";
    EXPECT_EQ(plain.ForcesActivityComment(text), 0);
    EXPECT_STREQ(text, "");
}

// The results base without records keeps its placeholders: it holds no state to judge.
TEST(HostAnswers, ThePlainBaseHasNoVerdict)
{
    Results plain(7);
    CString text;
    plain.ElemYESorNO(text);
    EXPECT_STREQ(text, "[base ElemYESorNO]");
    EXPECT_EQ(plain.ElemYESorNO(), kPresentationBaseAnswer);
}

}  // namespace
