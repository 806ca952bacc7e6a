// Many calls made one change of the file: the file stays as it was until Commit, then holds
// every change at once; without Commit, or when the write fails, it stays as it was.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry/transaction.h"
#include "registry_test_fixture.h"

namespace registry_test {
namespace {

using platform::registry::Transaction;

constexpr const char* kBefore =
    "[HKEY_LOCAL_MACHINE\\Old]\n"
    "\"N\"=dword:00000001\n"
    "\n"
    "[HKEY_CLASSES_ROOT\\Gone]\n"
    "\n"
    "[HKEY_CLASSES_ROOT\\Gone\\Child]\n";

// After the change of MakeTheChange.
constexpr const char* kAfter =
    "[HKEY_LOCAL_MACHINE\\Old]\n"
    "\"N\"=dword:00000002\n"
    "\n"
    "[HKEY_LOCAL_MACHINE\\Old\\New]\n"
    "@=sz:\"made\"\n";

class RegistryTransactionTest : public RegistryTest {
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        WriteText(kBefore);
    }

    // Four calls, each of which reads what the one before changed.
    static void MakeTheChange()
    {
        OpenKey old;
        ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Old", old), ERROR_SUCCESS);
        ASSERT_EQ(SetDword(old.Get(), "N", 2), ERROR_SUCCESS);
        OpenKey made;
        ASSERT_EQ(Create(old.Get(), "New", made), ERROR_SUCCESS);
        ASSERT_EQ(SetString(made.Get(), nullptr, "made"), ERROR_SUCCESS);
        ASSERT_EQ(RegDeleteTree(HKEY_CLASSES_ROOT, "Gone"), ERROR_SUCCESS);
        EXPECT_EQ(QueryDword(old.Get(), "N"), 2u);
        EXPECT_EQ(QueryString(made.Get(), nullptr), "made");
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, "Gone\\Child"));
    }

    ino_t FileIdentity() const
    {
        struct stat status {};
        return ::stat(Path().c_str(), &status) == 0 ? status.st_ino : 0;
    }
};

TEST_F(RegistryTransactionTest, TheFileChangesOnceAtCommit)
{
    ino_t const before = FileIdentity();
    Transaction change;
    MakeTheChange();
    EXPECT_EQ(ReadText(), kBefore);
    EXPECT_EQ(FileIdentity(), before);  // not rewritten with the same text either
    EXPECT_EQ(change.Commit(), ERROR_SUCCESS);
    EXPECT_EQ(ReadText(), kAfter);

    // After Commit, calls go to the file one by one again.
    EXPECT_EQ(SetDword(HKEY_LOCAL_MACHINE, "Root", 1), ERROR_SUCCESS);
    EXPECT_NE(ReadText().find("\"Root\"=dword:00000001"), std::string::npos);
}

TEST_F(RegistryTransactionTest, WithoutCommitNothingIsWritten)
{
    {
        Transaction change;
        MakeTheChange();
    }
    EXPECT_EQ(ReadText(), kBefore);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "Old\\New"));
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, "Gone\\Child"));
}

TEST_F(RegistryTransactionTest, ATransactionThatChangesNothingDoesNotWrite)
{
    ino_t const before = FileIdentity();
    Transaction change;
    OpenKey old;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Old", old), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(old.Get(), "N", 1), ERROR_SUCCESS);
    EXPECT_EQ(change.Commit(), ERROR_SUCCESS);
    EXPECT_EQ(FileIdentity(), before);
}

// Another thread's call waits for the lock and then finds the whole change, never a part.
TEST_F(RegistryTransactionTest, AnotherThreadSeesTheWholeChangeOrNone)
{
    std::atomic<bool> read{false};
    std::optional<DWORD> seenN;
    bool seenNew = false;
    Transaction change;
    OpenKey old;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Old", old), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(old.Get(), "N", 2), ERROR_SUCCESS);
    std::thread reader([&] {
        seenNew = KeyExists(HKEY_LOCAL_MACHINE, "Old\\New");
        OpenKey key;
        if (Open(HKEY_LOCAL_MACHINE, "Old", key) == ERROR_SUCCESS) seenN = QueryDword(key.Get(), "N");
        read = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(read);  // waiting for the lock
    OpenKey made;
    ASSERT_EQ(Create(old.Get(), "New", made), ERROR_SUCCESS);
    EXPECT_EQ(change.Commit(), ERROR_SUCCESS);
    reader.join();
    EXPECT_TRUE(seenNew);
    EXPECT_EQ(seenN, 2u);
}

TEST_F(RegistryTransactionTest, AMalformedFileFailsEveryCallAndIsKept)
{
    std::string const malformed = "[HKEY_CLASSES_ROOT\\K]\nstray\n";
    WriteText(malformed);
    Transaction change;
    OpenKey key;
    EXPECT_EQ(Create(HKEY_CLASSES_ROOT, "New", key), ERROR_BADDB);
    EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "K", key), ERROR_BADDB);
    EXPECT_EQ(SetDword(HKEY_CLASSES_ROOT, "X", 1), ERROR_BADDB);
    EXPECT_EQ(platform::registry::LastError(),
              "the registry '" + Path() + "' cannot be read: line 2 is not a key, value or comment line");
    EXPECT_EQ(change.Commit(), ERROR_BADDB);
    EXPECT_EQ(ReadText(), malformed);
}

