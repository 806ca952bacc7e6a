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
end
table NoSuchTable
end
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

// --report-file fills the template or writes nothing: a key of a kept block that the module does
// not answer is an error naming it; one of a block its condition drops is never asked; a template
// whose block does not close is an error naming its line.
TEST_F(TimberReport, AReportFileIsFilledWholeOrNotWritten)
{
    const std::string out = (dir_ / "report.rtf").string();
    std::ofstream(dir_ / "woodeu.rtf") << "value MatGammaM\ncondition IsFire=ON\n  value NoSuchValue\nend\n";
    ASSERT_EQ(Run({"check", "--report-file", out, Fixture()}), 0) << err_.str();
    EXPECT_TRUE(fs::exists(out));
    fs::remove(out);

    std::ofstream(dir_ / "woodeu.rtf") << "value MatGammaM\ncondition IsFire=OFF\n  value NoSuchValue\nend\n";
    EXPECT_EQ(Run({"check", "--report-file", out, Fixture()}), 2);
    EXPECT_EQ(err_.str(), "codecheck: the report cannot be filled: point 1: the module does not answer the "
                          "report's value key 'NoSuchValue'\n");
    EXPECT_FALSE(fs::exists(out));

    std::ofstream(dir_ / "woodeu.rtf") << "condition NoSuchCondition=ON\nend\n";
    EXPECT_EQ(Run({"check", "--report-file", out, Fixture()}), 2);
    EXPECT_EQ(err_.str(), "codecheck: the report cannot be filled: point 1: the module does not answer the "
                          "report's condition key 'NoSuchCondition=ON'\n");

    std::ofstream(dir_ / "woodeu.rtf") << "value MatGammaM\n\ncondition IsFire=ON\n  value MatBetaC\n";
    EXPECT_EQ(Run({"check", "--report-file", out, Fixture()}), 2);
    EXPECT_NE(err_.str().find("woodeu.rtf:3: the block of 'condition IsFire=ON' has no 'end'"), std::string::npos)
        << err_.str();
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
