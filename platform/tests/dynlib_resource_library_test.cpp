#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dynlib/dynlib.h"
#include "platform/resources/resources.h"
#include "platform/tests/dynlib_test_files.h"

namespace {

using platform::dynlib::testing::CurrentDirectory;
using platform::dynlib::testing::FileName;
using platform::dynlib::testing::String1;
using platform::dynlib::testing::TempDir;

constexpr const char* kLanguage = "RESOURCE-SCRIPT 1\n"
                                  "STRINGTABLE\n"
                                  "  1 \"Steel members (English)\"\n"
                                  "END\n"
                                  "DIALOG 1015 0 0 200 100\n"
                                  "  CAPTION \"Member definition\"\n"
                                  "END\n";

TEST(ResourceLibrary, LoadsCountsAndFrees)
{
    const TempDir dir;
    const std::string path = dir.Write("lang_049.dll", kLanguage);
    HMODULE first = LoadLibrary(path.c_str());
    ASSERT_NE(first, nullptr) << platform::LastLoadError();
    EXPECT_EQ(String1(first), "Steel members (English)");
    EXPECT_NE(FindResource(first, "#1015", RT_DIALOG), nullptr);
    EXPECT_EQ(FileName(first), path);
    EXPECT_EQ(GetModuleHandle("lang_049.dll"), first);
    EXPECT_EQ(GetModuleHandle(path.c_str()), first);

    EXPECT_EQ(LoadLibrary(path.c_str()), first);  // second load: same handle
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandle("lang_049.dll"), first);  // still held once
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandle("lang_049.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

    EXPECT_FALSE(FreeLibrary(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(ResourceLibrary, HasNoCode)
{
    const TempDir dir;
    HMODULE module = LoadLibrary(dir.Write("lang.dll", kLanguage).c_str());
    ASSERT_NE(module, nullptr);
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, "DllGetClassObject"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    FreeLibrary(module);
}

TEST(ResourceLibrary, SameFileThroughALinkIsTheSameLibrary)
{
    const TempDir dir;
    const std::string path = dir.Write("lang.dll", kLanguage);
    std::filesystem::create_symlink(path, dir.path() / "alias.dll");
    HMODULE module = LoadLibrary(path.c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(LoadLibrary((dir.path() / "alias.dll").c_str()), module);
    EXPECT_EQ(LoadLibrary((dir.path() / "." / "lang.dll").c_str()), module);
    for (int loads = 0; loads < 3; ++loads) EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandle(path.c_str()), nullptr);
}

// A folder of files received from someone is no place to load code from: a bare name is never
// looked for in the current directory, and a path to the file there loads it.
TEST(ResourceLibrary, BareNameIsNeverLookedForInTheCurrentDirectory)
{
    const TempDir dir;
    const std::string path = dir.Write("lang_cwd_only.dll", kLanguage);
    const CurrentDirectory inside(dir.path());
    SetLastError(0);
    EXPECT_EQ(LoadLibrary("lang_cwd_only.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(LoadLibrary("LANG_CWD_ONLY.DLL"), nullptr);
    HMODULE module = LoadLibrary("./lang_cwd_only.dll");
    ASSERT_NE(module, nullptr) << platform::LastLoadError();
    EXPECT_EQ(FileName(module), path);
    FreeLibrary(module);
}

TEST(ResourceLibrary, MalformedScriptNamesFileAndLine)
{
    const TempDir dir;
    const std::string path = dir.Write("broken.dll", "RESOURCE-SCRIPT 1\n"
                                                     "STRINGTABLE\n"
                                                     "  1 \"one\"\n"
                                                     "  two \"two\"\n"
                                                     "END\n");
    SetLastError(0);
    EXPECT_EQ(LoadLibrary(path.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
    EXPECT_EQ(platform::LastLoadError(), path + ":4: expected string id");
    EXPECT_EQ(GetModuleHandle("broken.dll"), nullptr);
}

struct FailureCase {
    const char* name;
    const char* contents;  // null: no file is written
    const char* loadName;  // relative to the folder; null: the folder itself
    DWORD error;
};

class LoadFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoadFailure, AnswersNullWithTheReason)
{
    const TempDir dir;
    if (GetParam().contents != nullptr) dir.Write(GetParam().name, GetParam().contents);
    const std::string target = GetParam().loadName != nullptr ? (dir.path() / GetParam().loadName).string()
                                                              : dir.path().string();
    SetLastError(0);
    EXPECT_EQ(LoadLibrary(target.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), GetParam().error);
    EXPECT_FALSE(platform::LastLoadError().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadFailure, ::testing::Values(
    FailureCase{"Missing", nullptr, "missing.dll", ERROR_MOD_NOT_FOUND},
    FailureCase{"Folder", nullptr, nullptr, ERROR_MOD_NOT_FOUND},
    FailureCase{"PlainText", "hello, world\n", "PlainText", ERROR_BAD_FORMAT},
    FailureCase{"Empty", "", "Empty", ERROR_BAD_FORMAT},
    FailureCase{"TruncatedElf", "\x7F" "ELF\x02\x01\x01", "TruncatedElf", ERROR_BAD_FORMAT},
    FailureCase{"OtherVersion", "RESOURCE-SCRIPT 9\n", "OtherVersion", ERROR_BAD_FORMAT}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(LoadLibrary, UnknownBareNameIsNotFound)
{
    SetLastError(0);
    EXPECT_EQ(LoadLibrary("no_such_library_anywhere.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_NE(platform::LastLoadError().find("no_such_library_anywhere.dll"), std::string::npos);
}

TEST(LoadLibrary, NoName)
{
    SetLastError(0);
    EXPECT_EQ(LoadLibrary(nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(LoadLibrary(""), nullptr);
}

}  // namespace
