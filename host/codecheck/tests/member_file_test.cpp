// Member files read with their faults in words: where the JSON goes wrong, by line and column, a
// file the user may not read, and material values far from any steel or timber.
#include "host/codecheck/read/member_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/codecheck/read/door.h"
#include "host/codecheck/tests/section_door_members.h"
#include "platform/testing/test_paths.h"
#include "platform/testing/unprivileged_run.h"

namespace {

namespace fs = std::filesystem;

// What reading the file says: its refusal, or "read" for a member read whole.
std::string ReadingOf(const std::string& file)
{
    try {
        codecheck::ReadMemberFile(file);
        return "read";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// A file the user may not read, and one in a folder the user may not enter, are said as such, not
// as empty or not regular; the same member readable, an empty file and the folder itself are said
// as ever.
TEST(MemberFile, AFileTheUserMayNotReadIsSaidAsSuch)
{
    const fs::path dir = test_paths::TestFolder("member_file", "unreadable");
    fs::remove_all(dir);
    fs::create_directories(dir / "closed");
    const fs::path member = test_paths::FromBin(SOURCE_ROOT) + "examples/woodeu/solid_beam_c24.json";
    for (const char* name : {"open.json", "locked.json", "closed/inside.json"}) fs::copy_file(member, dir / name);
    std::ofstream(dir / "empty.json").flush();
    ::chmod(dir.c_str(), 0755);
    ::chmod((dir / "locked.json").c_str(), 0600);
    ::chmod((dir / "closed").c_str(), 0700);
    const struct {
        const char* name;
        std::string reading;
    } cases[] = {
        {"open.json", "read"},
        {"empty.json", "the file is empty"},
        {"locked.json", "cannot be read: Permission denied"},
        {"closed/inside.json", "cannot be read: Permission denied"},
        {"closed", "not a regular file, cannot be read"},
    };
    for (const auto& c : cases) {
        const std::string file = (dir / c.name).string();
        const std::string expected = c.reading == "read" ? c.reading : file + ": " + c.reading;
        const unprivileged_run::ChildRun run = unprivileged_run::RunUnprivileged([&] {
            const std::string reading = ReadingOf(file);
            return std::fwrite(reading.data(), 1, reading.size(), stdout) == reading.size() && std::fflush(stdout) == 0
                       ? 0
                       : 1;
        });
        if (!run.ran) {
            fs::remove_all(dir);
            GTEST_SKIP() << "root's rights cannot be given up here";
        }
        EXPECT_EQ(run.out, expected) << c.name;
    }
    fs::remove_all(dir);
}

TEST(JsonFault, LineAndColumnOfTheFirstFault)
{
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}\n", "line 3, column 7: '2' is not what JSON allows there"},
        {"{\"a\": 1,}", "line 1, column 9: '}' is not what JSON allows there"},
        {"{\"a\": 1}x", "line 1, column 9: 'x' is not what JSON allows there"},
        {"{\"a\": [1, 2", "line 1, column 12: the text ends before the JSON is complete"},
        {"{\"a\": 1}", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::JsonFault(c.text), c.fault) << c.text;
}

// fy of 235 (N/mm² written where N/m² is taken) and E of 210000 are refused; values of real steel
// and timber pass without a word. A file of steel and timber values holds E to both: 5e9 to
// 2.2e11 N/m².
TEST(DoorVerdict, StrengthsAndModuliFarFromAnyMaterialAreNamed)
{
    using section_door_members::Member;
    EXPECT_TRUE(codecheck::AtTheDoor(Member({}, {{4, 2.35e8}, {2, 2.1e11}, {15, 24e6}, {19, 4e6}}), "", false)
                    .refusals.empty());
    const std::vector<std::string> refusals =
        codecheck::AtTheDoor(Member({}, {{4, 235.0}, {2, 210000.0}, {15, 24.0}}), "", false).refusals;
    // In the order the file gives them: 15, 2, 4.
    ASSERT_EQ(refusals.size(), 3u);
    EXPECT_EQ(refusals[0].rfind("material.reals.15 = 24 N/m² is more than 2 times below the bending strength of any "
                                "timber (1e+07 to 1e+08 N/m²)",
                                0),
              0u)
        << refusals[0];
    EXPECT_EQ(refusals[1].rfind("material.reals.2 = 210000 N/m² is more than 2 times below the modulus of elasticity "
                                "of any steel or timber (5e+09 to 2.2e+11 N/m²)",
                                0),
              0u)
        << refusals[1];
    EXPECT_NE(refusals[2].find("material.reals.4 = 235 N/m²"), std::string::npos) << refusals[2];
    EXPECT_NE(refusals[2].find("the file takes N/m² (Pa)"), std::string::npos) << refusals[2];
}

// A member whose forces all lie below 1000 N and moments below 1000 N·m (kN written as N) is
// warned of; one force of 1000 N or more, or a member without forces, is not.
TEST(DoorVerdict, ForcesAllBelow1000NAreNamed)
{
    const auto warningsOf = [](std::initializer_list<host::ForceValues> forces) {
        host::MemberModel model;
        for (const host::ForceValues& f : forces) model.points.push_back({.position = 0.0, .forces = f});
        return codecheck::AtTheDoor(model, "", false).warnings;
    };
    const std::vector<std::string> small = warningsOf({{.axial = 200.0, .shearZ = -10.0}, {.momentY = -40.0}});
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].rfind("every force of the member is below 1000 N and every moment below 1000 N·m (the "
                             "largest 200 N and 40 N·m): the file takes N and N·m",
                             0),
              0u)
        << small[0];
    EXPECT_TRUE(warningsOf({{.axial = 200.0}, {.shearY = -1000.0}}).empty());
    EXPECT_TRUE(warningsOf({{.axial = 200.0}, {.momentZ = 1000.0}}).empty());
    EXPECT_TRUE(warningsOf({{}, {}}).empty());
}

// Refused: more than 2 times outside the material's span (steel fy 1.5e8 to 1.2e9 N/m²), warned of
// between, and --trust-units says a refusal as a warning. A value at or below 0 is refused where the
// file is read.
TEST(DoorVerdict, OnlyValuesMoreThan2TimesOffAreRefused)
{
    const struct {
        double fy;
        bool refused;
        bool warned;
    } cases[] = {{7.4e7, true, false},  {7.6e7, false, true}, {1.5e8, false, false},
                 {1.2e9, false, false}, {2.39e9, false, true}, {2.41e9, true, false}};
    for (const auto& c : cases) {
        const host::MemberModel model = section_door_members::Member({}, {{4, c.fy}});
        const codecheck::DoorVerdict door = codecheck::AtTheDoor(model, "", false);
        EXPECT_EQ(door.refusals.size(), c.refused ? 1u : 0u) << c.fy;
        EXPECT_EQ(door.warnings.size(), c.warned ? 1u : 0u) << c.fy;
        const codecheck::DoorVerdict trusted = codecheck::AtTheDoor(model, "", true);
        EXPECT_TRUE(trusted.refusals.empty()) << c.fy;
        EXPECT_EQ(trusted.warnings.size(), c.refused || c.warned ? 1u : 0u) << c.fy;
    }
}

}  // namespace
