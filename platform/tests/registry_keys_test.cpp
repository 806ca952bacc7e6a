/*
 * Exercises creating, opening, enumerating and deleting keys through the Windows-style registry
 * calls, and the error code expected for each kind of misuse. The tests share no keys: the fixture
 * gives each a registry file of its own, so a test first builds the tree it needs and then probes
 * it. Keys are reached either by a path below a predefined root or through a handle held in
 * OpenKey, and several tests mix the two to show that both lead to the same tree. SubkeyNames
 * turns the index-based enumeration into a list that can be compared in one step.
 */
#include <string>
#include <vector>

#include "registry_test_fixture.h"

namespace registry_test {
namespace {

using RegistryKeysTest = RegistryTest;

// Asks for index 0, 1, 2 and so on until the call stops succeeding. Running out of items is the
// expected end; another error is recorded as a test failure, and the names read so far are still
// returned.
std::vector<std::string> SubkeyNames(HKEY key)
{
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        char name[256];
        // Has to be set again on each pass, because a successful call replaces the capacity with
        // the length of the name. The 256 bytes fit the longest accepted name, 255 characters,
        // plus its terminator.
        DWORD length = sizeof name;
        LONG const result = RegEnumKeyEx(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (result != ERROR_SUCCESS) {
            EXPECT_EQ(result, ERROR_NO_MORE_ITEMS);
            return names;
        }
        // The length reported on success leaves out the terminator, so it can be used directly as
        // the string length.
        names.emplace_back(name, length);
    }
}

TEST_F(RegistryKeysTest, CreateReportsNewThenExistingKey)
{
    OpenKey first;
    DWORD disposition = 0;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Software\\Maker\\Code", first, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    OpenKey second;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Software\\Maker\\Code", second, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    OpenKey third;
    // The disposition pointer is optional; a caller that doesn't care whether the key is new
    // passes null.
    EXPECT_EQ(Create(HKEY_LOCAL_MACHINE, "Software\\Maker\\Code", third, nullptr), ERROR_SUCCESS);
    // One call creates the missing levels of the path too, not just its last key.
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, "Software"));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, "Software\\Maker"));
}

TEST_F(RegistryKeysTest, CreateRelativeToAnOpenKey)
{
    OpenKey parent;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "CLSID", parent), ERROR_SUCCESS);
    OpenKey child;
    ASSERT_EQ(Create(parent.Get(), "{1}\\InprocServer32", child), ERROR_SUCCESS);
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, "CLSID\\{1}\\InprocServer32"));
    // The child went below the root of its parent handle; a path under one root must not show up
    // under the other.
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "CLSID"));
}

TEST_F(RegistryKeysTest, SeparatorsAndCaseNameTheSameKey)
{
    OpenKey created;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Alpha\\Beta", created), ERROR_SUCCESS);
    // A leading, trailing or doubled separator adds no level, and case is ignored, so each of
    // these finds the key made above instead of creating a second one.
    for (const char* path : {"\\Alpha\\Beta", "Alpha\\Beta\\", "Alpha\\\\Beta", "ALPHA\\beta"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, path));
        OpenKey again;
        DWORD disposition = 0;
        EXPECT_EQ(Create(HKEY_LOCAL_MACHINE, path, again, &disposition), ERROR_SUCCESS);
        EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    }
    OpenKey alpha;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "alpha", alpha), ERROR_SUCCESS);
    // A single entry shows that none of the spellings added a key, and "Beta" shows that the
    // spelling used at creation survives a later "beta".
    EXPECT_EQ(SubkeyNames(alpha.Get()), std::vector<std::string>{"Beta"});
}

TEST_F(RegistryKeysTest, EmptySubkeyOpensTheKeyItself)
{
    OpenKey key;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Software", key), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(key.Get(), "Level", 3), ERROR_SUCCESS);
    OpenKey same;
    // A null subkey yields a second handle to the same key, so the value written through the first
    // handle is readable through this one.
    ASSERT_EQ(RegOpenKeyEx(key.Get(), nullptr, 0, KEY_READ, same.Out()), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(same.Get(), "Level"), 3u);
}

TEST_F(RegistryKeysTest, OpenMissingKeyFails)
{
    OpenKey key;
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, "Software\\Nothing", key), ERROR_FILE_NOT_FOUND);
    // A failed open must leave the handle null, since the OpenKey destructor closes whatever is
    // not null.
    EXPECT_EQ(key.Get(), nullptr);
}

