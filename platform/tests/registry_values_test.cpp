/*
 * Exercises storing, reading, enumerating and deleting the values of a key. SetUp opens one key
 * and holds it in key_ for the whole test, and the calls work through that handle. Much of the
 * checking concerns sizes: data sizes count the terminator of a string, name lengths do not, and a
 * buffer that is too short has to be reported. Query and Bytes bring stored and expected data into
 * the same form, so that zero bytes take part in the comparison.
 */
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "registry_test_fixture.h"

namespace registry_test {
namespace {

constexpr DWORD kRegBinary = 3;

class RegistryValuesTest : public RegistryTest {
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "Values", key_), ERROR_SUCCESS);
    }

    HKEY Key() const { return key_.Get(); }

    // Asks for the size with a null buffer first, then reads into a vector of exactly that size. A
    // failed first call and a value without data both return an empty vector, so tests that care
    // about the difference call RegQueryValueEx themselves.
    std::vector<BYTE> Query(const char* name, DWORD* type = nullptr) const
    {
        DWORD size = 0;
        if (RegQueryValueEx(Key(), name, nullptr, type, nullptr, &size) != ERROR_SUCCESS) return {};
        std::vector<BYTE> data(size);
        EXPECT_EQ(RegQueryValueEx(Key(), name, nullptr, type, data.data(), &size), ERROR_SUCCESS);
        return data;
    }

    OpenKey key_;
};

