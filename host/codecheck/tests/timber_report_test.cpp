// codecheck check --items --report on a timber member, run in this process so that the folder of
// language libraries and report templates is the test's own: woodeu's English library beside a
// small template of keys that no report of the module knows.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/codecheck/testing/in_process_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTemplate = R"(# keys no report of the module knows
value NoSuchValue
text NoSuchText
condition NoSuchCondition=1
table NoSuchTable
)";

class TimberReport : public codecheck_test::InProcessCodecheck {
protected:
    void SetUp() override
    {
        InProcessCodecheck::SetUp();
        languageDirectory_ = dir_.string() + "/";
        fs::copy_file(fs::path(test_paths::BinDir()) / "woodeu_001.dll", dir_ / "woodeu_001.dll");
        std::ofstream(dir_ / "woodeu.rtf") << kTemplate;
        ASSERT_EQ(Run({"register", test_paths::FromBin(CLI_MODULE)}), 0) << err_.str();
    }
};

std::string Fixture() { return test_paths::FromBin(TIMBER_FIXTURES) + "glulam_roof_beam_deflection_limit.json"; }

// Every point has its results object: the column titles as item 0 and each template field
// answered in the template's order, unknown keys as such.
TEST_F(TimberReport, ItemsAndReportOfEachPoint)
{
    ASSERT_EQ(Run({"check", "--items", "--report", Fixture()}), 0) << err_.str() << out_.str();
    const std::string out = out_.str();
    const std::string report = "  report:\n"
                               "    value NoSuchValue: (unknown key)\n"
                               "    text NoSuchText: (unknown key)\n"
                               "    condition NoSuchCondition=1: 0\n"
                               "    table NoSuchTable: 0\n";
    std::size_t reports = 0;
    for (std::size_t at = out.find(report); at != std::string::npos; at = out.find(report, at + 1)) ++reports;
    EXPECT_EQ(reports, 3u) << out;  // one per point of the member file
    EXPECT_NE(out.find("  items:\n      0 ["), std::string::npos) << out;

    ASSERT_EQ(Run({"check", "--format", "json", "--items", "--report", Fixture()}), 0) << err_.str();
    const auto document = nlohmann::json::parse(out_.str());
    for (const auto& point : document.at("points")) {
        EXPECT_EQ(point.at("items").at(0).at("item"), 0);
        const auto& fields = point.at("report");
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_EQ(fields.at(0).at("key"), "NoSuchValue");
        EXPECT_EQ(fields.at(3).at("kind"), "table");
    }
}

}  // namespace