TEST_F(RegistryKeysTest, EnumerationKeepsCreationOrderAndCase)
{
    OpenKey parent;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "Order", parent), ERROR_SUCCESS);
    // The names are neither in alphabetical order nor in one case, so a sorted or case-folded
    // enumeration would fail the comparison below.
    for (const char* name : {"zeta", "Alpha", "MIDDLE"}) {
        OpenKey child;
        ASSERT_EQ(Create(parent.Get(), name, child), ERROR_SUCCESS);
    }
    EXPECT_EQ(SubkeyNames(parent.Get()), (std::vector<std::string>{"zeta", "Alpha", "MIDDLE"}));
}

TEST_F(RegistryKeysTest, EnumerationReportsTooShortBuffer)
{
    OpenKey parent;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "P\\abc", parent), ERROR_SUCCESS);
    OpenKey key;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "P", key), ERROR_SUCCESS);
    // Eight bytes of real storage, while the length passed claims less, so the refusal depends on
    // the claimed capacity alone.
    char name[8] = "xxxxxxx";
    DWORD length = 3;  // "abc" needs 4 with its terminator
    EXPECT_EQ(RegEnumKeyEx(key.Get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    // A short name buffer leaves the length as passed in. It does not report the size needed,
    // unlike the data size of RegQueryValueEx, so a caller has to retry with a larger guess.
    EXPECT_EQ(length, 3u);
    length = 4;
    ASSERT_EQ(RegEnumKeyEx(key.Get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    // Capacity counts the terminator and the result does not: 4 goes in, 3 comes out for "abc".
    EXPECT_EQ(length, 3u);
    EXPECT_STREQ(name, "abc");
}

TEST_F(RegistryKeysTest, DeleteKeyOnlyWithoutSubkeys)
{
    OpenKey leaf;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "A\\B\\C", leaf), ERROR_SUCCESS);
    // A key with subkeys is refused as a whole, so the child has to be there afterwards.
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "A\\B"), ERROR_KEY_HAS_CHILDREN);
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, "A\\B\\C"));
    // Deletion ignores case like the other lookups, succeeds while leaf still has the key open,
    // and leaves the parent in place.
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "a\\b\\c"), ERROR_SUCCESS);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "A\\B\\C"));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, "A\\B"));
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "A\\B\\C"), ERROR_FILE_NOT_FOUND);
    // An empty path stands for the root itself, which can't be deleted. A null path is a different
    // error, checked in NullRequiredPointersAreInvalidParameters.
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, ""), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryKeysTest, DeleteTreeRemovesEverythingBelowAndKeepsTheParent)
{
    OpenKey deep;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "Parent\\Tree\\Deep", deep), ERROR_SUCCESS);
    ASSERT_EQ(SetString(deep.Get(), "Name", "x"), ERROR_SUCCESS);
    OpenKey sibling;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "Parent\\Sibling", sibling), ERROR_SUCCESS);
    OpenKey parent;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "Parent", parent), ERROR_SUCCESS);

    // Removes the named key together with what is below it, found here by another case, while deep
    // is still an open handle into that tree.
    EXPECT_EQ(RegDeleteTree(parent.Get(), "TREE"), ERROR_SUCCESS);
    EXPECT_EQ(SubkeyNames(parent.Get()), std::vector<std::string>{"Sibling"});
    EXPECT_EQ(RegDeleteTree(parent.Get(), "Tree"), ERROR_FILE_NOT_FOUND);
}

// With a null subkey the key behind the handle stays, but loses both its subkeys and its values;
// with a name, as in the test before, the named key goes too.
TEST_F(RegistryKeysTest, DeleteTreeWithoutSubkeyEmptiesTheKey)
{
    OpenKey key;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "Holder\\Child", key), ERROR_SUCCESS);
    OpenKey holder;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "Holder", holder), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(holder.Get(), "Value", 1), ERROR_SUCCESS);

    EXPECT_EQ(RegDeleteTree(holder.Get(), nullptr), ERROR_SUCCESS);
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, "Holder"));
    EXPECT_TRUE(SubkeyNames(holder.Get()).empty());
    EXPECT_EQ(QueryDword(holder.Get(), "Value"), std::nullopt);
}

// Deleting a key doesn't close the handles to it. Such a handle is still recognised, hence
// ERROR_KEY_DELETED and not ERROR_INVALID_HANDLE, but it can no longer read, write or create.
TEST_F(RegistryKeysTest, HandleOfADeletedKeyAnswersKeyDeleted)
{
    OpenKey key;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Gone", key), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "Gone"), ERROR_SUCCESS);

    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key.Get(), "X", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    EXPECT_EQ(SetDword(key.Get(), "X", 1), ERROR_KEY_DELETED);
    OpenKey child;
    EXPECT_EQ(Create(key.Get(), "Child", child), ERROR_KEY_DELETED);
    // The failed create through the dead handle must not have brought the deleted key back.
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "Gone"));
}