// Takes a string_view so that zeros are kept; a caller with zeros in its text has to give the
// length explicitly, as in ("hello\0", 6).
std::vector<BYTE> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST_F(RegistryValuesTest, StringCountsItsTerminator)
{
    ASSERT_EQ(SetString(Key(), "Name", "hello"), ERROR_SUCCESS);
    DWORD type = REG_NONE;
    DWORD size = 0;
    ASSERT_EQ(RegQueryValueEx(Key(), "Name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(Query("Name"), Bytes(std::string_view("hello\0", 6)));
}

TEST_F(RegistryValuesTest, StringSetWithoutTerminatorGainsOne)
{
    auto const* bare = reinterpret_cast<const BYTE*>("abc");
    // Three bytes go in and four come back: a string stored without a terminator is given one.
    ASSERT_EQ(RegSetValueEx(Key(), "Bare", 0, REG_SZ, bare, 3), ERROR_SUCCESS);
    EXPECT_EQ(Query("Bare"), Bytes(std::string_view("abc\0", 4)));
    // A null pointer is accepted when the size is 0, and the stored string is then just its
    // terminator.
    ASSERT_EQ(RegSetValueEx(Key(), "Empty", 0, REG_SZ, nullptr, 0), ERROR_SUCCESS);
    EXPECT_EQ(Query("Empty"), Bytes(std::string_view("\0", 1)));
}

TEST_F(RegistryValuesTest, StringWithInnerZerosIsKeptExactly)
{
    // The length 5 is needed because the text would otherwise end at the first zero. The data
    // already ends in a zero, so none is added, and the two at the end are not merged into one.
    std::string_view const data("a\0b\0\0", 5);
    ASSERT_EQ(RegSetValueEx(Key(), "Multi", 0, REG_SZ, reinterpret_cast<const BYTE*>(data.data()), 5),
              ERROR_SUCCESS);
    EXPECT_EQ(Query("Multi"), Bytes(data));
}

TEST_F(RegistryValuesTest, QuerySizesAndShortBuffers)
{
    ASSERT_EQ(SetString(Key(), "Name", "hello"), ERROR_SUCCESS);
    char buffer[8] = "-------";
    DWORD size = 3;
    EXPECT_EQ(RegQueryValueEx(Key(), "Name", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_MORE_DATA);
    // On ERROR_MORE_DATA the size becomes what is needed, 5 characters plus the terminator, so the
    // caller can retry with it.
    EXPECT_EQ(size, 6u);
    size = 6;
    ASSERT_EQ(RegQueryValueEx(Key(), "Name", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "hello");
    // With neither buffer nor size the call simply tells whether the value exists. A buffer
    // without a size is an error, as its capacity would be unknown.
    EXPECT_EQ(RegQueryValueEx(Key(), "Name", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(Key(), "Name", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), nullptr),
              ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryValuesTest, DwordAndBinaryRoundTrip)
{
    ASSERT_EQ(SetDword(Key(), "Count", 42), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(Key(), "Count"), 42u);
    // Starts with a zero byte, so handling the data as text would lose it.
    std::array<BYTE, 3> const raw{0x00, 0xFF, 0x10};
    ASSERT_EQ(RegSetValueEx(Key(), "Raw", 0, kRegBinary, raw.data(), raw.size()), ERROR_SUCCESS);
    DWORD type = REG_NONE;
    EXPECT_EQ(Query("Raw", &type), std::vector<BYTE>(raw.begin(), raw.end()));
    EXPECT_EQ(type, kRegBinary);
    ASSERT_EQ(RegSetValueEx(Key(), "Nothing", 0, kRegBinary, nullptr, 0), ERROR_SUCCESS);
    // Starts at 99 so that the 0 checked below must have been written by the call.
    DWORD size = 99;
    EXPECT_EQ(RegQueryValueEx(Key(), "Nothing", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 0u);
}

// Null and the empty string name the same value: each spelling reads what the other wrote, and the
// enumeration finds one entry, not two.
TEST_F(RegistryValuesTest, DefaultValueHasTwoSpellings)
{
    ASSERT_EQ(SetString(Key(), nullptr, "by null"), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(Key(), ""), "by null");
    ASSERT_EQ(SetString(Key(), "", "by empty"), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(Key(), nullptr), "by empty");
    char name[4] = "xxx";
    DWORD length = sizeof name;
    ASSERT_EQ(RegEnumValue(Key(), 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(length, 0u);
    EXPECT_STREQ(name, "");
    // length is 0 after the call before, yet the answer is that there are no more items: the index
    // is checked before the room for the name.
    EXPECT_EQ(RegEnumValue(Key(), 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryValuesTest, ValueNamesIgnoreCaseAndKeepTheFirstSpelling)
{
    ASSERT_EQ(SetString(Key(), "Path", "one"), ERROR_SUCCESS);
    ASSERT_EQ(SetString(Key(), "Other", "x"), ERROR_SUCCESS);
    // Replaces the data of "Path" without renaming it or moving it behind "Other", so index 0
    // still gives the first spelling.
    ASSERT_EQ(SetString(Key(), "PATH", "two"), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(Key(), "path"), "two");
    char name[16];
    DWORD length = sizeof name;
    ASSERT_EQ(RegEnumValue(Key(), 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Path");
}

TEST_F(RegistryValuesTest, EnumerationGivesNameTypeAndData)
{
    ASSERT_EQ(SetDword(Key(), "Second", 7), ERROR_SUCCESS);
    ASSERT_EQ(SetString(Key(), "First", "text"), ERROR_SUCCESS);
    char name[16];
    DWORD length = sizeof name;
    DWORD type = REG_NONE;
    BYTE data[8] = {};
    DWORD size = sizeof data;
    // Index 1 is "First" because values come in the order they were added, not by name.
    ASSERT_EQ(RegEnumValue(Key(), 1, name, &length, nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_STREQ(name, "First");
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(type, REG_SZ);
    // Both results are 5 for different reasons: the name length leaves out the terminator of
    // "First", while the data size includes that of "text".
    EXPECT_EQ(size, 5u);
    EXPECT_STREQ(reinterpret_cast<const char*>(data), "text");

    length = 5;  // "First" needs 6
    EXPECT_EQ(RegEnumValue(Key(), 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    // Both capacities are set again, since calls may have changed them. This time the name fits
    // and the data, 5 bytes, does not; the size needed is reported as in a query.
    length = sizeof name;
    size = 4;
    EXPECT_EQ(RegEnumValue(Key(), 1, name, &length, nullptr, nullptr, data, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 5u);
}

TEST_F(RegistryValuesTest, DeleteValue)
{
    ASSERT_EQ(SetDword(Key(), "Gone", 1), ERROR_SUCCESS);
    // The name is matched without regard to case; a second delete then finds nothing.
    EXPECT_EQ(RegDeleteValue(Key(), "GONE"), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(Key(), "Gone"), std::nullopt);
    EXPECT_EQ(RegDeleteValue(Key(), "Gone"), ERROR_FILE_NOT_FOUND);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(Key(), "Gone", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryValuesTest, ReplacingAValueKeepsItsPlace)
{
    for (const char* name : {"A", "B", "C"}) ASSERT_EQ(SetDword(Key(), name, 1), ERROR_SUCCESS);
    // Changes the type from number to text as well, and the value still keeps index 0 ahead of "B"
    // and "C".
    ASSERT_EQ(SetString(Key(), "A", "now text"), ERROR_SUCCESS);
    char name[4];
    DWORD length = sizeof name;
    ASSERT_EQ(RegEnumValue(Key(), 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "A");
    EXPECT_EQ(QueryString(Key(), "A"), "now text");
}

TEST_F(RegistryValuesTest, DataWithoutPointerIsInvalid)
{
    // Null data is refused as soon as the size is not 0; with size 0 it is a valid empty value, as
    // in DwordAndBinaryRoundTrip.
    EXPECT_EQ(RegSetValueEx(Key(), "X", 0, kRegBinary, nullptr, 4), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(QueryDword(Key(), "X"), std::nullopt);
}

}  // namespace
}  // namespace registry_test
