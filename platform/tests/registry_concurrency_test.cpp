/*
 * Races several writers, as threads and as forked processes, on one registry and checks that no
 * change is lost. Each writer adds keys below its own name, so what the writers contend for is the
 * shared store and the common parent key. The keys are read back only after every writer has
 * ended.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "registry_test_fixture.h"

namespace registry_test {
namespace {

using RegistryConcurrencyTest = RegistryTest;

// A key takes a create and a value write, so 15 keys make 30 separate changes per writer, or 180
// for six threads.
constexpr int kKeysPerWriter = 15;

std::string WriterKey(const std::string& writer, int index)
{
    return "Writers\\" + writer + "\\Key" + std::to_string(index);
}

// Each writer creates its own keys, one call at a time, racing the others.
bool WriteKeys(const std::string& writer)
{
    for (int index = 0; index < kKeysPerWriter; ++index) {
        OpenKey key;
        if (Create(HKEY_CLASSES_ROOT, WriterKey(writer, index).c_str(), key) != ERROR_SUCCESS) return false;
        if (SetDword(key.Get(), "Index", static_cast<DWORD>(index)) != ERROR_SUCCESS) return false;
    }
    return true;
}

void ExpectAllKeys(const std::vector<std::string>& writers)
{
    for (auto const& writer : writers) {
        for (int index = 0; index < kKeysPerWriter; ++index) {
            OpenKey key;
            ASSERT_EQ(Open(HKEY_CLASSES_ROOT, WriterKey(writer, index).c_str(), key, KEY_READ), ERROR_SUCCESS)
                << WriterKey(writer, index);
            EXPECT_EQ(QueryDword(key.Get(), "Index"), static_cast<DWORD>(index));
        }
    }
}

std::vector<std::string> WriterNames(const char* prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

TEST_F(RegistryConcurrencyTest, ThreadsLoseNoWrite)
{
    auto const writers = WriterNames("Thread", 6);
    // Not vector<bool>, whose packed bits would make neighbouring threads write the same memory.
    std::vector<char> succeeded(writers.size(), 0);
    {
        // The jthread destructors join at the end of this block, before the results are read.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < writers.size(); ++i) {
            // The index is captured by value because the loop changes it while the threads run.
            threads.emplace_back([&, i] { succeeded[i] = WriteKeys(writers[i]); });
        }
    }
    for (char ok : succeeded) EXPECT_TRUE(ok);
    ExpectAllKeys(writers);
}

TEST_F(RegistryConcurrencyTest, ProcessesLoseNoWrite)
{
    auto const writers = WriterNames("Process", 4);
    std::vector<pid_t> children;
    for (auto const& writer : writers) {
        pid_t const child = ::fork();
        ASSERT_GE(child, 0);
        // _exit ends the child without running the fixture's cleanup or flushing output buffers
        // copied from the parent.
        if (child == 0) ::_exit(WriteKeys(writer) ? 0 : 1);
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    ExpectAllKeys(writers);
}

}  // namespace
}  // namespace registry_test
