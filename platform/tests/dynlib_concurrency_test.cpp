#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/dynlib/dynlib.h"
#include "platform/resources/resources.h"
#include "platform/testing/test_paths.h"
#include "platform/tests/dynlib_test_files.h"

namespace {

// Threads loading and freeing the same libraries: no deadlock between the table and the
// loader (whose constructors and destructors call back into the table), and every load that
// succeeds sees the library's resources.
TEST(Concurrency, LoadAndFreeFromManyThreads)
{
    const platform::dynlib::testing::TempDir dir;
    const std::string language = dir.Write("lang.dll", "RESOURCE-SCRIPT 1\nSTRINGTABLE\n 1 \"text\"\nEND\n");
    const std::string code = test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "plain_library.dll";
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (std::size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&, t] {
            const std::string& path = t % 2 == 0 ? code : language;
            for (int round = 0; round < 40; ++round) {
                HMODULE module = LoadLibrary(path.c_str());
                char buffer[32];
                if (module == nullptr || LoadString(module, 1, buffer, sizeof buffer) == 0) ++failures[t];
                if (module != nullptr && !FreeLibrary(module)) ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int failed : failures) EXPECT_EQ(failed, 0);
    EXPECT_EQ(GetModuleHandle("plain_library.dll"), nullptr);
    EXPECT_EQ(GetModuleHandle("lang.dll"), nullptr);
}

// A counted handle taken by name while other threads load and free the library: when
// GetModuleHandleEx answers one, it holds a load (the library's resources stay) and FreeLibrary
// balances it; when the library went away meanwhile, it answers none.
TEST(Concurrency, CountedHandlesByNameWhileOthersLoadAndFree)
{
    const std::string code = test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "plain_library.dll";
    std::vector<std::thread> threads;
    std::vector<int> failures(6, 0);
    for (std::size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&, t] {
            char buffer[32];
            for (int round = 0; round < 60; ++round) {
                HMODULE module = nullptr;
                if (t % 2 == 0) {
                    module = LoadLibrary(code.c_str());
                    if (module == nullptr) ++failures[t];
                } else if (!GetModuleHandleEx(0, "plain_library.dll", &module)) {
                    if (module != nullptr) ++failures[t];
                    continue;
                }
                if (module == nullptr) continue;
                if (LoadString(module, 1, buffer, sizeof buffer) == 0) ++failures[t];
                if (!FreeLibrary(module)) ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int failed : failures) EXPECT_EQ(failed, 0);
    EXPECT_EQ(GetModuleHandle("plain_library.dll"), nullptr);
}

}  // namespace
