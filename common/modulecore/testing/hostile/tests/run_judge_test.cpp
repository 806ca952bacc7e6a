#include "common/modulecore/testing/hostile/run_judge.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using hostile::CheckRun;
using PrintoutJson = nlohmann::ordered_json;

const std::string kField = "section.properties.A";

// A printout of codecheck check --format json with the points given.
std::string Printout(const std::vector<PrintoutJson>& points, const std::vector<std::string>& messages = {})
{
    PrintoutJson printout{{"code", "X"}};
    printout["points"] = PrintoutJson::array();
    for (const PrintoutJson& point : points) printout["points"].push_back(point);
    printout["messages"] = messages;
    return printout.dump();
}

PrintoutJson Point(long status, const PrintoutJson& ratio, const std::vector<std::string>& lines = {})
{
    return {{"status", status}, {"ratio", ratio}, {"lines", lines}};
}

// The member as written: one point passing at 0.8.
const CheckRun kUnmutated{0, Printout({Point(1, 0.8)}), ""};

struct JudgedCase {
    const char* name;
    CheckRun run;
    bool sound;
};

const JudgedCase kCases[] = {
    {"an error naming the field", {2, "", "codecheck: m.json: section.properties.A: not above 0\n"}, true},
    {"an error naming another field", {2, "", "codecheck: m.json: points[0].forces.N: not finite\n"}, false},
    {"a failed check", {1, Printout({Point(0, 1.7)}), ""}, true},
    {"a pass at the ratio as written: the value took no part", {0, Printout({Point(1, 0.8)}), ""}, true},
    {"a pass whose ratio the value moved", {0, Printout({Point(1, 0.0)}), ""}, false},
    {"not checkable with a message", {1, Printout({Point(-2, nullptr)}, {"The section area is not above 0"}), ""}, true},
    {"not checkable with its reason in a line",
     {1, Printout({Point(-2, nullptr, {"Not checkable: the section area is not above 0"})}), ""},
     true},
    {"not checkable without a reason", {1, Printout({Point(-2, nullptr, {"Not checkable"})}), ""}, false},
    {"a ratio that is not finite", {1, Printout({Point(0, nullptr)}), ""}, false},
    {"a pass whose ratio is not finite", {0, Printout({Point(1, nullptr)}), ""}, false},
    {"a failed check shown with a zero divisor", {1, Printout({Point(0, 2.0, {"s = 0.075/0 = 0 < 1"})}), ""}, false},
    {"exit 0 on a failed point", {0, Printout({Point(0, 1.7)}), ""}, false},
    {"a crash of the check", {134, "", ""}, false},
    {"a printout that is not JSON", {1, "point 1: failed", ""}, false},
};

TEST(RunJudge, OnlyAnErrorNamingTheFieldANotCheckablePointWithItsReasonOrAFailureIsSound)
{
    for (const JudgedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> faults = hostile::MutationFaults(c.run, kUnmutated, kField);
        EXPECT_EQ(faults.empty(), c.sound) << (faults.empty() ? "" : faults.front());
    }
}

// A value in another unit must end in an error naming the field: a check of it at any verdict,
// not checkable included, is a fault.
TEST(RunJudge, AUnitSlipIsSoundOnlyRefusedNamingTheField)
{
    for (const JudgedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const bool refused = c.run.exitCode == 2 && c.sound;
        EXPECT_EQ(hostile::MutationFaults(c.run, kUnmutated, kField, hostile::PassRule::Refused).empty(), refused);
    }
}

// A section in another unit changes many fields: the error may name any of them.
TEST(RunJudge, ASectionSlipIsSoundRefusedNamingAnyOfItsFields)
{
    const hostile::MutationJudge judge(kUnmutated);
    const std::vector<std::string> fields{"section.properties.h", kField};
    EXPECT_TRUE(judge.Faults(kCases[0].run, fields, hostile::PassRule::Refused).empty());
    EXPECT_FALSE(judge.Faults(kCases[1].run, fields, hostile::PassRule::Refused).empty());
    EXPECT_FALSE(judge.Faults(kCases[2].run, fields, hostile::PassRule::Refused).empty());
}

