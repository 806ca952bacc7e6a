// The registry file's stamp: the same while nothing touches the file, new after any change,
// whether made through the registry or behind its back by another process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "com_test_support.h"
#include "platform/com/registry_stamp.h"
#include "platform/registry/registry.h"

namespace {

std::string RegistryPath() { return platform::registry::FilePath(); }

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Another process writes a new file beside the registry and renames it over, as the registry
// itself saves a change.
void ReplaceFromAnotherProcess()
{
    const std::string path = RegistryPath();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteFile(path + ".new", "replaced\n");
        ::_exit(std::rename((path + ".new").c_str(), path.c_str()) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct Change {
    const char* name;
    std::function<void()> make;
};

const Change kChanges[] = {
    {"a value set through the registry", [] { comtest::SetDefault(HKEY_CLASSES_ROOT, "Stamp\\Key", "two"); }},
    {"the file replaced by another process", ReplaceFromAnotherProcess},
    {"the file moved away and a copy put back",
     [] {
         const std::string path = RegistryPath();
         std::ifstream in(path, std::ios::binary);
         const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         ASSERT_EQ(std::rename(path.c_str(), (path + ".old").c_str()), 0);
         WriteFile(path, text);
     }},
    {"the file written in place", [] { std::ofstream(RegistryPath(), std::ios::app) << "\n"; }},
    {"the file removed", [] { ASSERT_EQ(std::remove(RegistryPath().c_str()), 0); }},
};

TEST(RegistryStampTest, SameWhileUntouchedNewAfterEveryKindOfChange)
{
    for (const Change& change : kChanges) {
        comtest::TempRegistry registry;
        comtest::SetDefault(HKEY_CLASSES_ROOT, "Stamp\\Key", "one");
        const platform::RegistryStamp before = platform::CurrentRegistryStamp();
        EXPECT_TRUE(before.exists) << change.name;
        EXPECT_EQ(platform::CurrentRegistryStamp(), before) << change.name;
        change.make();
        const platform::RegistryStamp after = platform::CurrentRegistryStamp();
        EXPECT_NE(after, before) << change.name;
        EXPECT_EQ(platform::CurrentRegistryStamp(), after) << change.name;
    }
}

TEST(RegistryStampTest, AnotherRegistryFileHasAnotherStamp)
{
    comtest::TempRegistry first;
    comtest::SetDefault(HKEY_CLASSES_ROOT, "Stamp\\Key", "one");
    const platform::RegistryStamp firstStamp = platform::CurrentRegistryStamp();
    comtest::TempRegistry second;
    EXPECT_FALSE(platform::CurrentRegistryStamp().exists);
    comtest::SetDefault(HKEY_CLASSES_ROOT, "Stamp\\Key", "one");
    const platform::RegistryStamp secondStamp = platform::CurrentRegistryStamp();
    EXPECT_TRUE(secondStamp.exists);
    EXPECT_NE(secondStamp, firstStamp);
    EXPECT_EQ(secondStamp.path, RegistryPath());
}

}  // namespace
