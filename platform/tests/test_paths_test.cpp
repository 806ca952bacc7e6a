// The folders a test finds at run time: the bin folder is the one that holds this executable,
// and paths relative to it come out normalised with their trailing slash kept.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;

TEST(TestPaths, BinDirHoldsTheRunningExecutable)
{
    const std::string& bin = test_paths::BinDir();
    ASSERT_FALSE(bin.empty());
    EXPECT_TRUE(fs::path(bin).is_absolute()) << bin;
    EXPECT_EQ(bin.back(), '/');
    EXPECT_TRUE(fs::equivalent(fs::path(bin) / "platform_tests", "/proc/self/exe")) << bin;
}

TEST(TestPaths, FromBinNormalisesAndKeepsTheTrailingSlash)
{
    const fs::path bin = test_paths::BinDir();
    const std::string parent = bin.parent_path().parent_path().string();
    struct Case {
        const char* relative;
        std::string expected;
    };
    const Case cases[] = {
        {"", test_paths::BinDir()},
        {"codecheck", test_paths::BinDir() + "codecheck"},
        {"../examples/x/", parent + "/examples/x/"},
        {"a/../b/./c.json", test_paths::BinDir() + "b/c.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(test_paths::FromBin(c.relative), c.expected) << c.relative;
}

}  // namespace
