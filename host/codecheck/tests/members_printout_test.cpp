// The printout of several members, written member by member as each check ends: the whole is the
// document nlohmann's dump(2) writes of it, and a run stopped midway still reads as JSON, holding
// the members checked, the one being checked as an error and why the run stopped.
#include "host/codecheck/output/members_printout.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "host/codecheck/output/json_texts.h"

namespace {

using codecheck::MemberRow;
using nlohmann::ordered_json;

const std::string kWhy = "the module x.dll ended the process (exit code 0) while codecheck was checking c.json: the "
                         "run did not finish";

class MembersPrintout : public ::testing::Test {
protected:
    MembersPrintout()
    {
        failed_.governing = codecheck::GoverningPoint{1, 0.5, 1.25, "failed", codecheck::NamedCheck{"N/Nb", "6.3"}};
    }

    // Prints the members, their documents, then closes or, with why, stops.
    std::string Print(bool json, bool summary, const std::vector<MemberRow>& rows,
                      const std::vector<std::string>& documents, const std::string* why = nullptr)
    {
        std::ostringstream out;
        codecheck::JsonTexts texts;
        const auto printout = codecheck::MembersPrintoutFor(json, summary, out, texts);
        for (std::size_t i = 0; i < rows.size(); ++i) printout->Member(rows[i], documents[i]);
        if (why) printout->Stop(rows, *why);
        else printout->Close(rows);
        return out.str();
    }

    MemberRow failed_{"a.json", "EC3", 1.25, "failed", {}, std::nullopt};
    MemberRow error_ = codecheck::ErrorRow("b.json", "b.json: no such file");
    const std::string document_ = ordered_json{{"file", "a.json"}, {"verdict", "failed"}}.dump(2) + "\n";
};

TEST_F(MembersPrintout, StreamedJsonIsTheWholeDocumentsDump)
{
    const std::vector<MemberRow> rows = {failed_, error_};
    ordered_json members{{"members", ordered_json::array({ordered_json::parse(document_)})},
                         {"table", codecheck::TableJson(rows)}};
    EXPECT_EQ(Print(true, false, rows, {document_, ""}), members.dump(2) + "\n");
    ordered_json summary{{"members", {codecheck::SummaryJson(failed_), codecheck::SummaryJson(error_)}}};
    EXPECT_EQ(Print(true, true, rows, {"", ""}), summary.dump(2) + "\n");
    EXPECT_EQ(Print(true, true, {}, {}), "{\n  \"members\": []\n}\n");
}

// Stopped while c.json was checked, one point of it printed: the members checked, c.json's
// document as far as it went, the table with c.json as an error, and the error.
TEST_F(MembersPrintout, AStoppedRunIsClosedWithWhatWasCheckedAndWhy)
{
    const MemberRow stopped = codecheck::ErrorRow("c.json", kWhy);
    const std::string partial = ordered_json{{"file", "c.json"}, {"points", {1}}, {"error", kWhy}}.dump(2) + "\n";
    const std::vector<MemberRow> rows = {failed_, error_, stopped};

    const auto members = ordered_json::parse(Print(true, false, rows, {document_, "", partial}, &kWhy));
    ASSERT_EQ(members.at("members").size(), 2u);
    EXPECT_EQ(members.at("members")[1], ordered_json::parse(partial));
    EXPECT_EQ(members.at("table"), codecheck::TableJson(rows));
    EXPECT_EQ(members.at("error"), kWhy);

    const auto summary = ordered_json::parse(Print(true, true, rows, {"", "", ""}, &kWhy));
    ASSERT_EQ(summary.at("members").size(), 3u);
    EXPECT_EQ(summary.at("members")[2].at("error"), kWhy);
    EXPECT_EQ(summary.at("error"), kWhy);

    EXPECT_EQ(Print(false, true, rows, {"", "", ""}, &kWhy),
              std::string(codecheck::kSummaryHeading) + codecheck::SummaryLine(failed_) +
                  codecheck::SummaryLine(error_) + codecheck::SummaryLine(stopped));
    // The text of each member went out as it was checked: a blank line after each checked, no table.
    EXPECT_EQ(Print(false, false, rows, {"", "", ""}, &kWhy), "\n");
}

}  // namespace
