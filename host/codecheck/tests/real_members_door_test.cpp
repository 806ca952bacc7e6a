// The corpus of real members (tests/data/real_members/<module>/, written by scripts/real-members)
// through `codecheck check` in this process: each member in each module that takes it passes the
// door without a refusal or a warning, but for the known failures below (what the door still
// refuses of members engineers write). A known failure that the door no longer gives fails the
// test too, so that its line is struck. Whether the member then passes its checks is the module's
// business, not the door's.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/codecheck/testing/in_process_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;

const std::string kMembers = test_paths::FromBin(REAL_MEMBERS);

// The modules codecheck registers; steelnl is found beside it.
const char* const kRegistered[] = {"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll",
                                   "woodeu.dll",  "woodfi.dll",  "woodfr.dll",  "woodpol.dll"};

// A refusal or warning the door still gives a real member: the modules' folders ("" for every one
// that holds the member), the member's file (without ".json") and a part of the door's text.
struct KnownMemberFailure {
    const char* modules;
    const char* member;
    const char* said;
};

// What the door says today of real members; the door's mending empties it.
const std::vector<KnownMemberFailure> kKnownMemberFailures = {
};

std::vector<std::string> Modules()
{
    std::vector<std::string> modules;
    for (const auto& item : fs::directory_iterator(kMembers))
        if (item.is_directory()) modules.push_back(item.path().filename().string());
    std::sort(modules.begin(), modules.end());
    return modules;
}

std::vector<fs::path> MembersOf(const std::string& module)
{
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(kMembers + module))
        if (item.path().extension() == ".json") files.push_back(item.path());
    std::sort(files.begin(), files.end());
#ifdef CODECHECK_SWEEP_ONE_OF_EACH
    files.resize(std::min<std::size_t>(files.size(), 1));
#endif
    return files;
}

// The lines of the door's refusal (exit 2) or of its warnings (stderr).
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class RealMembers : public codecheck_test::InProcessCodecheck, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        InProcessCodecheck::SetUp();
        languageDirectory_ = test_paths::BinDir();
        std::vector<std::string> args = {"register"};
        for (const char* module : kRegistered) args.push_back(test_paths::BinDir() + module);
        ASSERT_EQ(Run(args), 0) << err_.str();
    }
};

// The line names the module: its list does, or holds none.
bool NamesModule(const KnownMemberFailure& known, const std::string& module)
{
    if (*known.modules == '\0') return true;
    std::istringstream names(known.modules);
    for (std::string name; names >> name;)
        if (name == module) return true;
    return false;
}

bool CoversMember(const KnownMemberFailure& known, const std::string& module, const std::string& member,
                  const std::string& said)
{
    return NamesModule(known, module) && member == known.member && said.find(known.said) != std::string::npos;
}

TEST_P(RealMembers, PassTheDoorWithoutAWord)
{
    const std::string module = GetParam();
    std::vector<int> used(std::size(kKnownMemberFailures), 0);
    int unknown = 0;
    for (const fs::path& file : MembersOf(module)) {
        const int exitCode = Run({"check", "--format", "json", file.string()});
        const std::string member = file.stem().string();
        EXPECT_TRUE(exitCode == 0 || exitCode == 1 || exitCode == 2) << member << ": exit " << exitCode;
        for (const std::string& said : LinesOf(err_.str())) {
            bool known = false;
            for (std::size_t k = 0; k < std::size(kKnownMemberFailures); ++k)
                if (CoversMember(kKnownMemberFailures[k], module, member, said)) {
                    ++used[k];
                    known = true;
                }
            if (!known) {
                ++unknown;
                ADD_FAILURE() << module << "/" << member << " (exit " << exitCode << "): " << said;
            }
        }
    }
    EXPECT_EQ(unknown, 0) << "refusals or warnings of real members not among the known failures";
#ifndef CODECHECK_SWEEP_ONE_OF_EACH
    for (std::size_t k = 0; k < std::size(kKnownMemberFailures); ++k) {
        const KnownMemberFailure& known = kKnownMemberFailures[k];
        if (!NamesModule(known, module) || !fs::exists(kMembers + module + "/" + known.member + ".json")) continue;
        EXPECT_GT(used[k], 0) << "the door no longer says this of " << module << "/" << known.member
                              << ": strike it from the line {\"" << known.modules << "\", \"" << known.member
                              << "\", \"" << known.said << "\"}";
    }
#endif
}

