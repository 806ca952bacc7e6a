/*
 * Pins down the registry's text file: what the writer produces, what the reader accepts or
 * rejects, and when the file is read again or replaced. Most tests change the registry through the
 * Win32-style calls and compare the raw text, or write raw text and query it through those calls.
 * The path is a process-wide setting, and handles read the current file rather than a snapshot. A
 * text that cannot be parsed answers ERROR_BADDB to reads and changes alike and must stay on disk
 * untouched.
 */
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "registry_test_fixture.h"

namespace registry_test {
namespace {

using RegistryFileTest = RegistryTest;

// The text is grouped by root and not by time of creation: CLSID is made before Software\Empty but
// comes after it. Parents created on the way, such as Software, get a line of their own even
// without values.
TEST_F(RegistryFileTest, WritesTheDocumentedText)
{
    OpenKey maker;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Software\\Maker", maker), ERROR_SUCCESS);
    // A null name means the key's default value, which the file writes as @.
    ASSERT_EQ(SetString(maker.Get(), nullptr, "Main"), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(maker.Get(), "Count", 42), ERROR_SUCCESS);
    BYTE const raw[] = {0x01, 0xAB};
    // The type number 3 reappears in the file as hex(3), followed by the bytes in order.
    ASSERT_EQ(RegSetValueEx(maker.Get(), "Raw", 0, 3, raw, sizeof raw), ERROR_SUCCESS);
    OpenKey server;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "CLSID\\{1}\\InprocServer32", server), ERROR_SUCCESS);
    OpenKey empty;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Software\\Empty", empty), ERROR_SUCCESS);

    EXPECT_EQ(ReadText(),
              "[HKEY_LOCAL_MACHINE\\Software]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Maker]\n"
              "@=sz:\"Main\"\n"
              "\"Count\"=dword:0000002a\n"
              "\"Raw\"=hex(3):01,ab\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Empty]\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\CLSID]\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\CLSID\\{1}]\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\CLSID\\{1}\\InprocServer32]\n");
}

// A text with a quote, backslashes, a tab, a line break and UTF-8 (ä is C3 A4, € is E2 82 AC).
constexpr const char* kAwkward = "say \"hi\" C:\\dir\\ \t\n\xC3\xA4\xE2\x82\xAC";
constexpr const char* kAwkwardLine =
    "\"n\\\"\\\\\"=sz:\"say \\\"hi\\\" C:\\\\dir\\\\ \\t\\n\xC3\xA4\xE2\x82\xAC\"\n";

TEST_F(RegistryFileTest, AwkwardStringsAreEscapedInTheFile)
{
    OpenKey key;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "K", key), ERROR_SUCCESS);
    ASSERT_EQ(SetString(key.Get(), "n\"\\", kAwkward), ERROR_SUCCESS);
    EXPECT_EQ(ReadText(), std::string("[HKEY_CLASSES_ROOT\\K]\n") + kAwkwardLine);
    // Asks with a capital N for a value stored with a small one, since names match in any case.
    EXPECT_EQ(QueryString(key.Get(), "N\"\\"), kAwkward);
}

TEST_F(RegistryFileTest, ReadsAHandWrittenFile)
{
    // Gathers what the writer does not produce but the reader must accept: a byte order mark, a
    // comment, CRLF line ends, a root in small letters, a line of blanks, a short dword with a
    // capital digit, a value on a root itself and a last line without a line break.
    WriteText(std::string("\xEF\xBB\xBF; written by hand\r\n"
                          "[hkey_classes_root\\K]\r\n"
                          "   \r\n") +
              kAwkwardLine +
              "\"Ctl\"=sz:\"\\x01\\x7f\"\n"
              "\"Short\"=dword:2A\n"
              "[HKEY_LOCAL_MACHINE]\n"
              "@=sz:\"root value\"");
    OpenKey key;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "K", key), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(key.Get(), "n\"\\"), kAwkward);
    // The file holds the escapes as visible characters, and the reader turns them into the bytes
    // 01 and 7F.
    EXPECT_EQ(QueryString(key.Get(), "Ctl"), "\x01\x7f");
    EXPECT_EQ(QueryDword(key.Get(), "Short"), 42u);
    EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, nullptr), "root value");
}

