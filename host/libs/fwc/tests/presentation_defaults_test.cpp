/*
 * Pins down what the results classes answer when a module overrides nothing: zeros, nulls and
 * empty texts for some operations, recognisable placeholders for others. The two families of
 * Object_ operations are driven by tables of member pointers, so that one test body serves a whole
 * table, while the other defaults are called one by one or through small lambdas. One test asks a
 * bare base object; the others ask a code-results object by way of its base, so an override in
 * that class shows up in the expected value.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/libs/fwc/tests/presentation_records.h"
#include "hostapi/fwc/presentation.h"

namespace {

using fwc::testing::MemberRecords;
using Results = CALC_ResultsPresentationInterface;
using TextSlot = int (Results::*)(CString&);
using ShortSlot = int (Results::*)(SHORT&);

// The name becomes the last part of the test's name, so it has to be unique within its suite and
// made of letters, digits and underscores only.
struct TextSlotCase {
    const char* name;
    TextSlot slot;
};

struct ShortSlotCase {
    const char* name;
    ShortSlot slot;
};

// Two fixtures, because a parameterized suite takes one parameter type and a pointer to member has
// one fixed signature.
class ObjectTextDefaults : public ::testing::TestWithParam<TextSlotCase> {};
class ObjectShortDefaults : public ::testing::TestWithParam<ShortSlotCase> {};

// Through a code-results object, as the host calls them on a module that answers none.
TEST_P(ObjectTextDefaults, AnswerZeroAndLeaveTheTextAlone)
{
    const MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    // Holds something before the call, so that a slot that returned 0 but cleared the text would
    // be caught too.
    CString text("kept");
    // The parentheses around the member access are needed because a call binds tighter than .*
    // does. A pointer to a virtual member still picks the function of the object's real class.
    EXPECT_EQ((static_cast<Results&>(results).*GetParam().slot)(text), 0);
    EXPECT_STREQ(text, "kept");
}

TEST_P(ObjectShortDefaults, AnswerZeroAndLeaveTheNumberAlone)
{
    const MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    // Not 0, so that a slot that wrote its zero answer into the argument as well would be noticed.
    SHORT number = 1234;
    EXPECT_EQ((static_cast<Results&>(results).*GetParam().slot)(number), 0);
    EXPECT_EQ(number, 1234);
}

// The identifier gives both the test's name and the member's address, so the two cannot drift
// apart: TEXT_SLOT(Object_N) becomes TextSlotCase{"Object_N", &Results::Object_N}.
#define TEXT_SLOT(name) TextSlotCase{#name, &Results::name}
#define SHORT_SLOT(name) ShortSlotCase{#name, &Results::name}

// The list is kept by hand: an operation added to the base is tested only once it is named here.
// The first case runs as Slots/ObjectTextDefaults.AnswerZeroAndLeaveTheTextAlone/Object_N.
INSTANTIATE_TEST_SUITE_P(
    Slots, ObjectTextDefaults,
    ::testing::Values(TEXT_SLOT(Object_N), TEXT_SLOT(Object_MX), TEXT_SLOT(Object_MY), TEXT_SLOT(Object_MZ),
                      TEXT_SLOT(Object_QY), TEXT_SLOT(Object_QZ), TEXT_SLOT(Object_NT_or_NC),
                      TEXT_SLOT(Object_MP_or_ME_Y), TEXT_SLOT(Object_MP_or_ME_Z), TEXT_SLOT(Object_VP_Y),
                      TEXT_SLOT(Object_VP_Z), TEXT_SLOT(Object_CLASS_OF_SECT), TEXT_SLOT(Object_LY),
                      TEXT_SLOT(Object_LZ), TEXT_SLOT(Object_LF_Y), TEXT_SLOT(Object_LF_Z), TEXT_SLOT(Object_LA_Y),
                      TEXT_SLOT(Object_LA_Z), TEXT_SLOT(Object_LAB_Y), TEXT_SLOT(Object_LAB_Z),
                      TEXT_SLOT(Object_LOADLEVEL_VAL), TEXT_SLOT(Object_LD), TEXT_SLOT(Object_KD),
                      TEXT_SLOT(Object_MCR), TEXT_SLOT(Object_VERIFLINE1), TEXT_SLOT(Object_VERIFLINE2),
                      TEXT_SLOT(Object_VERIFLINE3), TEXT_SLOT(Object_VERIFLINE4), TEXT_SLOT(Object_VERIFLINE5)),
    [](const ::testing::TestParamInfo<TextSlotCase>& info) { return std::string(info.param.name); });

// The prefix Slots can be used again because the suite is another one. A text operation listed
// here by mistake would not compile, as its address does not convert to ShortSlot.
INSTANTIATE_TEST_SUITE_P(
    Slots, ObjectShortDefaults,
    ::testing::Values(SHORT_SLOT(Object_BUCKCOEF_Y), SHORT_SLOT(Object_BUCKCOEF_Z), SHORT_SLOT(Object_BUCKCOEF_V),
                      SHORT_SLOT(Object_LOADTYPE_Y), SHORT_SLOT(Object_LOADTYPE_Z), SHORT_SLOT(Object_LATERBUCK),
                      SHORT_SLOT(Object_LOADLEVEL), SHORT_SLOT(Object_TypeCB), SHORT_SLOT(Object_CnctnSchemeXY),
                      SHORT_SLOT(Object_CnctnSchemeXZ)),
    [](const ::testing::TestParamInfo<ShortSlotCase>& info) { return std::string(info.param.name); });

TEST(PresentationDefaults, TheModulesDefaultsOfTheBase)
{
    // A kind other than the -1 of a code-results object, so that the next line shows the argument
    // being kept.
    Results results(7);
    EXPECT_EQ(results.PresentationKind, 7);
    EXPECT_EQ(results.IsLimitStateUltimate(), 0);
    EXPECT_EQ(results.IsCOM(), 0);
    EXPECT_EQ(results.Merge(&results), 0);
    EXPECT_STREQ(results.ComClientID(), "");
    EXPECT_EQ(results.IsLimitStateServiceCOM(), 0);
    EXPECT_EQ(results.CreateClientResWnd(1, nullptr), nullptr);
    EXPECT_STREQ(results.RtfFileName(), "");
    // results is an object, not a pointer, so this goes through a comparison the class supplies,
    // which has to answer 0 for null.
    EXPECT_EQ(results == nullptr, 0);
    EXPECT_EQ(results.AreBattensActive(), 0);
    // Unlike the Object_ slots, GetBattensType writes its zero out: 5 goes in and 0 must come
    // back. A null pointer has to be accepted and gives the same answer.
    SHORT type = 5;
    EXPECT_EQ(results.GetBattensType(1, &type), 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(results.GetBattensType(1, nullptr), 0);
    EXPECT_EQ(results.CreateBattensObject(), nullptr);
    MEMB_Definition definition;
    CALC_Param param;
    // The base has no records to copy out and says so with 0, where a code-results object answers
    // 1.
    EXPECT_EQ(results.GetData(definition, param), 0);
    EXPECT_EQ(results.GetResultsState(), nullptr);
    EXPECT_EQ(results.GetRes(), nullptr);
    EXPECT_EQ(results.GetState(), nullptr);
    EXPECT_EQ(results.GetMaxMaterLineNo(), 0);
    EXPECT_EQ(results.IsMaterLineActive(1), 0);
    EXPECT_EQ(results.GetMaterLineType(1), 0);
    // Empty on the bare base. The code-results class answers this call, and LoadCase further down,
    // with a text of its own that starts with [code.
    EXPECT_STREQ(results.GetMaterLineComponent(1, 1), "");
    EXPECT_EQ(results.GetMaxLineNo(), 0);
    EXPECT_EQ(results.IsLineActive(0), 0);
    EXPECT_EQ(results.GetLineType(0), 0);
    EXPECT_STREQ(results.GetLineComponent(0, 1), "");
    EXPECT_EQ(results.GetResultsInterfaceCOM(), nullptr);
    EXPECT_EQ(results.IsManualVerif(), 0);
    EXPECT_EQ(results.IsDetailedDesign(), 0);
    EXPECT_EQ(results.Warnings(), 0);
    EXPECT_STREQ(results.LoadCase(), "");
    EXPECT_EQ(results.GetProfData(), nullptr);
}

// ask is a plain function pointer, to which the table's lambdas convert because they capture
// nothing. Wrapping the calls this way lets operations with different argument lists share one
// table.
struct TextAnswerCase {
    const char* name;
    CString (*ask)(Results&);
    const char* text;
};

class BasePlaceholderTexts : public ::testing::TestWithParam<TextAnswerCase> {};

// The host's bodies name themselves, so that a test of a module sees what it left to them.
TEST_P(BasePlaceholderTexts, NameTheOperationAndItsArguments)
{
    const MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    EXPECT_STREQ(GetParam().ask(results), GetParam().text);
}

// The first word in the brackets tells the class that answered, base or code; the operation and
// its arguments in call order follow. GetProfLineComponent(14, 2) thus gives "[base
// GetProfLineComponent 14 2]". If the code-results class takes over an operation, the expected
// text here has to change with it.
INSTANTIATE_TEST_SUITE_P(
    Operations, BasePlaceholderTexts,
    ::testing::Values(
        TextAnswerCase{"ProfLine", [](Results& r) { return r.GetProfLineComponent(14, 2); }, "[base GetProfLineComponent 14 2]"},
        TextAnswerCase{"ServiceLine", [](Results& r) { return r.GetServiceLineComponent(3, 1); }, "[base GetServiceLineComponent 3 1]"},
        TextAnswerCase{"MaterLine", [](Results& r) { return r.GetMaterLineComponent(2, 3); }, "[code GetMaterLineComponent 2 3]"},
        TextAnswerCase{"Member", [](Results& r) { return r.Member(); }, "[base Member]"},
        TextAnswerCase{"Group", [](Results& r) { return r.Group(); }, "[code Group]"},
        TextAnswerCase{"LoadCase", [](Results& r) { return r.LoadCase(); }, "[code LoadCase]"},
        TextAnswerCase{"Point", [](Results& r) { return r.Point(); }, "[code Point]"},
        TextAnswerCase{"Coordinate", [](Results& r) { return r.Coordinate(); }, "[code Coordinate]"},
        TextAnswerCase{"SlendY", [](Results& r) { return r.SlendY(); }, "[base SlendY]"},
        TextAnswerCase{"SlendZ", [](Results& r) { return r.SlendZ(); }, "[base SlendZ]"},
        TextAnswerCase{"Ratio", [](Results& r) { return r.Ratio(); }, "[base Ratio]"}),
    [](const ::testing::TestParamInfo<TextAnswerCase>& info) { return std::string(info.param.name); });

TEST(BasePlaceholders, NumbersAndReportKeys)
{
    const MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    Results& base = results;
    // Placeholder numbers are compared by constant, not by literal, so a new value for the
    // constant needs no change here.
    EXPECT_EQ(base.IsProfLineActive(9), kPresentationBaseAnswer);
    EXPECT_EQ(base.GetProfLineType(14), kPresentationBaseAnswer);
    EXPECT_EQ(base.GetMaterLineType(2), kPresentationBaseAnswer);
    EXPECT_EQ(base.IsStatement("Buckling"), kPresentationBaseAnswer);
    EXPECT_DOUBLE_EQ(base.GetValue(4), kPresentationBaseValue);

    CString text("before");
    CString other("other");
    // The first text is overwritten with the placeholder and the second left alone. They start
    // with different contents, so that mixing up the two arguments would show.
    EXPECT_EQ(base.RecognizedPQ("material", text, other), kPresentationBaseAnswer);
    EXPECT_STREQ(text, "[base RecognizedPQ material]");
    EXPECT_STREQ(other, "other");

    // The base replaces nothing: the text keeps its $mark$, and only the returned number tells
    // that the placeholder ran.
    CString marked("a $mark$ b");
    EXPECT_EQ(base.ReplaceMark(marked), kPresentationBaseAnswer);
    EXPECT_STREQ(marked, "a $mark$ b");
}

}  // namespace
