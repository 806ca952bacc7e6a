#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dynlib/dynlib.h"
#include "platform/dynlib/library_search.h"
#include "platform/resources/resources.h"
#include "platform/tests/dynlib_test_files.h"

namespace {

using platform::dynlib::FindLibraryFile;
using platform::dynlib::testing::CurrentDirectory;
using platform::dynlib::testing::TempDir;

constexpr const char* kDesignTexts = "RESOURCE-SCRIPT 1\n"
                                  "STRINGTABLE\n"
                                  "  1 \"Design texts\"\n"
                                  "END\n";

struct SearchCase {
    const char* name;
    std::vector<std::string> files;    // written into the current folder
    std::vector<std::string> folders;  // made there as folders
    const char* asked;
    const char* found;  // file name expected, or null for none
};

class BareNameSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(BareNameSearch, FindsTheFileAsWrittenElseIgnoringCase)
{
    const SearchCase& c = GetParam();
    const TempDir dir;
    for (const std::string& file : c.files) dir.Write(file, kDesignTexts);
    for (const std::string& folder : c.folders) std::filesystem::create_directory(dir.path() / folder);
    const CurrentDirectory inside(dir.path());

    const std::optional<std::string> found = FindLibraryFile(c.asked);
    if (c.found == nullptr) {
        EXPECT_FALSE(found.has_value()) << *found;
    } else {
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, (dir.path() / c.found).string());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BareNameSearch,
    ::testing::Values(
        SearchCase{"UpperAskedLowerOnDisk", {"dsnx.dll"}, {}, "DSNX.dll", "dsnx.dll"},
        SearchCase{"LowerAskedUpperOnDisk", {"DSNX.DLL"}, {}, "dsnx.dll", "DSNX.DLL"},
        SearchCase{"MixedCase", {"DsnX.Dll"}, {}, "dSNx.dLL", "DsnX.Dll"},
        SearchCase{"ExactNameWins", {"dsnx.dll", "DSNX.dll"}, {}, "DSNX.dll", "DSNX.dll"},
        SearchCase{"OfSeveralTheFirstInByteOrder", {"dsnX.dll", "DSNx.dll"}, {}, "dsnx.dll", "DSNx.dll"},
        SearchCase{"WholeNameOnly", {"dsnx.dll.bak", "xdsnx.dll"}, {}, "DSNX.dll", nullptr},
        SearchCase{"FolderIsNoLibrary", {}, {"DSNX.dll"}, "dsnx.dll", nullptr},
        SearchCase{"FolderSkippedForFile", {"dsnx.DLL"}, {"DSNX.dll"}, "dsnx.dll", "dsnx.DLL"},
        SearchCase{"OnlyAsciiLettersFold", {"\xC3\xA4x.dll"}, {}, "\xC3\x84x.dll", nullptr}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(BareNameLoad, OtherCaseLoadsTheSameLibrary)
{
    const TempDir dir;
    const std::string path = dir.Write("dsn_case.dll", kDesignTexts);
    const CurrentDirectory inside(dir.path());

    HMODULE lower = LoadLibrary("dsn_case.dll");
    ASSERT_NE(lower, nullptr) << platform::LastLoadError();
    HMODULE upper = LoadLibrary("DSN_CASE.DLL");
    EXPECT_EQ(upper, lower);
    char buffer[64];
    EXPECT_GT(LoadString(upper, 1, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "Design texts");
    EXPECT_TRUE(FreeLibrary(upper));
    EXPECT_TRUE(FreeLibrary(lower));
}

TEST(BareNameLoad, NameWithAFolderIsNotFolded)
{
    const TempDir dir;
    dir.Write("dsn_path.dll", kDesignTexts);
    EXPECT_FALSE(FindLibraryFile((dir.path() / "DSN_PATH.dll").string()).has_value());
    EXPECT_EQ(LoadLibrary((dir.path() / "DSN_PATH.dll").c_str()), nullptr);
}

}  // namespace
