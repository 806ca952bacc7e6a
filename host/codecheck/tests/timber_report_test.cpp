// codecheck check --items --report on a timber member, run in this process so that the folder of
// language libraries and report templates is the test's own: woodeu's English library beside a
// small template of keys that no report of the module knows.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/codecheck/command_dispatch.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTemplate = R"(# keys no report of the module knows
value NoSuchValue
text NoSuchText
condition NoSuchCondition=1
table NoSuchTable
)";

class TimberReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("codecheck_timber_report_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy_file(fs::path(CODECHECK_BIN_DIR) / "woodeu_001.dll", dir_ / "woodeu_001.dll");
        std::ofstream(dir_ / "woodeu.rtf") << kTemplate;
        ASSERT_EQ(Run({"register", CLI_MODULE}), 0) << err_.str();
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Run(std::vector<std::string> args)
    {
        out_.str("");
        err_.str("");
        const codecheck::HostSetting setting{dir_.string() + "/", (dir_ / "registry.txt").string()};
        return codecheck::RunCodecheck(args, setting, out_, err_);
    }

    fs::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

std::string Fixture() { return std::string(TIMBER_FIXTURES) + "glulam_roof_beam_deflection_limit.json"; }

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
