#include "common/modulecore/testing/hostile/hostile_table.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class HostileTableFile : public ::testing::Test {
protected:
    void TearDown() override { fs::remove(file_); }

    hostile::HostileTable Read(const std::string& text)
    {
        std::ofstream(file_) << text;
        return hostile::ReadHostileTable(file_);
    }

    fs::path file_ = fs::temp_directory_path() / ("hostile_table_" + std::to_string(::getpid()) + ".json");
};

TEST_F(HostileTableFile, AFieldNamedOutrightComesBeforeAPatternThatMatchesIt)
{
    const hostile::HostileTable table = Read(R"({
      "members": ["beam.json"],
      "positive": ["section.properties.*", "points[*].forces.*", "definition.memberLength"],
      "nonNegative": ["section.properties.r"],
      "codes": {"definition.parameters.LaterBuck": [[0, 3], [12, 12]]},
      "open": ["beam.json section.properties.A = 0.0"]
    })");
    EXPECT_EQ(table.members, std::vector<std::string>{"beam.json"});
    ASSERT_EQ(table.rules.size(), 5u);
    EXPECT_EQ(table.rules[0].pattern, "definition.parameters.LaterBuck");
    EXPECT_EQ(table.rules[0].domain.size(), 2u);
    EXPECT_EQ(table.rules[1].pattern, "definition.memberLength");
    EXPECT_EQ(table.rules[2].pattern, "section.properties.r");
    EXPECT_EQ(table.rules[2].kind, hostile::FieldKind::NonNegative);
    EXPECT_EQ(table.rules[3].pattern, "section.properties.*");
    EXPECT_EQ(table.rules[4].pattern, "points[*].forces.*");
    EXPECT_EQ(table.open, std::set<std::string>{"beam.json section.properties.A = 0.0"});
}

TEST_F(HostileTableFile, ATableThatCannotBeReadNamesItsFile)
{
    for (const char* text : {"{}", R"({"members": [], "codes": {"LaterBuck": [[3, 0]]}})",
                             R"({"members": [], "codes": {"LaterBuck": []}})"}) {
        SCOPED_TRACE(text);
        try {
            Read(text);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file_.string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