// A slip of a member made to fail is judged by the member's verdict: it must not pass, while a
// point of it may pass as one did before, and an error must name the field.
TEST(RunJudge, ASlipOfAFailingMemberMustNotPassIt)
{
    const hostile::MutationJudge judge({1, Printout({Point(1, 0.8), Point(0, 1.7)}), ""});
    const auto faults = [&judge](const CheckRun& run) { return judge.Faults(run, kField, PassRule::NeverPasses); };
    EXPECT_TRUE(faults({1, Printout({Point(1, 0.2), Point(0, 1.2)}), ""}).empty());
    EXPECT_TRUE(faults({1, Printout({Point(1, 0.8), Point(-2, 0.0, {"not checkable (A is 0)"})}), ""}).empty());
    EXPECT_TRUE(faults({2, "", "codecheck: m.json: section.properties.A: beyond any section\n"}).empty());
    EXPECT_FALSE(faults({2, "", "codecheck: m.json: points[0].forces.N: not finite\n"}).empty());
    const auto passed = faults({0, Printout({Point(1, 0.8), Point(1, 0.9)}), ""});
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_NE(passed.front().find("the member, made to fail, passes"), std::string::npos) << passed.front();
}

TEST(RunJudge, APassIsSoundOnlyWhereTheMemberAsWrittenPassedThere)
{
    const CheckRun failedAsWritten{1, Printout({Point(0, 1.32)}), ""};
    EXPECT_FALSE(hostile::MutationFaults({0, Printout({Point(1, 1.32)}), ""}, failedAsWritten, kField).empty());
    // A point beyond those of the member as written has nothing to pass against.
    EXPECT_FALSE(
        hostile::MutationFaults({0, Printout({Point(1, 0.8), Point(1, 0.8)}), ""}, kUnmutated, kField).empty());
}

TEST(RunJudge, AValueAMemberMayTakeMayRaiseARatioButNotLowerIt)
{
    using hostile::PassRule;
    const struct {
        const char* name;
        CheckRun run;
        PassRule rule;
        bool sound;
    } cases[] = {
        {"a pass at a higher ratio", {0, Printout({Point(1, 0.9)}), ""}, PassRule::NotLower, true},
        {"a pass at the ratio as written", {0, Printout({Point(1, 0.8)}), ""}, PassRule::NotLower, true},
        {"a pass at a lower ratio", {0, Printout({Point(1, 0.5)}), ""}, PassRule::NotLower, false},
        {"a pass at a lower ratio the table allows", {0, Printout({Point(1, 0.5)}), ""}, PassRule::Any, true},
        // The table allows a lower ratio, never nonsense in the printout.
        {"an allowed pass showing inf", {0, Printout({Point(1, 0.5, {"0.5/inf"})}), ""}, PassRule::Any, false},
        {"a higher ratio of nonsense", {0, Printout({Point(1, 0.9)}), ""}, PassRule::SameRatio, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hostile::MutationFaults(c.run, kUnmutated, kField, c.rule).empty(), c.sound);
    }
    // A member that failed as written passes at any ratio only where the table allows it.
    const CheckRun failedAsWritten{1, Printout({Point(0, 1.32)}), ""};
    EXPECT_FALSE(hostile::MutationFaults({0, Printout({Point(1, 1.0)}), ""}, failedAsWritten, kField, PassRule::NotLower).empty());
    EXPECT_TRUE(hostile::MutationFaults({0, Printout({Point(1, 0.4)}), ""}, failedAsWritten, kField, PassRule::Any).empty());
}

TEST(RunJudge, PassedDeflectionsWhoseRatioMovedAreAFault)
{
    const PrintoutJson deflected = [](double ratio) {
        PrintoutJson point = Point(1, 0.35);
        point["deflections"] = {{"ratio", ratio}, {"ratioLimit", "passed"}, {"limits", "passed"}};
        return point;
    }(0.85);
    PrintoutJson moved = deflected;
    moved["deflections"]["ratio"] = 0.0;
    const CheckRun unmutated{0, Printout({deflected}), ""};
    EXPECT_TRUE(hostile::MutationFaults({0, Printout({deflected}), ""}, unmutated, kField).empty());
    EXPECT_FALSE(hostile::MutationFaults({0, Printout({moved}), ""}, unmutated, kField).empty());
    EXPECT_FALSE(hostile::MutationFaults({0, Printout({moved}), ""}, unmutated, kField, hostile::PassRule::NotLower).empty());
    // Deflections the member asked for that the value switched off lower no ratio one may read.
    PrintoutJson switchedOff = deflected;
    switchedOff["deflections"] = {{"caseSet", 1}, {"state", "not asked"}};
    EXPECT_FALSE(
        hostile::MutationFaults({0, Printout({switchedOff}), ""}, unmutated, kField, hostile::PassRule::NotLower).empty());
}

