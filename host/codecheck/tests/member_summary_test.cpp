// What a member's check comes to: the check a verification line names, the governing point over
// strength and deflections, and a verdict that tells a failure from a point not checked.
#include "host/codecheck/output/member_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "host/codecheck/output/summary_output.h"

namespace {

using codecheck::CheckedMember;
using codecheck::DeflectionChecks;
using codecheck::DeflectionState;
using codecheck::MemberSummary;
using codecheck::Outcome;
using codecheck::PointResult;

// Lines as the modules write them: steeljp's, woodeu's, a line of two checks, steelno's clause in
// parentheses (a formula's own parentheses are no clause).
TEST(GoverningCheck, ReadsTheRatioTextAndClauseOfALine)
{
    const struct {
        const char* line;
        double ratio;
        const char* text;
        const char* clause;
    } cases[] = {
        {"Sig,t/f,t = 0.860477 < 1   [5.5]", 0.860477, "Sig,t/f,t", "5.5"},
        {"Tau z,d/f v,d = 0.54/1.53846 = 0.351 < 1    [5.1.7.1]", 0.351, "Tau z,d/f v,d", "5.1.7.1"},
        {"Sig_c,0,d/(kc,y*f c,0,d) + Sig_m,y,d/f m,y,d = 5.95/(0.98*15.36) + 8.27/17.01 =   0.880877   < 1  [5.2.1f]",
         0.880877, "Sig_c,0,d/(kc,y*f c,0,d) + Sig_m,y,d/f m,y,d", "5.2.1f"},
        {"c,Sig,by/f,by = 1.6595 > 1   [6.1]", 1.6595, "c,Sig,by/f,by", "6.1"},
        {"A/B = 0.5 \u2264 1", 0.5, "A/B", ""},
        {"Nf/min(Nkd,y;Nkd,z) = 0.852183 < 1   (NS 12.3.2)", 0.852183, "Nf/min(Nkd,y;Nkd,z)", "NS 12.3.2"},
        {"Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2)*Av^2/(4*tw*Wy)) = 0.940172 < 1   (NS 12.2.6)", 0.940172,
         "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2)*Av^2/(4*tw*Wy))", "NS 12.2.6"},
        {"(A/B) = 0.5 < 1", 0.5, "(A/B)", ""},
    };
    for (const auto& c : cases) {
        const auto check = codecheck::LineCheck(c.line);
        ASSERT_TRUE(check) << c.line;
        EXPECT_EQ(*codecheck::LineRatio(c.line), c.ratio) << c.line;
        EXPECT_EQ(check->text, c.text);
        EXPECT_EQ(check->clause, c.clause);
    }
    for (const char* line : {"No check of this kind is required", "Not checkable: no area", "A/B = n/a < 1 [5.5]", ""})
        EXPECT_FALSE(codecheck::LineCheck(line)) << line;
}

// The check whose ratio is the point's, also when it is the second of a line; a width-thickness
// line (8.3 < 15.7) never stands in for it.
TEST(GoverningCheck, TheLineOfThePointsRatioGoverns)
{
    const std::vector<std::string> lines = {
        "Flange : b/tf = 8.33333 < 15.6538 = (b/tf),max [8]     The width-thickness ratios are within their limits",
        "Sig,max/f,t = 0.538482 < 1   [5.5];     sqrt(Sig,fl^2 + 3.0*Tau,z^2)/f,t = 0.526424 < 1   [5.5]",
        "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by = 0.653863 < 1   [6.1]",
    };
    EXPECT_EQ(codecheck::GoverningLine(lines, 0.653863)->text, "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by");
    const auto second = codecheck::GoverningLine(lines, 0.526424);
    EXPECT_EQ(second->text, "sqrt(Sig,fl^2 + 3.0*Tau,z^2)/f,t");
    EXPECT_EQ(second->clause, "5.5");
    EXPECT_FALSE(codecheck::GoverningLine({"Not checkable: no area"}, 0.0));
}

// woodeu's and woodfr's lines: a ratio written right after "^2=", and lines of two checks that
// share the clause closing the line, either of which may govern.
TEST(GoverningCheck, EachCheckOfALineOfSeveralIsReadWithTheLinesClause)
{
    const std::vector<std::string> column = {
        "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 0.75/(0.124306*14.7692) + 0.7*9.375/15.3804 =   0.835197   < 1  (6.24)",
        "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2 = 0.75/(0.124306*14.7692) + (9.375/(0.927687*15.3804))^2= 0.84024 < 1   (6.35)",
    };
    const std::vector<std::string> torsion = {
        "Sig_m,y,d/(kcrit*f m,y,d) = 10/(0.928242*14.7692) = 0.729426 < 1   (6.33)",
        "(Tau y,d+Tau tory,d/kshape)/f v,d = 0.484523 < 1        (Tau z,d+Tau torz,d/kshape)/f v,d = 0.883619 < 1   (6.13-4)",
    };
    const std::vector<std::string> apex = {
        "Sig_m,y,d/f m,y,d = 4.08333/15.36 = 0.265842 < 1   [5.1.6b]",
        "Sig_m,d/(kr*f m,y,d) = 5.03088/(0.985*15.36)  = 0.332519 < 1    Sig_t,90,d/(kdis*kvol*f t,90,d) = "
        "0.174779/(1.7*0.4547*0.256)  = 0.883235 < 1   [5.2.4]",
    };
    const std::vector<std::string> shear = {
        "Tau y,d/f v,d = 0.1/1.53846 = 0.065 < 1        Tau z,d/f v,d = 0.5/1.53846 = 0.325 < 1   [5.1.7.1]",
        "Sig,a = 0.5 < 1 [5.1]   Sig,b = 0.6 < 1 [5.2]",
    };
    const struct {
        const std::vector<std::string>& lines;
        double ratio;
        const char* text;
        const char* clause;
    } cases[] = {
        {column, 0.84024, "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2", "6.35"},
        {column, 0.835197, "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d", "6.24"},
        {torsion, 0.883619, "(Tau z,d+Tau torz,d/kshape)/f v,d", "6.13-4"},
        {torsion, 0.484523, "(Tau y,d+Tau tory,d/kshape)/f v,d", "6.13-4"},
        {apex, 0.883235, "Sig_t,90,d/(kdis*kvol*f t,90,d)", "5.2.4"},
        {apex, 0.332519, "Sig_m,d/(kr*f m,y,d)", "5.2.4"},
        {shear, 0.065, "Tau y,d/f v,d", "5.1.7.1"},
        {shear, 0.325, "Tau z,d/f v,d", "5.1.7.1"},
        {shear, 0.5, "Sig,a", "5.1"},
        {shear, 0.6, "Sig,b", "5.2"},
    };
    for (const auto& c : cases) {
        const auto check = codecheck::GoverningLine(c.lines, c.ratio);
        ASSERT_TRUE(check) << c.ratio;
        EXPECT_EQ(check->text, c.text) << c.ratio;
        EXPECT_EQ(check->clause, c.clause) << c.ratio;
    }
}

class Summary : public ::testing::Test {
protected:
    static PointResult Point(std::size_t index, LONG status, double ratio)
    {
        PointResult point;
        point.index = index;
        point.position = 0.5 * static_cast<double>(index);
        point.status = status;
        point.ratio = ratio;
        return point;
    }