// The folder of the file went away before the commit: the write fails and the file, where it
// now is, is as it was.
TEST_F(RegistryTransactionTest, AFailedWriteLeavesTheFileAsItWas)
{
    auto const moved = folder_.string() + ".moved";
    Transaction change;
    MakeTheChange();
    std::filesystem::rename(folder_, moved);
    EXPECT_EQ(change.Commit(), ERROR_PATH_NOT_FOUND);
    std::filesystem::rename(moved, folder_);
    EXPECT_EQ(ReadText(), kBefore);
    for (auto const& entry : std::filesystem::directory_iterator(folder_)) {
        auto const name = entry.path().filename().string();
        EXPECT_TRUE(name == "registry.txt" || name == "registry.txt.lock") << name;
    }
}

// A call that fails inside the transaction changes nothing of it; the others are written.
TEST_F(RegistryTransactionTest, AFailedCallChangesNothingOfTheTransaction)
{
    Transaction change;
    OpenKey readOnly;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Old", readOnly, KEY_READ), ERROR_SUCCESS);
    OpenKey denied;
    EXPECT_EQ(Create(readOnly.Get(), "A\\B\\C", denied), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "Gone"), ERROR_KEY_HAS_CHILDREN);
    OpenKey made;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Old\\New", made), ERROR_SUCCESS);
    EXPECT_EQ(change.Commit(), ERROR_SUCCESS);
    EXPECT_EQ(ReadText(),
              "[HKEY_LOCAL_MACHINE\\Old]\n\"N\"=dword:00000001\n\n[HKEY_LOCAL_MACHINE\\Old\\New]\n\n"
              "[HKEY_CLASSES_ROOT\\Gone]\n\n[HKEY_CLASSES_ROOT\\Gone\\Child]\n");
}

// A transaction begun inside another joins it: the outer one writes, and an inner one that
// ends without Commit makes the outer one write nothing.
TEST_F(RegistryTransactionTest, AnInnerTransactionJoinsTheOuterOne)
{
    {
        Transaction outer;
        {
            Transaction inner;
            MakeTheChange();
            EXPECT_EQ(inner.Commit(), ERROR_SUCCESS);
        }
        EXPECT_EQ(ReadText(), kBefore);
        EXPECT_EQ(outer.Commit(), ERROR_SUCCESS);
    }
    EXPECT_EQ(ReadText(), kAfter);

    WriteText(kBefore);
    Transaction outer;
    {
        Transaction inner;
        MakeTheChange();
    }
    EXPECT_EQ(SetDword(HKEY_LOCAL_MACHINE, "X", 1), platform::registry::ERROR_REQUEST_ABORTED);
    EXPECT_EQ(outer.Commit(), platform::registry::ERROR_REQUEST_ABORTED);
    EXPECT_EQ(ReadText(), kBefore);
}

// Registration from several processes at once: each writes its keys as one change, and every
// change is kept.
TEST_F(RegistryTransactionTest, ProcessesEachWriteTheirWholeChange)
{
    constexpr int kProcesses = 6;
    constexpr int kKeys = 10;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t const child = ::fork();
        ASSERT_GE(child, 0);
        if (child != 0) {
            children.push_back(child);
            continue;
        }
        Transaction change;
        bool ok = true;
        for (int k = 0; k < kKeys; ++k) {
            OpenKey key;
            std::string const path = "P" + std::to_string(p) + "\\K" + std::to_string(k);
            ok = ok && Create(HKEY_CLASSES_ROOT, path.c_str(), key) == ERROR_SUCCESS &&
                 SetDword(key.Get(), "Index", static_cast<DWORD>(k)) == ERROR_SUCCESS;
        }
        ::_exit(ok && change.Commit() == ERROR_SUCCESS ? 0 : 1);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    for (int p = 0; p < kProcesses; ++p) {
        for (int k = 0; k < kKeys; ++k) {
            OpenKey key;
            std::string const path = "P" + std::to_string(p) + "\\K" + std::to_string(k);
            ASSERT_EQ(Open(HKEY_CLASSES_ROOT, path.c_str(), key), ERROR_SUCCESS) << path;
            EXPECT_EQ(QueryDword(key.Get(), "Index"), static_cast<DWORD>(k));
        }
    }
}

}  // namespace
}  // namespace registry_test