// codecheck writes deflections it did not check as their state: "not asked", or "not checkable"
// with its reason.
TEST(RunJudge, DeflectionsNotCheckedAreJudgedByTheirState)
{
    const auto withDeflections = [](const PrintoutJson& deflections) {
        PrintoutJson point = Point(1, 0.35);
        point["deflections"] = deflections;
        return point;
    };
    const PrintoutJson checked = withDeflections({{"ratio", 0.85}, {"ratioLimit", "passed"}, {"limits", "passed"}});
    const PrintoutJson notAsked = withDeflections({{"caseSet", 1}, {"state", "not asked"}});
    const PrintoutJson notCheckable =
        withDeflections({{"caseSet", 0}, {"state", "not checkable"}, {"reason", "no load cases"}});
    const PrintoutJson noReason = withDeflections({{"caseSet", 0}, {"state", "not checkable"}});
    const CheckRun asWritten{0, Printout({checked}), ""};
    const CheckRun notAskedAsWritten{0, Printout({notAsked}), ""};

    EXPECT_TRUE(hostile::MutationFaults({0, Printout({notAsked}), ""}, notAskedAsWritten, kField).empty());
    EXPECT_TRUE(hostile::MutationFaults({1, Printout({notCheckable}), ""}, asWritten, kField).empty());
    // A check the member asked for that the value switched off is a moved pass.
    EXPECT_FALSE(hostile::MutationFaults({0, Printout({notAsked}), ""}, asWritten, kField).empty());
    // Deflections that could not be checked never pass the point.
    EXPECT_FALSE(hostile::MutationFaults({0, Printout({notCheckable}), ""}, asWritten, kField).empty());
    EXPECT_FALSE(hostile::MutationFaults({1, Printout({noReason}), ""}, asWritten, kField).empty());
}

// The detailed checks of a member are judged as its points are, after them.
TEST(RunJudge, DetailedChecksAreJudgedAsPoints)
{
    const auto withDetailed = [](const char* outcome, const PrintoutJson& ratio, const char* reason = nullptr) {
        PrintoutJson printout = PrintoutJson::parse(Printout({Point(1, 0.8)}));
        PrintoutJson check{{"check", "notch"}, {"title", "Notch"}, {"outcome", outcome}, {"ratio", ratio}};
        if (reason) check["reason"] = reason;
        printout["detailedChecks"] = {{"verdict", outcome}, {"checks", {check}}};
        return printout.dump();
    };
    const CheckRun asWritten{0, withDetailed("passed", 0.6), ""};
    EXPECT_TRUE(hostile::MutationFaults({0, withDetailed("passed", 0.6), ""}, asWritten, kField).empty());
    EXPECT_TRUE(hostile::MutationFaults({1, withDetailed("failed", 1.4), ""}, asWritten, kField).empty());
    EXPECT_TRUE(hostile::MutationFaults({1, withDetailed("not checked", nullptr, "no width"), ""}, asWritten, kField).empty());
    EXPECT_FALSE(hostile::MutationFaults({0, withDetailed("passed", 0.0), ""}, asWritten, kField).empty());
    EXPECT_FALSE(hostile::MutationFaults({1, withDetailed("not checked", nullptr), ""}, asWritten, kField).empty());
    // A failed detailed check fails the member: exit 0 does not follow it.
    EXPECT_FALSE(hostile::MutationFaults({0, withDetailed("failed", 1.4), ""}, asWritten, kField).empty());
}

// A point not checkable shows no result: its member verdict says so, where the module answers
// the key, and an item that says so shows no number as the value of its check (not the reset
// record's 0, nor a ratio the check left in it). Its other items are not judged so (their reset
// values are another matter), nor a checked point.
TEST(RunJudge, APointNotCheckableShowsNoResultInItsItemsOrMemberVerdict)
{
    const std::string why = "Not checkable: the section area is not above 0";
    const auto shown = [&why](long status, const std::string& value, const std::string& verdict,
                              const std::string& member) {
        PrintoutJson point = Point(status, 1.2, {why});
        point["items"] = PrintoutJson::array({{{"item", 1}, {"kind", 7}, {"columns", {"F", "0", "MPa", "", ""}}},
                                               {{"item", 98}, {"kind", 6}, {"columns", {"UF", value, verdict, "", ""}}}});
        point["report"] = PrintoutJson::array(
            {{{"kind", "value"}, {"key", "MemPassOrFail"}, {"result", member.empty() ? 0 : 1}, {"text", member}}});
        return point;
    };
    const struct {
        const char* name;
        PrintoutJson point;
        bool sound;
    } cases[] = {
        {"no number, the reason in both", shown(-2, "", why, why), true},
        {"framework C's word", shown(-2, "not checkable", "", "not checkable"), true},
        {"no member verdict answered", shown(-2, "", why, ""), true},
        {"a member verdict that fails", shown(-2, "", why, "The member does not pass"), false},
        {"a member verdict that passes", shown(-2, "", why, "The member passes"), false},
        {"the reset record's ratio", shown(-2, "0", why, why), false},
        {"a ratio left in the record", shown(-2, "0.936516", why, why), false},
        {"a failed point", shown(0, "1.2", "failed", "The member does not pass"), true},
    };
    const CheckRun asWritten{1, Printout({Point(0, 1.2)}), ""};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hostile::MutationFaults({1, Printout({c.point}), ""}, asWritten, kField).empty(), c.sound);
    }
}