TEST_F(RegistryFileTest, EveryHandleSeesTheCurrentFile)
{
    OpenKey first;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "Shared", first), ERROR_SUCCESS);
    OpenKey second;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "Shared", second), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(first.Get(), "N", 1), ERROR_SUCCESS);
    // The second handle was opened before the value existed, so it must look the value up in the
    // file as it is now.
    EXPECT_EQ(QueryDword(second.Get(), "N"), 1u);

    // Another process rewrote the file.
    WriteText("[HKEY_CLASSES_ROOT\\Shared]\n\"N\"=dword:00000002\n");
    EXPECT_EQ(QueryDword(second.Get(), "N"), 2u);
}

// Reads reuse the parse of an unchanged file; a rewrite of the same size at once, or one that
// spoils the file, is still seen.
TEST_F(RegistryFileTest, ReadsFollowEveryRewriteOfTheText)
{
    WriteText("[HKEY_CLASSES_ROOT\\K]\n\"N\"=dword:00000001\n");
    OpenKey key;
    ASSERT_EQ(Open(HKEY_CLASSES_ROOT, "K", key), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(key.Get(), "N"), 1u);
    EXPECT_EQ(QueryDword(key.Get(), "N"), 1u);
    // Only one digit differs, so the file's size cannot reveal the change.
    WriteText("[HKEY_CLASSES_ROOT\\K]\n\"N\"=dword:00000003\n");
    EXPECT_EQ(QueryDword(key.Get(), "N"), 3u);
    // The closing bracket is missing, so the earlier good parse must not be used to answer the
    // next open.
    WriteText("[HKEY_CLASSES_ROOT\\K\n\"N\"=dword:00000003\n");
    OpenKey again;
    EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "K", again), ERROR_BADDB);
}

TEST_F(RegistryFileTest, MissingFileIsEmptyAndTheFirstWriteCreatesIt)
{
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "Software"));
    // Looking up a key must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(Path()));
    OpenKey key;
    ASSERT_EQ(Create(HKEY_LOCAL_MACHINE, "Software", key), ERROR_SUCCESS);
    EXPECT_EQ(ReadText(), "[HKEY_LOCAL_MACHINE\\Software]\n");
    // Besides the registry only its lock file may remain; a leftover temporary file from the
    // replacement would fail here.
    for (auto const& entry : std::filesystem::directory_iterator(folder_)) {
        auto const name = entry.path().filename().string();
        EXPECT_TRUE(name == "registry.txt" || name == "registry.txt.lock") << name;
    }
}

// A change writes a new file and renames it over the old, so a reader that opened the old
// one still reads it whole.
TEST_F(RegistryFileTest, ChangesReplaceTheFileWhole)
{
    OpenKey key;
    ASSERT_EQ(Create(HKEY_CLASSES_ROOT, "Old", key), ERROR_SUCCESS);
    // Opened before the change and read after it. The stream stays on the old file once a new one
    // takes its name, whereas writing in place would show it the new value.
    std::ifstream reader(Path(), std::ios::binary);
    ASSERT_EQ(SetDword(key.Get(), "N", 1), ERROR_SUCCESS);
    std::string const seen{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    EXPECT_EQ(seen, "[HKEY_CLASSES_ROOT\\Old]\n");
    EXPECT_EQ(ReadText(), "[HKEY_CLASSES_ROOT\\Old]\n\"N\"=dword:00000001\n");
}

TEST_F(RegistryFileTest, WriteIntoAMissingFolderFails)
{
    auto const missing = folder_ / "no" / "such";
    platform::registry::SetFilePath((missing / "registry.txt").string());
    OpenKey key;
    EXPECT_EQ(Create(HKEY_LOCAL_MACHINE, "Software", key), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(key.Get(), nullptr);
    EXPECT_EQ(SetDword(HKEY_LOCAL_MACHINE, "X", 1), ERROR_PATH_NOT_FOUND);
    // A missing file reads as an empty registry, so opening and deleting report the key as not
    // found, while the writes above report the missing path.
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, "Software", key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "Software"), ERROR_FILE_NOT_FOUND);
    // The failed writes must not have created the folders either.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "no"));
}

