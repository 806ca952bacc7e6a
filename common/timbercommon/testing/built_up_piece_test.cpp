// A built-up column of two pieces checked by a built module over the reference host, past
// codecheck's door (which refuses such a member), as a host calling the module over COM reaches
// it: a piece width or depth not above 1e-12 makes the point not checkable with the module's
// reason, never a pass, never a printout with inf or nan. The module, its member and its reasons
// come from CMake (codecheck_add_built_up_piece_test).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/modulecore/testing/hostile/printout_scan.h"
#include "host/codecheck/testing/threads/module_threads.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr int kNotCheckable = -2;

// The buckling about y of the member's pieces between the connectors at its third points.
void ComposeY(ordered_json& member)
{
    ordered_json& parameters = member["definition"]["parameters"];
    parameters["ComposeY"] = 1;
    parameters["IntBracesY"] = parameters["IntBracesZ"];
}

struct PieceCase {
    const char* name;
    const char* property;  // of section.properties
    double value;
    bool aboutY;           // the pieces composed about y too
    const char* reason;    // empty: the member as written, checked
};

const PieceCase kCases[] = {
    {"as_written", "b", 0.05, false, ""},
    {"width_0", "b", 0.0, false, PIECE_WIDTH_REASON},
    {"width_negative", "b", -0.05, false, PIECE_WIDTH_REASON},
    {"width_1e-13", "b", 1e-13, false, PIECE_WIDTH_REASON},
    {"depth_0_about_y", "h", 0.0, true, PIECE_DEPTH_REASON},
    {"depth_negative_about_y", "h", -0.2, true, PIECE_DEPTH_REASON},
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class BuiltUpPiece : public ::testing::TestWithParam<PieceCase> {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("built_up_piece_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // The member file with the case's change, written to the test's folder.
    std::string WriteMember(const PieceCase& c) const
    {
        std::ifstream in(test_paths::FromBin(PIECE_MEMBER));
        ordered_json member = ordered_json::parse(in);
        member["section"]["properties"][c.property] = c.value;
        if (c.aboutY) ComposeY(member);
        const std::string name = std::string(c.name) + ".json";
        std::ofstream(dir_ / name) << member.dump(2);
        return name;
    }

    fs::path dir_;
};

TEST_P(BuiltUpPiece, NoPieceIsNotCheckable)
{
    const PieceCase& c = GetParam();
    const std::string file = WriteMember(c);
    const module_threads::LoadedModule module(PIECE_MODULE, dir_, {file});
    ASSERT_EQ(module.Failure(), "");
    const module_threads::CheckText check = module.Check(0);
    ASSERT_EQ(check.failure, "");
    const ordered_json printout = ordered_json::parse(check.printout);
    EXPECT_EQ(hostile::ShownNonsense(printout), std::vector<std::string>{});
    const ordered_json point = printout.at("points").at(0);
    const std::string lines = point.at("lines").dump();
    if (*c.reason == '\0') {
        EXPECT_NE(point.at("status"), kNotCheckable) << lines;
        return;
    }
    EXPECT_EQ(point.at("status"), kNotCheckable) << lines;
    EXPECT_TRUE(point.at("ratio").is_null()) << point.at("ratio");
    EXPECT_NE(lines.find(c.reason), std::string::npos) << lines;
}

std::string NameOf(const ::testing::TestParamInfo<PieceCase>& info)
{
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(PIECE_SUITE, BuiltUpPiece, ::testing::ValuesIn(kCases), NameOf);

}  // namespace