    std::string Printed() const
    {
        std::ostringstream out;
        codecheck::PrintSummary(summary_, out);
        return out.str();
    }

    MemberSummary summary_{CheckedMember{"EC5", "B1", 4.0, "not checked"}};
};

// Failed wins over not checked; not checked alone is its own verdict, never "failed"; no point
// at all is not checked.
TEST_F(Summary, VerdictTellsFailedFromNotChecked)
{
    const struct {
        std::vector<LONG> statuses;
        Outcome verdict;
    } cases[] = {
        {{1, 1}, Outcome::Passed},     {{1, 0}, Outcome::Failed},      {{1, -3}, Outcome::Failed},
        {{-2, 0}, Outcome::Failed},    {{1, -2}, Outcome::NotChecked}, {{-2, -2}, Outcome::NotChecked},
        {{1, 7}, Outcome::NotChecked}, {{}, Outcome::NotChecked},
    };
    for (const auto& c : cases) {
        MemberSummary summary(CheckedMember{"AIJ-ASD 05", "C1", 4.0});
        for (std::size_t i = 0; i < c.statuses.size(); ++i) summary.Add(Point(i, c.statuses[i], 0.5));
        EXPECT_EQ(summary.Verdict(), c.verdict) << ::testing::PrintToString(c.statuses);
        EXPECT_EQ(summary.Passed(), c.verdict == Outcome::Passed);
    }
}

// A point's checked deflections govern where their ratio is the larger, and fail the point; a
// not-checkable point never governs, and its line says why.
TEST_F(Summary, GoverningOverStrengthAndDeflections)
{
    PointResult strength = Point(0, 1, 0.7312);
    strength.governingCheck = codecheck::NamedCheck{"Sig_m,y,d/f m,y,d", "5.1.6b"};
    PointResult deflected = Point(1, 1, 0.3510);
    deflected.deflections = DeflectionChecks{1, 1, 0, 1.25, DeflectionState::Checked, ""};
    PointResult stopped = Point(2, -2, 9.0);
    stopped.lines = {"Tau z,d/f v,d: not checkable (the area is 0)"};
    for (const PointResult* point : {&strength, &deflected, &stopped}) summary_.Add(*point);
    EXPECT_EQ(Printed(),
              "governing: point 2 at 0.5 (x = 2 m), ratio 1.2500, failed; check deflections over load-case set 1\n"
              "not checked: 1 point (3), because: Tau z,d/f v,d: not checkable (the area is 0)\n"
              "verdict: failed\n");
    const auto json = codecheck::SummaryJson(summary_);
    EXPECT_EQ(json.at("ratio"), 1.25);
    EXPECT_EQ(json.at("governingPoint").at("point"), 2);
    EXPECT_EQ(json.at("notChecked").at("points"), nlohmann::ordered_json::array({3}));
    EXPECT_EQ(json.at("verdict"), "failed");
}

// A detailed check run on a point's results governs where its ratio is the larger, as the
// deflections do; a smaller one leaves the point's check governing.
TEST_F(Summary, TheLargestDetailedCheckGovernsWhereItIsTheLarger)
{
    const struct {
        double notch;
        const char* governing;
    } cases[] = {
        {1.2976, "governing: point 2 at 0.5 (x = 2 m), ratio 1.2976, failed; check detailed checks: Notch at a support\n"},
        {0.5, "governing: point 2 at 0.5 (x = 2 m), ratio 0.9141, passed; check Sig_m,y,d/f m,y,d [5.1.6b]\n"},
    };
    for (const auto& c : cases) {
        MemberSummary summary(CheckedMember{"EC5", "B1", 4.0, "not checked"});
        summary.Add(Point(0, 1, 0.4388));
        PointResult bending = Point(1, 1, 0.9141);
        bending.governingCheck = codecheck::NamedCheck{"Sig_m,y,d/f m,y,d", "5.1.6b"};
        summary.Add(bending);
        codecheck::DetailedChecksResult detailed;
        detailed.point = 1;
        detailed.position = 0.5;
        detailed.checks = {{"compression", {}, "Compression perpendicular to the grain", Outcome::Passed, 0.51, {}, {}},
                           {"notch", {}, "Notch at a support", c.notch > 1 ? Outcome::Failed : Outcome::Passed,
                            c.notch, {}, {}}};
        summary.SetDetailed(detailed);
        std::ostringstream out;
        codecheck::PrintSummary(summary, out);
        EXPECT_EQ(out.str().substr(0, out.str().find('\n') + 1), c.governing);
    }
}

// A failed member is governed by the largest ratio among the checks that failed, even where a
// check that passed shows a larger one; a member that did not fail keeps the largest ratio.
TEST_F(Summary, AFailedMemberIsGovernedByWhatFailed)
{
    // Deflections that fail on a limit L/n beside a check that could not be evaluated, at a ratio
    // below 1: they failed, the point's larger strength ratio passed.
    DeflectionChecks besides{1, 1, 1, 0.8, DeflectionState::Checked, ""};
    besides.notCheckable = "no final deflection in z";
    const struct {
        const char* name;
        LONG firstStatus;
        std::optional<DeflectionChecks> secondDeflections;
        LONG secondStatus;
        const char* governing;
    } cases[] = {
        {"limit slenderness below a pass", 1, std::nullopt, -3,
         "governing: point 2 at 0.5 (x = 2 m), ratio 0.6000, limit slenderness reached; the module names no check\n"},
        {"failed deflections below a pass", 1, besides, 1,
         "governing: point 2 at 0.5 (x = 2 m), ratio 0.8000, failed; check deflections over load-case set 1\n"},
        {"nothing failed", 1, std::nullopt, -2,
         "governing: point 1 at 0 (x = 0 m), ratio 0.9500, passed; the module names no check\n"},
    };
    for (const auto& c : cases) {
        MemberSummary summary(CheckedMember{"AIJ-ASD 05", "C1", 4.0});
        summary.Add(Point(0, c.firstStatus, 0.95));
        PointResult second = Point(1, c.secondStatus, 0.6);
        second.deflections = c.secondDeflections;
        summary.Add(second);
        std::ostringstream out;
        codecheck::PrintSummary(summary, out);
        EXPECT_EQ(out.str().substr(0, out.str().find('\n') + 1), c.governing) << c.name;
    }
}

// Whatever was not checked is named: points, the strength checks of a point that failed on its
// deflections, and detailed checks not made beside one that failed.
TEST_F(Summary, NotCheckedNamesPointsStrengthChecksAndDetailedChecks)
{
    PointResult stopped = Point(0, -2, 0.0);
    stopped.lines = {"Not checkable: the area is 0"};
    PointResult deflected = Point(1, -2, 0.0);
    deflected.deflections = DeflectionChecks{1, 0, 0, 2.8, DeflectionState::Checked, ""};
    deflected.lines = {"Not checkable: the load-duration class of the point is none of 1 to 5"};
    summary_.Add(stopped);
    summary_.Add(deflected);
    summary_.Add(Point(2, 1, 0.5));
    codecheck::DetailedChecksResult detailed;
    detailed.point = 2;
    detailed.position = 1.0;
    detailed.checks = {{"compression", {}, "Compression perpendicular to the grain", Outcome::Failed, 1.02, {}, {}},
                       {"notch", {}, "Notch at a support", Outcome::NotChecked, std::nullopt, {}, "no end point"}};
    summary_.SetDetailed(detailed);
    EXPECT_EQ(Printed(),
              "governing: point 2 at 0.5 (x = 2 m), ratio 2.8000, failed; check deflections over load-case set 1\n"
              "not checked: 1 point (1), the strength checks of 1 point (2) and the detailed checks (Notch at a "
              "support), because: Not checkable: the area is 0; Not checkable: the load-duration class of the point "
              "is none of 1 to 5; detailed check Notch at a support: no end point\n"
              "verdict: failed\n");
    const auto json = codecheck::SummaryJson(summary_);
    EXPECT_EQ(json.at("notChecked").at("points"), nlohmann::ordered_json::array({1}));
    EXPECT_EQ(json.at("notChecked").at("strengthChecksOfPoints"), nlohmann::ordered_json::array({2}));
    EXPECT_EQ(json.at("notChecked").at("detailedChecks"), nlohmann::ordered_json::array({"Notch at a support"}));
}

// A point checked otherwise whose asked deflections were not all made is named: beside failed
// strength checks, deflections without load cases; beside failed deflections, one that could not
// be evaluated.
TEST_F(Summary, TheDeflectionsNotMadeOfAPointCheckedOtherwiseAreNamed)
{
    PointResult strength = Point(0, 0, 1.4625);
    strength.deflections = DeflectionChecks{0, 0, 0, 0.0, DeflectionState::NotCheckable, "no load cases"};
    PointResult deflected = Point(1, 1, 0.5);
    deflected.deflections = DeflectionChecks{1, 1, 0, 1.2, DeflectionState::Checked, ""};
    deflected.deflections->notCheckable = "a limit L/n that cannot be evaluated";
    summary_.Add(strength);
    summary_.Add(deflected);
    summary_.Add(Point(2, 1, 0.3));
    EXPECT_EQ(Printed(),
              "governing: point 1 at 0 (x = 0 m), ratio 1.4625, failed; the module names no check\n"
              "not checked: the deflections of 2 points (1, 2), because: deflections not checkable (no load cases); "
              "a deflection check not checkable (a limit L/n that cannot be evaluated)\n"
              "verdict: failed\n");
    const auto json = codecheck::SummaryJson(summary_);
    EXPECT_EQ(json.at("notChecked").at("points"), nlohmann::ordered_json::array());
    EXPECT_EQ(json.at("notChecked").at("deflectionsOfPoints"), nlohmann::ordered_json::array({1, 2}));
    EXPECT_FALSE(json.at("notChecked").contains("strengthChecksOfPoints"));
}

// Where no point says why, the messages of stopped checks are the reasons; with no checked point
// there is no governing point and no ratio.
TEST_F(Summary, NothingCheckedNamesTheStoppedMessages)
{
    summary_.Add(Point(0, -2, 0.0));
    summary_.AddMessages({{"Lateral buckling not checked", 1}, {"Fire design: not checked: 1", 2}});
    EXPECT_EQ(Printed(),
              "governing: none, no point was checked\n"
              "not checked: 1 point (1), because: Fire design: not checked: 1\n"
              "verdict: not checked\n");
    const auto json = codecheck::SummaryJson(summary_);
    EXPECT_TRUE(json.at("ratio").is_null());
    EXPECT_TRUE(json.at("governingPoint").is_null());
    EXPECT_TRUE(json.at("governingCheck").is_null());
    EXPECT_EQ(json.at("passed"), false);
}

// Of a module that gives no kinds but knows its notes, the messages that are no notes are the
// reasons; where every message is a note, each is.
TEST_F(Summary, ANoteIsNoReasonBesideAMessageThatIsNone)
{
    const struct {
        std::vector<codecheck::CheckMessage> messages;
        const char* reasons;
    } cases[] = {
        {{{"The check coefficient is below 1", 1}, {"The material is not steel", 0}}, "The material is not steel"},
        {{{"The check coefficient is below 1", 1}}, "The check coefficient is below 1"},
    };
    for (const auto& c : cases) {
        MemberSummary summary(CheckedMember{"steelnl", "T1", 6.0});
        summary.Add(Point(0, -2, 0.0));
        summary.AddMessages(c.messages);
        EXPECT_EQ(summary.Reasons(), std::vector<std::string>{c.reasons});
    }
}

// A ratio that is not finite governs and is said to be out of range, never a number.
TEST_F(Summary, ARatioThatIsNotFiniteGovernsAndShowsNoNumber)
{
    summary_.Add(Point(0, 0, 0.9));
    summary_.Add(Point(1, 0, std::numeric_limits<double>::infinity()));
    summary_.Add(Point(2, 0, 1.5));
    EXPECT_EQ(Printed(),
              "governing: point 2 at 0.5 (x = 2 m), ratio out of range, failed; the module names no check\n"
              "verdict: failed\n");
    EXPECT_TRUE(codecheck::SummaryJson(summary_).at("ratio").is_null());
}

// A ratio is fixed to four decimals up to a million and in exponent form beyond, never hundreds of
// digits; one that is not finite is out of range.
TEST(RatioText, FixedUpToAMillionThenInExponentForm)
{
    const struct {
        double ratio;
        const char* text;
    } cases[] = {
        {1.1313, "1.1313"},           {999999.25, "999999.2500"},
        {1e6, "1.0000e+06"},          {5.6e301, "5.6000e+301"},
        {-2.5e7, "-2.5000e+07"},      {std::numeric_limits<double>::infinity(), "out of range"},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::RatioText(c.ratio), c.text) << c.ratio;
}

// A point is headed with the word of all its checks: its status's own word where its deflections
// agree (or were not asked), failed where its status passed and its deflections failed, not checked
// where they could not be checked; a point whose status failed stays failed whatever its deflections.
// The ratio is its strength checks', none where they were not made; the JSON's is the heading's.
TEST_F(Summary, APointIsHeadedByAllItsChecks)
{
    const DeflectionChecks failed{1, 0, 0, 1.0241, DeflectionState::Checked, ""};
    const DeflectionChecks passed{1, 1, 1, 0.4375, DeflectionState::Checked, ""};
    const DeflectionChecks notCheckable{1, 0, 0, 0.0, DeflectionState::NotCheckable, "no load cases"};
    const struct {
        LONG status;
        std::optional<DeflectionChecks> deflections;
        const char* heading;
    } cases[] = {
        {1, std::nullopt, "passed, ratio 0.1016"},
        {1, passed, "passed, ratio 0.1016"},
        {1, failed, "failed, ratio 0.1016"},
        {1, notCheckable, "not checked, ratio 0.1016"},
        {0, notCheckable, "failed, ratio 0.1016"},
        {-3, failed, "limit slenderness reached, ratio 0.1016"},
        {-2, std::nullopt, "not checked"},
        {-2, failed, "failed"},
    };
    const CheckedMember member{"EC5", "B1", 4.0, "not checked"};
    for (const auto& c : cases) {
        PointResult point = Point(0, c.status, 0.1016);
        point.deflections = c.deflections;
        EXPECT_EQ(codecheck::StatusAndRatioText(point, member), c.heading) << c.status;
        const nlohmann::ordered_json ratio = codecheck::ShownRatioJson(point, member);
        if (std::string(c.heading).ends_with("ratio 0.1016"))
            EXPECT_EQ(ratio, 0.1016) << c.heading;
        else
            EXPECT_TRUE(ratio.is_null()) << c.heading;
    }
}

}  // namespace