TEST_F(RegistryFileTest, PathComesFromOverrideThenEnvironmentThenDefault)
{
    EXPECT_EQ(platform::registry::FilePath(), Path());
    platform::registry::SetFilePath("");
    char const* saved = ::getenv("CODECHECK_REGISTRY");
    // Copied because the setenv and unsetenv calls below may invalidate the pointer that getenv
    // returned.
    std::string const savedValue = saved != nullptr ? saved : "";
    ::setenv("CODECHECK_REGISTRY", "/elsewhere/reg.txt", 1);
    EXPECT_EQ(platform::registry::FilePath(), "/elsewhere/reg.txt");
    ::unsetenv("CODECHECK_REGISTRY");
    EXPECT_EQ(platform::registry::FilePath(), "registry.txt");
    // A variable that was not set before needs nothing here, as it has just been unset.
    if (saved != nullptr) ::setenv("CODECHECK_REGISTRY", savedValue.c_str(), 1);
}

// One rejected text with the error expected for it. The name becomes part of the test's name, so
// it must be unique and made of letters and digits. The line counts from 1, and the last field is
// the end of the message, right after the line number.
struct MalformedCase {
    const char* name;
    std::string text;
    int line;
    const char* what;
};

class RegistryMalformedFileTest : public RegistryTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(RegistryMalformedFileTest, AnswersBadDbNamesTheLineAndKeepsTheFile)
{
    std::string const& text = GetParam().text;
    WriteText(text);
    OpenKey key;
    EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "K", key), ERROR_BADDB);
    EXPECT_EQ(platform::registry::LastError(), "the registry '" + Path() + "' cannot be read: line " +
                                                   std::to_string(GetParam().line) + " " + GetParam().what);

    // A change writes the whole file anew, so going ahead after a failed parse would wipe out what
    // the user could still repair. Each kind of change therefore has to refuse.
    EXPECT_EQ(Create(HKEY_CLASSES_ROOT, "New", key), ERROR_BADDB);
    EXPECT_EQ(SetDword(HKEY_CLASSES_ROOT, "X", 1), ERROR_BADDB);
    EXPECT_EQ(RegDeleteTree(HKEY_CLASSES_ROOT, "K"), ERROR_BADDB);
    EXPECT_EQ(ReadText(), text);

    // Once the file is valid again the next call succeeds without any reset, and it clears the
    // stored message.
    WriteText("[HKEY_CLASSES_ROOT\\K]\n");
    EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "K", key), ERROR_SUCCESS);
    EXPECT_EQ(platform::registry::LastError(), "");
}

// A valid first line, which puts the faulty line of most cases at 2.
const std::string kKey = "[HKEY_CLASSES_ROOT\\K]\n";
constexpr const char* kBadHex = "holds bad hex bytes (two digits each, separated by commas)";

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryMalformedFileTest,
    ::testing::Values(
        MalformedCase{"ValueBeforeKey", "\"A\"=dword:1\n", 1, "gives a value before any key"},
        MalformedCase{"UnknownRoot", "; c\n\n[HKEY_CURRENT_USER\\X]\n", 3,
                      "names an unknown root 'HKEY_CURRENT_USER'"},
        MalformedCase{"UnclosedKey", "[HKEY_CLASSES_ROOT\\K\n", 1, "is a key line without its closing ]"},
        MalformedCase{"EmptyKeyName", "[HKEY_CLASSES_ROOT\\A\\\\B]\n", 1, "holds a bad key name ''"},
        MalformedCase{"BadEscape", kKey + "\"A\"=sz:\"\\q\"\n", 2, "holds a bad escape in a string"},
        MalformedCase{"ShortHexEscape", kKey + "\"A\"=sz:\"\\x4\"\n", 2, "holds a bad escape in a string"},
        MalformedCase{"UnterminatedString", kKey + "\"A\"=sz:\"open\n", 2, "holds an unterminated string"},
        MalformedCase{"TextAfterString", kKey + "\"A\"=sz:\"x\"y\n", 2, "has text after its string"},
        MalformedCase{"BadHexDigit", kKey + "\"A\"=hex(3):0g\n", 2, kBadHex},
        MalformedCase{"TrailingComma", kKey + "\"A\"=hex(3):01,\n", 2, kBadHex},
        MalformedCase{"BadTypeNumber", kKey + "\"A\"=hex(z):01\n", 2, "holds a bad value type (hex(t): expected)"},
        MalformedCase{"LongDword", kKey + "\"A\"=dword:123456789\n", 2,
                      "holds a bad dword (1 to 8 hex digits expected)"},
        MalformedCase{"UnknownForm", kKey + "\"A\"=int:5\n", 2,
                      "holds an unknown value form (sz:, dword: or hex(t): expected)"},
        MalformedCase{"SpaceBeforeEquals", kKey + "\"A\" = dword:1\n", 2, "has no = after the value name"},
        MalformedCase{"DuplicateValue", kKey + "\"A\"=dword:1\n\"a\"=dword:2\n", 3, "gives the value 'a' again"},
        MalformedCase{"DuplicateKey", kKey + "[hkey_classes_root\\k]\n", 2, "names a key an earlier line names"},
        MalformedCase{"StrayLine", kKey + "Key=1\n", 2, "is not a key, value or comment line"},
        MalformedCase{"ControlCharacter", kKey + "\"A\"=sz:\"\x1b\"\n", 2, "holds a control character"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST_F(RegistryFileTest, NulBytesInTheFileAreMalformed)
{
    // The NUL is added as a character, because a literal containing it would be cut there when
    // converted to a string.
    std::string const text = kKey + "\"A\"=sz:\"a" + '\0' + "b\"\n";
    WriteText(text);
    OpenKey key;
    EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "K", key), ERROR_BADDB);
    EXPECT_EQ(platform::registry::LastError(), "the registry '" + Path() + "' cannot be read: line 2 holds a control "
                                                                           "character");
    EXPECT_EQ(ReadText(), text);
}

