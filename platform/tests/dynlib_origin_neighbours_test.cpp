// A library loaded through its descriptor finds what it needs beside it through $ORIGIN, by its
// RUNPATH or the RPATH of the library that needs it, wherever its folder was copied: the loader
// knows it by a name in /proc, so the door maps those neighbours first, from the library's own
// folder, each checked before it is mapped. A library mapped already by the name needed is the one
// taken, and no copy of it is mapped beside it. Neighbours that need each other, of which none
// can be mapped first, are refused in words.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dynlib/dynlib.h"
#include "platform/dynlib/library_file.h"
#include "platform/testing/test_paths.h"
#include "platform/tests/dynlib_test_files.h"

namespace origin_neighbours_test {

namespace fs = std::filesystem;
using platform::dynlib::LibraryFile;
using platform::dynlib::LoadLibraryFile;
using platform::dynlib::testing::FileName;
using platform::dynlib::testing::TempDir;

const std::string kFixtures = test_paths::FromBin(PLATFORM_FIXTURE_DIR);
constexpr DWORD kUncounted = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
constexpr const char* kLeafMapped = "ORIGIN_LEAF_MAPPED";

struct Chain {
    const char* top;
    const char* middle;
};
// The middle library finds the leaf by a RUNPATH of its own, or by the top's RPATH.
constexpr Chain kChains[] = {{"origin_runpath.dll", "origin_middle.dll"}, {"origin_rpath.dll", "origin_bare_middle.dll"}};

// The fixture files named, copied into dir; the path of the first.
std::string CopyInto(const TempDir& dir, const std::vector<std::string>& names)
{
    for (const std::string& name : names) fs::copy_file(kFixtures + name, dir.path() / name);
    return (dir.path() / names.front()).string();
}

HMODULE LoadOpened(const std::string& path)
{
    std::string error;
    const LibraryFile file = LibraryFile::Open(path, error);
    EXPECT_TRUE(file) << path << ": " << error;
    return LoadLibraryFile(file);
}

template <class Function>
Function Export(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(GetProcAddress(module, name));
}

// The file of the library that holds the leaf's code the top library reaches.
std::string LeafFile(HMODULE top)
{
    const auto code = Export<void* (*)()>(top, "OriginNeighbourCode");
    if (code == nullptr) return "";
    HMODULE leaf = nullptr;
    GetModuleHandleEx(kUncounted, static_cast<LPCSTR>(code()), &leaf);
    return FileName(leaf);
}

TEST(OriginNeighbours, ALibraryLoadedThroughItsDescriptorFindsWhatItNeedsInItsOwnFolder)
{
    for (const Chain& chain : kChains) {
        const TempDir dir;
        const std::string top = CopyInto(dir, {chain.top, chain.middle, "origin_leaf.dll"});
        HMODULE module = LoadOpened(top);
        ASSERT_NE(module, nullptr) << chain.top << ": " << platform::LastLoadError();
        const auto answer = Export<int (*)()>(module, "OriginAnswer");
        ASSERT_NE(answer, nullptr) << chain.top;
        EXPECT_EQ(answer(), 143) << chain.top;  // 42 + 1 + 100
        const std::string leaf = (dir.path() / "origin_leaf.dll").string();
        EXPECT_EQ(LeafFile(module), leaf) << chain.top;
        EXPECT_TRUE(FreeLibrary(module));
        // The library held what it needed: unloaded, nothing of the chain stays.
        EXPECT_EQ(GetModuleHandle(leaf.c_str()), nullptr) << chain.top;
        EXPECT_EQ(GetModuleHandle((dir.path() / chain.middle).c_str()), nullptr) << chain.top;
    }
}

// A neighbour missing from the folder is the loader's missing library; one cut short is refused
// naming it before it is mapped. Nothing of the chain stays mapped.
TEST(OriginNeighbours, ANeighbourMissingOrDamagedIsRefusedInWords)
{
    for (const Chain& chain : kChains) {
        const TempDir dir;
        const std::string top = CopyInto(dir, {chain.top, chain.middle});
        SetLastError(0);
        EXPECT_EQ(LoadOpened(top), nullptr) << chain.top;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << chain.top;
        EXPECT_NE(platform::LastLoadError().find("origin_leaf.dll: cannot open shared object file"), std::string::npos)
            << chain.top << ": " << platform::LastLoadError();

        const std::string leaf = dir.Write("origin_leaf.dll", "\x7F" "EL");
        SetLastError(0);
        EXPECT_EQ(LoadOpened(top), nullptr) << chain.top;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT)) << chain.top;
        EXPECT_EQ(platform::LastLoadError(), leaf + ": not a shared object (no ELF header)") << chain.top;
        EXPECT_EQ(GetModuleHandle((dir.path() / chain.middle).c_str()), nullptr) << chain.top;
    }
}

