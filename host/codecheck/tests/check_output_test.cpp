// The printouts of a timber member's run, written point by point: the deflection checks under a
// point, status -2 in the module's words and never "passed", and messages with their kinds.
#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/member_summary.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using codecheck::CheckMessage;
using codecheck::PointResult;

class TimberPrintout : public ::testing::Test {
protected:
    TimberPrintout()
    {
        passed_.index = 0;
        passed_.position = 0.5;
        passed_.forces.momentY = 1000.0;
        passed_.status = 1;
        passed_.ratio = 0.25;
        passed_.deflections = codecheck::DeflectionChecks{3, 1, 0, 1.125, codecheck::DeflectionState::Checked, ""};
        stopped_.index = 1;
        stopped_.position = 1.0;
        stopped_.status = -2;
        stopped_.ratio = 0.0;
    }

    std::string Print(std::unique_ptr<codecheck::CheckListener> printer)
    {
        const codecheck::CheckedMember member{"EC5", "B1", 4.0, "not checked"};
        codecheck::MemberSummary summary(member);
        printer->Started(member);
        for (const PointResult* point : {&passed_, &stopped_}) {
            summary.Add(*point);
            printer->PointChecked(*point);
        }
        summary.AddMessages(messages_);
        printer->Finished(messages_, summary);
        return out_.str();
    }

    std::ostringstream out_;
    PointResult passed_;
    PointResult stopped_;
    std::vector<CheckMessage> messages_{{"Lateral buckling not checked for members: 1", 1},
                                        {"Fire design: not checked: 1", 2}};
};

TEST_F(TimberPrintout, TextShowsDeflectionsNotCheckedAndMessageKinds)
{
    EXPECT_EQ(Print(codecheck::TextPrinter(out_)),
              "code: EC5\n"
              "member: B1\n"
              "length: L = 4 m; a point's place is a fraction of L (0 start, 1 end)\n"
              "point 1 at 0.5: failed, ratio 0.2500\n"
              "  deflections over load-case set 3: ratio 1.1250; ratio limit passed; limits L/n failed\n"
              "  place x = 0.5 L = 2 m; forces N = 0 N, Vy = 0 N, Vz = 0 N, Mx = 0 N·m, My = 1000 N·m, Mz = 0 N·m\n"
              "point 2 at 1: not checked\n"
              "  place x = 1 L = 4 m; forces N = 0 N, Vy = 0 N, Vz = 0 N, Mx = 0 N·m, My = 0 N·m, Mz = 0 N·m\n"
              "message (note): Lateral buckling not checked for members: 1\n"
              "message (stopped): Fire design: not checked: 1\n"
              "governing: point 1 at 0.5 (x = 2 m), ratio 1.1250, failed; check deflections over load-case set 3\n"
              "not checked: 1 point (2), because: Fire design: not checked: 1\n"
              "verdict: failed\n");
}

// A deflection check not asked is "not asked", one that cannot be evaluated "not checkable" with
// its reason; neither shows a ratio or the word passed.
TEST_F(TimberPrintout, DeflectionsNotAskedOrNotCheckable)
{
    using codecheck::DeflectionState;
    passed_.deflections = codecheck::DeflectionChecks{3, 1, 1, 0.0, DeflectionState::NotAsked, ""};
    stopped_.deflections = codecheck::DeflectionChecks{0, 0, 0, 0.0, DeflectionState::NotCheckable, "no load cases"};
    const std::string text = Print(codecheck::TextPrinter(out_));
    EXPECT_NE(text.find("point 1 at 0.5: passed, ratio 0.2500\n  deflections over load-case set 3: not asked\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("point 2 at 1: not checked\n  deflections: not checkable (no load cases)\n"),
              std::string::npos)
        << text;
    std::ostringstream().swap(out_);
    const auto json = nlohmann::json::parse(Print(codecheck::JsonPrinter(out_)));
    EXPECT_EQ(json.at("points")[0].at("deflections"), nlohmann::json::parse(R"({"caseSet": 3, "state": "not asked"})"));
    EXPECT_EQ(json.at("points")[1].at("deflections"),
              nlohmann::json::parse(R"({"caseSet": 0, "state": "not checkable", "reason": "no load cases"})"));
}

TEST_F(TimberPrintout, JsonCarriesTheSameAsData)
{
    const auto json = nlohmann::json::parse(Print(codecheck::JsonPrinter(out_)));
    const auto& points = json.at("points");
    ASSERT_EQ(points.size(), 2u);
    // its strength passed, its deflections failed: the point failed
    EXPECT_EQ(points[0].at("status"), 1);
    EXPECT_EQ(points[0].at("verdict"), "failed");
    EXPECT_EQ(points[0].at("outcome"), "failed");
    EXPECT_EQ(points[0].at("deflections"),
              nlohmann::json::parse(R"({"caseSet": 3, "ratio": 1.125, "ratioLimit": "passed", "limits": "failed"})"));
    EXPECT_EQ(points[1].at("status"), -2);
    EXPECT_EQ(points[1].at("verdict"), "not checked");
    EXPECT_FALSE(points[1].contains("deflections"));
    EXPECT_EQ(json.at("messages"), nlohmann::json::parse(R"([
        {"text": "Lateral buckling not checked for members: 1", "kind": "note"},
        {"text": "Fire design: not checked: 1", "kind": "stopped"}])"));
    EXPECT_EQ(json.at("passed"), false);
}

// A message the module gives no kind has the same form as one it does, its kind null; the
// status -2 stays as it was.
TEST_F(TimberPrintout, MessagesWithoutKindsHaveANullKind)
{
    std::ostringstream out;
    auto printer = codecheck::JsonPrinter(out);
    const codecheck::CheckedMember member{"AIJ-ASD 05", "C1", 4.0};
    printer->Started(member);
    printer->PointChecked(stopped_);
    printer->Finished({{"a", 0}}, codecheck::MemberSummary(member));
    const auto json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json.at("messages"), nlohmann::json::parse(R"([{"text": "a", "kind": null}])"));
    EXPECT_EQ(json.at("points")[0].at("verdict"), "not checkable");
}

// A check stopped by a module's exit after its first point: the document holds that point and
// the error, and reads whole; one stopped before it began, or after it ended, is left as it was.
TEST_F(TimberPrintout, AJsonDocumentStoppedMidwayIsClosedWithTheError)
{
    const codecheck::CheckedMember member{"EC5", "B1", 4.0};
    const std::string why = "the module woodeu.dll ended the process (exit code 0) while codecheck was checking b.json";
    auto printer = codecheck::JsonPrinter(out_, "b.json");
    printer->Stop(why);
    EXPECT_EQ(out_.str(), "");
    printer->Started(member);
    printer->PointChecked(passed_);
    printer->Stop(why);
    const std::string stopped = out_.str();
    EXPECT_TRUE(stopped.ends_with("\n}\n")) << stopped;
    const auto json = nlohmann::json::parse(stopped);
    EXPECT_EQ(json.at("file"), "b.json");
    ASSERT_EQ(json.at("points").size(), 1u);
    EXPECT_EQ(json.at("points")[0].at("ratio"), 0.25);
    EXPECT_EQ(json.at("error"), why);
    EXPECT_FALSE(json.contains("verdict"));
    printer->Stop(why);
    EXPECT_EQ(out_.str(), stopped);

    std::ostringstream().swap(out_);
    auto finished = codecheck::JsonPrinter(out_);
    finished->Started(member);
    finished->Finished({}, codecheck::MemberSummary(member));
    const std::string whole = out_.str();
    finished->Stop(why);
    EXPECT_EQ(out_.str(), whole);
}

}  // namespace