TEST_F(RegistryKeysTest, InvalidHandlesAreRejected)
{
    // A plain HKEY and not an OpenKey, because it is closed by hand and a destructor would close
    // it a second time.
    HKEY closed = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "K", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &closed,
                             nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    HKEY const currentUser = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001u});
    // Four kinds of bad handle: null, one already closed, a root value that is not supported here,
    // and an arbitrary number. No key is opened successfully between the close and this loop, so
    // the closed value can't have been handed out again.
    for (HKEY bad : {HKEY{nullptr}, closed, currentUser, reinterpret_cast<HKEY>(std::uintptr_t{0x1234})}) {
        OpenKey key;
        DWORD size = 0;
        char name[16];
        DWORD length = sizeof name;
        EXPECT_EQ(Create(bad, "X", key), ERROR_INVALID_HANDLE);
        EXPECT_EQ(Open(bad, "X", key), ERROR_INVALID_HANDLE);
        EXPECT_EQ(SetDword(bad, "X", 1), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueEx(bad, "X", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegEnumKeyEx(bad, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteKey(bad, "X"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteTree(bad, "X"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteValue(bad, "X"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegCloseKey(bad), ERROR_INVALID_HANDLE);
    }
    // A predefined root was never opened, yet closing it counts as success.
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

TEST_F(RegistryKeysTest, NullRequiredPointersAreInvalidParameters)
{
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "K", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, nullptr,
                             nullptr),
              ERROR_INVALID_PARAMETER);
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, nullptr, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                             nullptr),
              ERROR_INVALID_PARAMETER);
    // "K" doesn't exist, so this result also shows that the null output pointer is noticed before
    // the key is looked up.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "K", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
    DWORD length = 4;
    EXPECT_EQ(RegEnumKeyEx(HKEY_LOCAL_MACHINE, 0, nullptr, &length, nullptr, nullptr, nullptr, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, nullptr), ERROR_INVALID_PARAMETER);
    // The first call above named "K" but gave nowhere to put the handle; it must fail before
    // creating the key.
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "K"));
}

TEST_F(RegistryKeysTest, KeyNamesOutsideTheLimitsAreInvalid)
{
    OpenKey key;
    EXPECT_EQ(Create(HKEY_LOCAL_MACHINE, std::string(255, 'n').c_str(), key), ERROR_SUCCESS);
    // One character over the limit of 255, then a tab and a line break inside otherwise short
    // names.
    for (std::string const& bad : {std::string(256, 'n'), std::string("tab\tname"), std::string("a\nb")}) {
        OpenKey rejected;
        EXPECT_EQ(Create(HKEY_LOCAL_MACHINE, bad.c_str(), rejected), ERROR_INVALID_PARAMETER);
    }
    // Builds "d\d\...\d\" with 512 levels; the trailing separator adds none.
    std::string deepest;
    for (int level = 0; level < 512; ++level) deepest += "d\\";
    OpenKey deep;
    EXPECT_EQ(Create(HKEY_CLASSES_ROOT, deepest.c_str(), deep), ERROR_SUCCESS);
    OpenKey deeper;
    // The path is a single level here, but it would be level 513 counted from the root: the depth
    // limit applies to the whole position of the key, not to the path passed in.
    EXPECT_EQ(Create(deep.Get(), "d", deeper), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryKeysTest, HandleRightsLimitWhatItCanDo)
{
    OpenKey created;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Rights\\Existing", created), ERROR_SUCCESS);
    OpenKey reader;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Rights", reader, KEY_READ), ERROR_SUCCESS);

    EXPECT_EQ(SetDword(reader.Get(), "X", 1), ERROR_ACCESS_DENIED);
    // "X" was never stored, so the missing right is reported ahead of the missing value.
    EXPECT_EQ(RegDeleteValue(reader.Get(), "X"), ERROR_ACCESS_DENIED);
    OpenKey fresh;
    EXPECT_EQ(Create(reader.Get(), "New", fresh), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "Rights\\New"));
    OpenKey existing;
    // Opening a subkey that already exists changes nothing, so a read handle is enough even
    // through the create call.
    EXPECT_EQ(Create(reader.Get(), "Existing", existing), ERROR_SUCCESS);

    OpenKey writer;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, "Rights", writer, KEY_WRITE), ERROR_SUCCESS);
    EXPECT_EQ(SetDword(writer.Get(), "X", 1), ERROR_SUCCESS);
    DWORD size = 0;
    // "X" exists by now, so the denial comes from the handle: write access does not include
    // reading values.
    EXPECT_EQ(RegQueryValueEx(writer.Get(), "X", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
}

}  // namespace
}  // namespace registry_test