// A limit slenderness of 0 with the check switched on means no limit: the member whose file asks so
// is failed by no slenderness (each module failing a member at its limit: ReportVerdictWords).
TEST_P(RealMembers, NoLimitSlendernessFailsNoMember)
{
    const std::string module = GetParam();
    for (const fs::path& file : MembersOf(module)) {
        if (file.stem().string().find("_no_limit") == std::string::npos) continue;
        Run({"check", "--format", "json", file.string()});
        const auto document = nlohmann::json::parse(out_.str());
        const auto& check = document.at("governingCheck");
        const std::string governing = check.is_object() && check.at("text").is_string() ? check.at("text") : "";
        EXPECT_NE(governing.rfind("limit slenderness", 0), 0u) << module << "/" << file.stem().string() << ": " << governing;
    }
}

// A member written each of two usual ways: a rolled I without its second flange (tf2 = tf), a tube
// without its width (b = h), a tee with its flange written twice, a girder of unequal flanges
// turned over (each plate and fibre the other's, My of the other sign). The two give one ratio at
// each point, without a word, in every module that holds both, and some point of them is checked.
const struct {
    const char* written;
    const char* other;
} kOtherWays[] = {
    {"beam_ipe300_shear_and_bending", "beam_ipe300_shear_and_bending_tf2_left_out"},
    {"column_chs323_9x8_36", "column_chs323_9x8_36_b_left_out"},
    {"column_chs323_9x8_60", "column_chs323_9x8_60_b_left_out"},
    {"column_chs323_9x8_36", "column_chs323_9x8_36_wall_tw_alone"},
    {"column_chs323_9x8_60", "column_chs323_9x8_60_wall_tw_alone"},
    {"beam_tee_of_ipe600_lateral_buckling", "beam_tee_of_ipe600_lateral_buckling_flange_twice"},
    {"girder_unequal_flanges_800", "girder_unequal_flanges_800_turned_over"},
    {"girder_tee_of_ipe600_with_plate", "girder_tee_of_ipe600_with_plate_turned_over"},
};

TEST_P(RealMembers, WrittenTheOtherUsualWayGivesOneRatio)
{
    const std::string module = GetParam();
    for (const auto& pair : kOtherWays) {
        const std::string written = kMembers + module + "/" + pair.written + ".json";
        const std::string other = kMembers + module + "/" + pair.other + ".json";
        if (!fs::exists(written) || !fs::exists(other)) continue;
        SCOPED_TRACE(module + "/" + pair.other);
        std::vector<nlohmann::json> points;
        for (const std::string& file : {written, other}) {
            const int exitCode = Run({"check", "--format", "json", file});
            ASSERT_TRUE(exitCode == 0 || exitCode == 1) << err_.str();
            EXPECT_EQ(err_.str(), "");
            points.push_back(nlohmann::json::parse(out_.str()).at("points"));
        }
        ASSERT_EQ(points[0].size(), points[1].size());
        bool checked = false;  // two members of no point checked would give one ratio of nothing
        for (std::size_t i = 0; i < points[0].size(); ++i) {
            checked = checked || points[0][i].at("ratio").is_number();
            EXPECT_EQ(points[0][i].at("verdict"), points[1][i].at("verdict")) << "point " << i + 1;
            EXPECT_EQ(points[0][i].at("ratio").is_number(), points[1][i].at("ratio").is_number()) << "point " << i + 1;
            if (points[0][i].at("ratio").is_number()) {
                EXPECT_NEAR(points[0][i].at("ratio").get<double>(), points[1][i].at("ratio").get<double>(), 1e-9)
                    << "point " << i + 1;
            }
        }
        EXPECT_TRUE(checked) << "no point of " << pair.written << " is checked";
    }
}

INSTANTIATE_TEST_SUITE_P(RealMemberCorpus, RealMembers, ::testing::ValuesIn(Modules()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