// The leaf of the fixtures' folder mapped first: a top library copied elsewhere with a leaf of its
// own takes the one mapped, as the loader takes a library by the name needed, and its own copy is
// never mapped beside it (a second host library running its constructors).
TEST(OriginNeighbours, ALibraryMappedByTheNameNeededIsTheOneTaken)
{
    const std::string mappedLeaf = kFixtures + "origin_leaf.dll";
    HMODULE first = LoadLibrary(mappedLeaf.c_str());
    ASSERT_NE(first, nullptr) << platform::LastLoadError();
    const TempDir dir;
    const std::string top = CopyInto(dir, {"origin_runpath.dll", "origin_middle.dll", "origin_leaf.dll"});
    ::unsetenv(kLeafMapped);
    HMODULE module = LoadOpened(top);
    ASSERT_NE(module, nullptr) << platform::LastLoadError();
    EXPECT_EQ(LeafFile(module), fs::canonical(mappedLeaf).string());
    EXPECT_EQ(std::getenv(kLeafMapped), nullptr) << std::getenv(kLeafMapped);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_TRUE(FreeLibrary(first));
}

// origin_cycle_top.dll needs origin_cycle_a.dll, which needs origin_cycle_b.dll, which needs
// origin_cycle_a.dll. The same chain whose last library needs nothing back loads through the door
// (0 + 10 + 100); the cycle is refused in words naming it, nothing of it left mapped; and the
// fixture is a sound cycle: the system loader, finding each file by its path, loads it
// (1 + 2 + 10 + 100).
TEST(OriginNeighbours, NeighboursThatNeedEachOtherAreRefusedInWords)
{
    {
        const TempDir dir;
        const std::string top = CopyInto(dir, {"origin_cycle_top.dll", "origin_cycle_a.dll"});
        fs::copy_file(kFixtures + "origin_cycle_b_alone.dll", dir.path() / "origin_cycle_b.dll");
        HMODULE module = LoadOpened(top);
        ASSERT_NE(module, nullptr) << platform::LastLoadError();
        const auto answer = Export<int (*)()>(module, "OriginCycleTopAnswer");
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer(), 110);
        EXPECT_TRUE(FreeLibrary(module));
    }
    const TempDir dir;
    const std::string top = CopyInto(dir, {"origin_cycle_top.dll", "origin_cycle_a.dll", "origin_cycle_b.dll"});
    const std::string a = (dir.path() / "origin_cycle_a.dll").string();
    SetLastError(0);
    EXPECT_EQ(LoadOpened(top), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_INVALID));
    EXPECT_TRUE(platform::LastLoadError().starts_with(
        a + ": it needs origin_cycle_b.dll, which needs origin_cycle_a.dll in turn: libraries found in their own "
            "folder ($ORIGIN) that need each other are not loaded"))
        << platform::LastLoadError();
    for (const char* name : {"origin_cycle_top.dll", "origin_cycle_a.dll", "origin_cycle_b.dll"})
        EXPECT_EQ(GetModuleHandle((dir.path() / name).c_str()), nullptr) << name;

    void* byPath = ::dlopen(top.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(byPath, nullptr) << ::dlerror();
    const auto answer = reinterpret_cast<int (*)()>(::dlsym(byPath, "OriginCycleTopAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 113);
    EXPECT_EQ(::dlclose(byPath), 0);
}

}  // namespace origin_neighbours_test
