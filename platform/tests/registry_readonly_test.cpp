/*
 * Checks that a root marked read-only refuses changes while reads and the other root go on
 * working. SetUp builds a key with a value and a child while writing is still allowed, then sets
 * the mark and keeps the text of the file for comparison. The tests approach the root in two ways,
 * through maker_, whose rights predate the mark, and through fresh calls on the predefined root.
 */
#include <functional>
#include <string>

#include "registry_test_fixture.h"

namespace registry_test {
namespace {

class RegistryReadOnlyTest : public RegistryTest {
protected:
    // The order matters: the key, value and child must be stored before SetReadOnly, as these same
    // calls would be denied after it.
    void SetUp() override
    {
        RegistryTest::SetUp();
        ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Software\\Maker", maker_), ERROR_SUCCESS);
        ASSERT_EQ(SetString(maker_.Get(), "Name", "kept"), ERROR_SUCCESS);
        OpenKey child;
        ASSERT_EQ(Create(maker_.Get(), "Child", child), ERROR_SUCCESS);
        platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, true);
        before_ = ReadText();
    }

    OpenKey maker_;  // opened with every right before the root became read-only
    std::string before_;
};

// One row of the table below: a label that appears in the failure trace, and a write to attempt.
// The call receives the handle of maker_, which rows working from a root ignore.
struct WriteCall {
    const char* name;
    std::function<LONG(HKEY maker)> call;
};

TEST_F(RegistryReadOnlyTest, EveryWriteIsDeniedAndNothingIsWritten)
{
    WriteCall const calls[] = {
        {"create new", [](HKEY) { OpenKey k; return Create(HKEY_LOCAL_MACHINE, "Software\\New", k); }},
        {"create existing", [](HKEY) { OpenKey k; return Create(HKEY_LOCAL_MACHINE, "Software\\Maker", k); }},
        {"create below handle", [](HKEY maker) { OpenKey k; return Create(maker, "Other", k); }},
        {"set value", [](HKEY maker) { return SetString(maker, "Name", "changed"); }},
        {"set on root", [](HKEY) { return SetDword(HKEY_LOCAL_MACHINE, "X", 1); }},
        {"delete value", [](HKEY maker) { return RegDeleteValue(maker, "Name"); }},
        {"delete key", [](HKEY maker) { return RegDeleteKey(maker, "Child"); }},
        {"delete tree", [](HKEY) { return RegDeleteTree(HKEY_LOCAL_MACHINE, "Software"); }},
        {"empty key", [](HKEY maker) { return RegDeleteTree(maker, nullptr); }},
    };
    for (auto const& write : calls) {
        SCOPED_TRACE(write.name);
        // maker_ was opened with full rights, so a denial through it can only come from the mark
        // on the root, which is therefore consulted at each call and not just on opening.
        EXPECT_EQ(write.call(maker_.Get()), ERROR_ACCESS_DENIED);
    }
    EXPECT_EQ(ReadText(), before_);
}

TEST_F(RegistryReadOnlyTest, OpeningForWriteIsDeniedAndForReadWorks)
{
    // Asking for a single write right is refused just like full access, and the handle stays null.
    for (REGSAM access : {KEY_SET_VALUE, KEY_CREATE_SUB_KEY, KEY_WRITE, KEY_ALL_ACCESS}) {
        SCOPED_TRACE(access);
        OpenKey key;
        EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, "Software\\Maker", key, access), ERROR_ACCESS_DENIED);
        EXPECT_EQ(key.Get(), nullptr);
    }
    OpenKey reader;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Software\\Maker", reader, KEY_READ), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(reader.Get(), "Name"), "kept");
}

TEST_F(RegistryReadOnlyTest, OtherRootStaysWritable)
{
    // The mark belongs to one root: HKEY_CLASSES_ROOT accepts new keys and values meanwhile.
    OpenKey key;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "CLSID", key), ERROR_SUCCESS);
    EXPECT_EQ(SetDword(key.Get(), "N", 5), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(key.Get(), "N"), 5u);
    EXPECT_EQ(QueryString(maker_.Get(), "Name"), "kept");
}

TEST_F(RegistryReadOnlyTest, WritesWorkAgainWhenAllowed)
{
    platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, false);
    // The handle opened before the mark was set works again without being reopened.
    EXPECT_EQ(SetString(maker_.Get(), "Name", "changed"), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(maker_.Get(), "Name"), "changed");
}

}  // namespace
}  // namespace registry_test