TEST_F(RegistryFileTest, HugeLinesAreMalformedNotFatal)
{
    std::string deep = "[HKEY_CLASSES_ROOT";
    // A path 100000 levels deep: a reader or writer that recursed once per level without a limit
    // could exhaust the stack.
    for (int level = 0; level < 100000; ++level) deep += "\\d";
    // Three kinds of excess: too many levels, a key name of 1048576 characters and a value name of
    // 20000.
    std::string const cases[] = {
        deep + "]\n",
        "[HKEY_CLASSES_ROOT\\" + std::string(1 << 20, 'n') + "]\n",
        "[HKEY_CLASSES_ROOT\\K]\n\"" + std::string(20000, 'v') + "\"=dword:1\n",
    };
    for (auto const& text : cases) {
        WriteText(text);
        OpenKey key;
        EXPECT_EQ(Open(HKEY_CLASSES_ROOT, "K", key), ERROR_BADDB);
        EXPECT_EQ(ReadText(), text);
    }
}

// Damaged copies of a valid file: each call answers a Win32 code and a rejected file stays.
TEST_F(RegistryFileTest, RandomDamageNeverCrashes)
{
    std::string const valid =
        "[HKEY_LOCAL_MACHINE\\Software\\Maker]\n@=sz:\"Main \\\"x\\\"\"\n\"Count\"=dword:0000002a\n"
        "\"Raw\"=hex(3):01,ab\n\n[HKEY_CLASSES_ROOT\\K]\n\"A\"=sz:\"\xC3\xA4\"\n";
    // The fixed seed yields the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(20240611u);
    for (int round = 0; round < 300; ++round) {
        std::string text = valid;
        int const changes = 1 + static_cast<int>(random() % 4);
        for (int change = 0; change < changes; ++change) {
            // A position may be hit twice or receive the byte it already had, so some rounds leave
            // the text valid.
            text[random() % text.size()] = static_cast<char>(random() % 256);
        }
        WriteText(text);
        OpenKey key;
        LONG const opened = Open(HKEY_CLASSES_ROOT, "K", key);
        // Not found is a proper answer too: damage to the letter K can leave a valid file that
        // names another key.
        EXPECT_TRUE(opened == ERROR_SUCCESS || opened == ERROR_FILE_NOT_FOUND || opened == ERROR_BADDB);
        LONG const written = SetDword(HKEY_LOCAL_MACHINE, "New", 1);
        // The value goes directly on a root, which needs no lookup of a key, so not found is not
        // accepted here.
        EXPECT_TRUE(written == ERROR_SUCCESS || written == ERROR_BADDB) << written;
        // After a successful write the file holds the new value, so only a rejected text can be
        // compared with what was written.
        if (written == ERROR_BADDB) {
            EXPECT_EQ(ReadText(), text);
        }
    }
}

}  // namespace
}  // namespace registry_test
