// A library file opened once is what is loaded: read and mapped through its descriptor, and
// refused in words when its path names another file, or it changed, by the end of its load.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dynlib/dynlib.h"
#include "platform/dynlib/library_file.h"
#include "platform/testing/test_paths.h"
#include "platform/tests/dynlib_test_files.h"

namespace library_file_test {

namespace fs = std::filesystem;
using platform::dynlib::LibraryFile;
using platform::dynlib::LoadLibraryFile;
using platform::dynlib::testing::FileName;
using platform::dynlib::testing::String1;
using platform::dynlib::testing::TempDir;

const std::string kPlainLibrary = test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "plain_library.dll";
constexpr DWORD kUncounted = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;

constexpr const char* kTexts = "RESOURCE-SCRIPT 1\n"
                               "STRINGTABLE\n"
                               "  1 \"Opened texts\"\n"
                               "END\n";
constexpr const char* kOtherTexts = "RESOURCE-SCRIPT 1\n"
                                    "STRINGTABLE\n"
                                    "  1 \"Other texts\"\n"
                                    "END\n";

LibraryFile Opened(const std::string& name)
{
    std::string error;
    LibraryFile file = LibraryFile::Open(name, error);
    EXPECT_TRUE(file) << name << ": " << error;
    EXPECT_EQ(error, "");
    return file;
}

std::string PlainCopy(const TempDir& dir, const std::string& name)
{
    const fs::path copy = dir.path() / name;
    fs::copy_file(kPlainLibrary, copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

// The library whose code holds the export: the one loaded, not another known by the same name.
HMODULE HolderOfExport(HMODULE module)
{
    HMODULE holder = nullptr;
    const FARPROC answer = GetProcAddress(module, "PlainLibraryAnswer");
    GetModuleHandleEx(kUncounted, reinterpret_cast<LPCSTR>(answer), &holder);
    return holder;
}

TEST(LibraryFile, LoadsTheFileOpenedUnderItsPath)
{
    const TempDir dir;
    const std::string script = dir.Write("texts_001.dll", kTexts);
    const LibraryFile texts = Opened(script);
    EXPECT_EQ(texts.Path(), script);
    EXPECT_EQ(texts.Change(), "");
    HMODULE loaded = LoadLibraryFile(texts);
    ASSERT_NE(loaded, nullptr) << platform::LastLoadError();
    EXPECT_EQ(String1(loaded), "Opened texts");
    EXPECT_EQ(FileName(loaded), script);
    EXPECT_EQ(LoadLibrary(script.c_str()), loaded);  // the same library by its path
    FreeLibrary(loaded);
    FreeLibrary(loaded);

    // A code library finds its own handle while it loads: it registers its resources for it.
    const std::string code = PlainCopy(dir, "plain.dll");
    HMODULE plain = LoadLibraryFile(Opened(code));
    ASSERT_NE(plain, nullptr) << platform::LastLoadError();
    EXPECT_EQ(FileName(plain), code);
    EXPECT_EQ(String1(plain), "Plain library");
    EXPECT_EQ(HolderOfExport(plain), plain);
    EXPECT_EQ(GetModuleHandle("plain.dll"), plain);
    EXPECT_TRUE(FreeLibrary(plain));
}

// Replaced at its path or changed in place after it was opened (its identity read): refused,
// naming the file and how it changed, and nothing of it stays loaded.
TEST(LibraryFile, AFileThatChangedSinceItWasOpenedIsRefused)
{
    const TempDir dir;
    const struct {
        const char* name;
        void (*change)(const std::string& path, const TempDir& dir);
        const char* how;
    } cases[] = {
        {"replaced",
         [](const std::string& path, const TempDir& dir) { fs::rename(dir.Write("other.dll", kOtherTexts), path); },
         "it was replaced by another file"},
        {"grown", [](const std::string& path, const TempDir&) { std::ofstream(path, std::ios::app) << "\n"; },
         "it changed (53 bytes then, 54 now)"},  // the script's 53 bytes, one line more
        {"removed", [](const std::string& path, const TempDir&) { fs::remove(path); }, "it was removed"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Write(std::string(c.name) + ".dll", kTexts);
        const LibraryFile file = Opened(path);
        c.change(path, dir);
        SetLastError(0);
        EXPECT_EQ(LoadLibraryFile(file), nullptr) << c.name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_INVALID)) << c.name;
        EXPECT_EQ(platform::LastLoadError(), path + ": " + c.how + " while it was loaded: it is not loaded") << c.name;
        EXPECT_EQ(GetModuleHandle(path.c_str()), nullptr) << c.name;
    }
    // Code, replaced by another copy: the copy opened was mapped, and is unmapped again.
    const std::string code = PlainCopy(dir, "swapped.dll");
    const LibraryFile file = Opened(code);
    fs::rename(PlainCopy(dir, "swap.dll"), code);
    EXPECT_EQ(LoadLibraryFile(file), nullptr);
    EXPECT_EQ(platform::LastLoadError(), code + ": it was replaced by another file while it was loaded: it is not loaded");
    EXPECT_EQ(GetModuleHandle(code.c_str()), nullptr);
}

// Another file at the path of a library loaded already is not taken for it.
TEST(LibraryFile, AnotherFileAtThePathOfOneLoadedIsRefused)
{
    const TempDir dir;
    const std::string code = PlainCopy(dir, "held.dll");
    HMODULE held = LoadLibraryFile(Opened(code));
    ASSERT_NE(held, nullptr) << platform::LastLoadError();
    fs::remove(code);
    PlainCopy(dir, "held.dll");
    SetLastError(0);
    EXPECT_EQ(LoadLibraryFile(Opened(code)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_INVALID));
    EXPECT_EQ(platform::LastLoadError(), code + ": another file of that path is loaded already: it is not loaded");
    EXPECT_TRUE(FreeLibrary(held));
}

// The loader keeps the name a library was mapped by: a descriptor number opened again on another
// file must not name the first library.
TEST(LibraryFile, ALaterFileIsNeverTakenForAnEarlierOne)
{
    const TempDir dir;
    HMODULE first = nullptr;
    {
        const LibraryFile file = Opened(PlainCopy(dir, "first.dll"));
        first = LoadLibraryFile(file);
        ASSERT_NE(first, nullptr) << platform::LastLoadError();
    }
    const LibraryFile secondFile = Opened(PlainCopy(dir, "second.dll"));
    HMODULE second = LoadLibraryFile(secondFile);
    ASSERT_NE(second, nullptr) << platform::LastLoadError();
    EXPECT_NE(second, first);
    EXPECT_EQ(HolderOfExport(second), second);
    EXPECT_EQ(HolderOfExport(first), first);
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_TRUE(FreeLibrary(first));
}

TEST(LibraryFile, WhatIsNoLibraryFileIsSaidForWhatItIs)
{
    const TempDir dir;
    const std::string fifo = (dir.path() / "pipe.dll").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.path() / "folder.dll");
    const struct {
        std::string name;
        std::string error;
    } cases[] = {
        {fifo, "it is a FIFO (a named pipe), not a library file"},
        {(dir.path() / "folder.dll").string(), "it is a directory, not a library file"},
        {(dir.path() / "missing.dll").string(), "there is no such file"},
        {"/dev/null", "it is a character device, not a library file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LibraryFile::Open(c.name, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    std::string error;
    EXPECT_FALSE(LibraryFile::Open("no_such_library_anywhere.dll", error));
    EXPECT_EQ(error.rfind("there is no such file in /", 0), 0u) << error;
}

}  // namespace library_file_test
