#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/dynlib/dynlib.h"
#include "platform/dynlib/library_search.h"
#include "platform/resources/resources.h"
#include "platform/tests/dynlib_test_files.h"

namespace {

using platform::dynlib::FindLibraryFile;
using platform::dynlib::FindLibraryIn;
using platform::dynlib::LibraryFolders;
using platform::dynlib::testing::CurrentDirectory;
using platform::dynlib::testing::TempDir;

constexpr const char* kDesignTexts = "RESOURCE-SCRIPT 1\n"
                                  "STRINGTABLE\n"
                                  "  1 \"Design texts\"\n"
                                  "END\n";

struct SearchCase {
    const char* name;
    std::vector<std::string> files;    // written into the folder searched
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
    const std::string searched[] = {dir.path().string() + "/"};

    const std::optional<std::string> found = FindLibraryIn(searched, c.asked);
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

// Of two folders, the first that holds the name as written, before either ignoring case.
TEST(BareNameSearch, FoldersInTheirOrderAsWrittenFirst)
{
    const TempDir first;
    const TempDir second;
    second.Write("dsn_order.dll", kDesignTexts);
    first.Write("DSN_ORDER.dll", kDesignTexts);
    const std::string folders[] = {first.path().string() + "/", second.path().string() + "/"};
    EXPECT_EQ(FindLibraryIn(folders, "dsn_order.dll"), (second.path() / "dsn_order.dll").string());
    second.Write("dsn_both.dll", kDesignTexts);
    first.Write("dsn_both.dll", kDesignTexts);
    EXPECT_EQ(FindLibraryIn(folders, "dsn_both.dll"), (first.path() / "dsn_both.dll").string());
}

// The executable's folder, then this library's, where the build installs the host's libraries
// beside the tests; never the current folder.
TEST(BareNameSearch, BesideTheExecutableAndTheHostsLibrariesOnly)
{
    const std::vector<std::string>& folders = LibraryFolders();
    ASSERT_FALSE(folders.empty());
    for (const std::string& folder : folders) EXPECT_TRUE(folder.starts_with('/') && folder.ends_with('/')) << folder;
    const TempDir dir;
    dir.Write("dsn_cwd_only.dll", kDesignTexts);
    const CurrentDirectory inside(dir.path());
    EXPECT_FALSE(FindLibraryFile("dsn_cwd_only.dll").has_value());
    EXPECT_FALSE(FindLibraryFile("DSN_CWD_ONLY.dll").has_value());
    EXPECT_EQ(FindLibraryFile("./dsn_cwd_only.dll"), (dir.path() / "dsn_cwd_only.dll").string());
}

// A library beside the executable, named by this process's id, removed afterwards. The id
// follows a letter: a name ending in "_<digits>.dll" is a language library's, which every
// codecheck started meanwhile from the same folder would look at.
class BesideTheExecutable {
public:
    explicit BesideTheExecutable(const std::string& stem)
        : path_(LibraryFolders().front() + stem + "_p" + std::to_string(getpid()) + ".dll")
    {
        std::ofstream(path_) << kDesignTexts;
    }
    ~BesideTheExecutable() { std::filesystem::remove(path_); }
    BesideTheExecutable(const BesideTheExecutable&) = delete;
    BesideTheExecutable& operator=(const BesideTheExecutable&) = delete;

    const std::string& Path() const { return path_; }
    std::string Name() const { return path_.substr(path_.rfind('/') + 1); }

private:
    std::string path_;
};

TEST(BareNameLoad, OtherCaseLoadsTheSameLibrary)
{
    const BesideTheExecutable file("dsn_case");
    std::string upperName = file.Name();
    for (char& c : upperName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    HMODULE lower = LoadLibrary(file.Name().c_str());
    ASSERT_NE(lower, nullptr) << platform::LastLoadError();
    HMODULE upper = LoadLibrary(upperName.c_str());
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
