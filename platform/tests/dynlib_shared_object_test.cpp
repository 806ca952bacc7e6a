/*
 * Exercises the Win32-style module calls against real shared objects: a fixture library, the
 * running executable, the platform library and libc. Handles come from a load, a name or an
 * address, and the tests compare them directly, because one mapped library must have one handle
 * however it was found. Load counts outlive a single test, so each test that loads the fixture
 * frees it as often as it took it; otherwise the checks that its name is no longer known would
 * fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

#include "platform/dynlib/dynlib.h"
#include "platform/resources/resources.h"
#include "platform/testing/test_paths.h"
#include "platform/tests/dynlib_test_files.h"
#include "platform/text/text.h"

namespace {

// The name is appended without a separator, so the folder text before it must already end in one.
const std::string kPlainLibrary = test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "plain_library.dll";
// A lookup with this flag alone adds a load, so a successful result must be freed.
constexpr DWORD kFromAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS;
// With the refcount left unchanged the handle is only borrowed, and the caller owes no
// FreeLibrary.
constexpr DWORD kUncounted = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
using AnswerFn = int (*)();
using platform::dynlib::testing::FileName;
using platform::dynlib::testing::String1;

// Serves as an address inside the test executable; it is not called.
int LocalFunction() { return 7; }

TEST(SharedObject, LoadsWithItsExportAndItsOwnResources)
{
    HMODULE module = LoadLibrary(kPlainLibrary.c_str());
    ASSERT_NE(module, nullptr) << platform::LastLoadError();
    const auto answer = platform::GetProc<AnswerFn>(module, "PlainLibraryAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    // Registered by the library's static constructor while LoadLibrary ran.
    EXPECT_EQ(String1(module), "Plain library");
    // The resource calls end in a pointer to an ImageResource, not to raw bitmap bytes, hence the
    // cast. "#101" is the text form of the integer id 101.
    const auto* bitmap = static_cast<const platform::resources::ImageResource*>(
        LockResource(LoadResource(module, FindResource(module, "#101", RT_BITMAP))));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 16);
    // The reported path has its links resolved, so the expected one must be made canonical too.
    EXPECT_EQ(FileName(module), std::filesystem::canonical(kPlainLibrary).string());
    EXPECT_EQ(GetModuleHandle("plain_library.dll"), module);
    EXPECT_EQ(GetModuleHandle("Plain_Library.dll"), nullptr);  // names are case-sensitive
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(SharedObject, OnlyItsOwnExports)
{
    HMODULE module = LoadLibrary(kPlainLibrary.c_str());
    ASSERT_NE(module, nullptr);
    // Cleared first, so that the code checked below can only come from the failed lookup.
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // Exported by a library it depends on, not by it.
    EXPECT_EQ(GetProcAddress(module, "LoadLibrary"), nullptr);
    // dlsym on a handle also searches the library's dependencies, so its answer alone would not
    // show whose export this is.
    EXPECT_EQ(GetProcAddress(module, "free"), nullptr);
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCE(1)), nullptr);  // no ordinals
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(SharedObject, CountsLoadsAndUnloadsAtZero)
{
    HMODULE first = LoadLibrary(kPlainLibrary.c_str());
    ASSERT_NE(first, nullptr);
    // The second load returns the same handle and raises the count to 2; the two frees below take
    // it to 1 and then to 0.
    EXPECT_EQ(LoadLibrary(kPlainLibrary.c_str()), first);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(String1(first), "Plain library");  // one load left
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandle("plain_library.dll"), nullptr);

    // Loaded again, its constructor registers its resources again.
    HMODULE again = LoadLibrary(kPlainLibrary.c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(String1(again), "Plain library");
    EXPECT_TRUE(FreeLibrary(again));
}

TEST(SharedObject, CountedHandleFromAnAddressHoldsALoad)
{
    HMODULE module = LoadLibrary(kPlainLibrary.c_str());
    ASSERT_NE(module, nullptr);
    const FARPROC answer = GetProcAddress(module, "PlainLibraryAnswer");
    HMODULE counted = nullptr;
    // The load made the count 1 and this lookup makes it 2, so the same handle value has to be
    // freed twice.
    ASSERT_TRUE(GetModuleHandleEx(kFromAddress, reinterpret_cast<LPCSTR>(answer), &counted));
    EXPECT_EQ(counted, module);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandle("plain_library.dll"), module);  // the address lookup still holds it
    EXPECT_TRUE(FreeLibrary(counted));
    EXPECT_EQ(GetModuleHandle("plain_library.dll"), nullptr);
}

// Mapped by the system loader, not through LoadLibrary: its constructor still finds its
// handle, and the table forgets it once the loader has unmapped it.
TEST(SharedObject, LibraryMappedByTheSystemLoader)
{
    void* raw = dlopen(kPlainLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(raw, nullptr) << dlerror();
    HMODULE module = GetModuleHandle("plain_library.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(String1(module), "Plain library");

    // This load joins the existing mapping. Its free gives back only its own share, while the
    // reference from dlopen keeps the library mapped.
    EXPECT_EQ(LoadLibrary(kPlainLibrary.c_str()), module);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandle("plain_library.dll"), module);  // still mapped for the other user
    EXPECT_EQ(String1(module), "Plain library");

    // Drops the last reference. From here on the handle is stale and may only be looked up by
    // name, not used.
    dlclose(raw);
    EXPECT_EQ(GetModuleHandle("plain_library.dll"), nullptr);
}

TEST(SharedObject, ExecutableByNullAndByAddress)
{
    HMODULE self = GetModuleHandle(nullptr);
    ASSERT_NE(self, nullptr);
    HMODULE byAddress = nullptr;
    ASSERT_TRUE(GetModuleHandleEx(kUncounted, reinterpret_cast<LPCSTR>(&LocalFunction), &byAddress));
    EXPECT_EQ(byAddress, self);
    // /proc/self/exe is a link to the running program, so resolving it gives the path without
    // relying on argv.
    const std::string path = std::filesystem::canonical("/proc/self/exe").string();
    EXPECT_EQ(FileName(nullptr), path);
    EXPECT_EQ(FileName(self), path);
    EXPECT_EQ(GetModuleHandle(std::filesystem::path(path).filename().c_str()), self);
    EXPECT_TRUE(FreeLibrary(self));  // the executable stays
    EXPECT_EQ(GetModuleHandle(nullptr), self);
}

// The platform library is mapped by the system loader at start, not by LoadLibrary.
TEST(SharedObject, LibraryLinkedAtStart)
{
    HMODULE platformLibrary = nullptr;
    ASSERT_TRUE(GetModuleHandleEx(kUncounted, reinterpret_cast<LPCSTR>(&platform::text::AToF), &platformLibrary));
    ASSERT_NE(platformLibrary, nullptr);
    EXPECT_NE(platformLibrary, GetModuleHandle(nullptr));
    EXPECT_EQ(std::filesystem::path(FileName(platformLibrary)).filename(), "libplatform.so");
    EXPECT_EQ(GetModuleHandle("libplatform.so"), platformLibrary);
    // A load and a free of it leave it mapped and known.
    EXPECT_EQ(LoadLibrary(FileName(platformLibrary).c_str()), platformLibrary);
    EXPECT_TRUE(FreeLibrary(platformLibrary));
    EXPECT_EQ(GetModuleHandle("libplatform.so"), platformLibrary);
}

TEST(SharedObject, SystemLibraryByName)
{
    HMODULE libc = GetModuleHandle("libc.so.6");
    ASSERT_NE(libc, nullptr);
    // Equal addresses show that the handle names the libc this process already uses, not a second
    // copy.
    EXPECT_EQ(platform::GetProc<pid_t (*)()>(libc, "getpid"), &getpid);
}

TEST(SharedObject, AddressOutsideEveryLibrary)
{
    const auto heap = std::make_unique<int>(0);
    // Starts as a valid handle, so the null check below proves that the failed call cleared it.
    HMODULE module = GetModuleHandle(nullptr);
    SetLastError(0);
    EXPECT_FALSE(GetModuleHandleEx(kFromAddress, reinterpret_cast<LPCSTR>(heap.get()), &module));
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // The last error still holds ERROR_MOD_NOT_FOUND here, so the next check also shows that this
    // failure replaces it.
    EXPECT_FALSE(GetModuleHandleEx(0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(GetModuleFileName, CutsAndTerminatesInASmallBuffer)
{
    const std::string path = FileName(nullptr);
    // With only 4 characters the path would fit the buffer of 5 used below, and nothing would be
    // cut.
    ASSERT_GT(path.size(), 4u);
    const auto length = static_cast<DWORD>(path.size());
    // The filler makes a missing terminator visible as extra x characters after the path.
    std::string buffer(path.size() + 8, 'x');

    EXPECT_EQ(GetModuleFileName(nullptr, buffer.data(), length + 1), length);  // exact fit
    EXPECT_EQ(buffer.c_str(), path);
    // For a path of 20 characters, a size of 21 holds it all and returns 20. A size of 20 stores
    // 19 and the terminator and also returns 20, so a result equal to the size means the path was
    // cut.
    EXPECT_EQ(GetModuleFileName(nullptr, buffer.data(), length), length);     // one short
    EXPECT_EQ(buffer.c_str(), path.substr(0, path.size() - 1));
    EXPECT_EQ(GetModuleFileName(nullptr, buffer.data(), 5), 5u);
    EXPECT_EQ(buffer.c_str(), path.substr(0, 4));
    EXPECT_EQ(GetModuleFileName(nullptr, buffer.data(), 0), 0u);
}

TEST(LastError, IsPerThread)
{
    SetLastError(ERROR_BAD_FORMAT);
    // Starts at 1, so the 0 expected below must have been read in the new thread.
    DWORD seenByOtherThread = 1;
    std::thread([&] { seenByOtherThread = GetLastError(); }).join();
    EXPECT_EQ(seenByOtherThread, 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
}

}  // namespace