// Deflections checked and failed fail a point whose strength run stopped: its member verdict
// fails as well and says no "not checkable"; with deflections that passed it is not checkable.
TEST(RunJudge, FailedDeflectionsBesideAStoppedRunFailTheMemberVerdict)
{
    const auto point = [](bool deflectionsPass, const std::string& member) {
        PrintoutJson p = Point(-2, nullptr, {"Not checkable: member data not valid"});
        p["ratio"] = 0.0;
        const char* word = deflectionsPass ? "passed" : "failed";
        p["deflections"] = {{"ratio", deflectionsPass ? 0.5 : 3.078}, {"ratioLimit", word}, {"limits", word}};
        p["report"] = PrintoutJson::array({{{"kind", "value"}, {"key", "MemPassOrFail"}, {"result", 1}, {"text", member}}});
        return p;
    };
    const std::string notCheckable = "Not checkable: member data not valid";
    const struct {
        const char* name;
        PrintoutJson point;
        bool sound;
    } cases[] = {
        {"failed deflections, a verdict that fails", point(false, "The point's checks do not pass"), true},
        {"failed deflections, a verdict not checkable", point(false, notCheckable), false},
        {"passed deflections, a verdict not checkable", point(true, notCheckable), true},
        {"passed deflections, a verdict that fails", point(true, "The point's checks do not pass"), false},
    };
    const CheckRun asWritten{1, Printout({Point(0, 1.2)}), ""};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> faults = hostile::MutationFaults({1, Printout({c.point}), ""}, asWritten, kField);
        EXPECT_EQ(faults.empty(), c.sound) << (faults.empty() ? "" : faults.front());
    }
}

TEST(RunJudge, AnErrorMayNameAValueByTypeByItsKey)
{
    const std::string field = "definition.parameters.DeflInstY.doubles[0]";
    const CheckRun refused{2, "", "m.json: definition.parameters.DeflInstY: the module refused the value\n"};
    EXPECT_TRUE(hostile::MutationFaults(refused, kUnmutated, field).empty());
}

TEST(RunJudge, AnErrorMayNameTheObjectHoldingTheValueButNotATopLevelPart)
{
    const CheckRun segment{2, "", "m.json: subjects.bucklingZ[1].to: a segment must end after it starts\n"};
    EXPECT_TRUE(hostile::MutationFaults(segment, kUnmutated, "subjects.bucklingZ[1].from").empty());
    const CheckRun nodes{2, "", "m.json: frame.y.end: the member's end nodes coincide\n"};
    EXPECT_TRUE(hostile::MutationFaults(nodes, kUnmutated, "frame.y.end.y").empty());
    EXPECT_FALSE(hostile::MutationFaults(nodes, kUnmutated, "frame.z.end.y").empty());
    // "definition" holds the whole definition: naming it says nothing about the field.
    const CheckRun named{2, "", "m.json: definition.name: not text\n"};
    EXPECT_FALSE(hostile::MutationFaults(named, kUnmutated, "definition.memberLength").empty());
}

TEST(RunJudge, TheMemberAsWrittenMustBeCheckedAndShowNoNonsense)
{
    EXPECT_TRUE(hostile::UnmutatedFaults(kUnmutated).empty());
    EXPECT_FALSE(hostile::UnmutatedFaults({2, "", "codecheck: cannot load"}).empty());
    EXPECT_FALSE(hostile::UnmutatedFaults({0, Printout({Point(1, 0.5, {"5.95/inf = 0 < 1"})}), ""}).empty());
}

}  // namespace
