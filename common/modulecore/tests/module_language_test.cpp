/*
 * Checks how a module names, loads, switches and gives up the library that holds its strings in
 * one language. The libraries are small resource scripts written as text into a folder made for
 * the running test, and each holds a different word under id 7, so the word read back tells which
 * file was loaded. A module gets its library either by SetName followed by Load, or by Switch,
 * which takes name, number and directory at once. Readers reach the strings through the library
 * itself, through a view that follows it, or through a held reference that outlives it.
 */
#include "common/modulecore/module_language.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/modulecore/language_view.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;
using modulecore::LanguageNumber;
using modulecore::LanguagePolicy;
using modulecore::LanguageReload;
using modulecore::ModuleLanguage;

// Both formats print 1, 2 and 3 as 001, 002 and 003, so in the fixture's tests these two policies
// differ only in when NeedsLoad asks for a load.
constexpr LanguagePolicy kKeepLoaded{LanguageNumber::kZeroPadded, LanguageReload::kWhenNotLoaded};
constexpr LanguagePolicy kReloadEachTime{LanguageNumber::kAtLeastThreeDigits, LanguageReload::kEveryTime};

TEST(LanguagePolicy, TheNumberIsPrintedAsTheFrameworkAsks)
{
    // Three digits are a minimum in both formats: 1234 keeps all four of its digits, and the two
    // columns part only at the negative number.
    const struct {
        LONG language;
        const char* zeroPadded;    // "%03d"
        const char* threeDigits;   // "%.3d"
    } cases[] = {
        {1, "mod_001.dll", "mod_001.dll"},
        {7, "mod_007.dll", "mod_007.dll"},
        {123, "mod_123.dll", "mod_123.dll"},
        {1234, "mod_1234.dll", "mod_1234.dll"},
        {0, "mod_000.dll", "mod_000.dll"},
        {-5, "mod_-05.dll", "mod_-005.dll"},  // the width counts the sign, the precision does not
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modulecore::LanguageLibraryName(LanguageNumber::kZeroPadded, "mod", c.language), c.zeroPadded);
        EXPECT_EQ(modulecore::LanguageLibraryName(LanguageNumber::kAtLeastThreeDigits, "mod", c.language),
                  c.threeDigits);
    }
}

// Gives each test a folder with language 1 in it; a test that needs another language writes that
// file itself.
class ModuleLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name goes into the path, to keep the tests' files apart.
        dir_ = test_paths::TestFolder("module_language", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any test loads it.
        std::ofstream(dir_ / "mod_001.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  7 \"Seven\"\nEND\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Adds the separator that Load and Switch do not add themselves.
    std::string Directory() const { return dir_.string() + "/"; }

    fs::path dir_;
};

TEST_F(ModuleLanguageTest, ALoadedLibraryIsKeptOrLoadedAgainAsThePolicySays)
{
    ModuleLanguage kept(kKeepLoaded);
    ModuleLanguage reloaded(kReloadEachTime);
    for (ModuleLanguage* language : {&kept, &reloaded}) {
        EXPECT_TRUE(language->NeedsLoad());
        language->SetName("mod", 1);
        ASSERT_EQ(language->Load(Directory()), modulecore::kResourceDone);
        std::string text;
        EXPECT_EQ(language->Library().LoadResString(7, text), modulecore::kResourceDone);
        EXPECT_EQ(text, "Seven");
    }
    // Both have loaded the same library by now, so only the policy can make the answers differ.
    EXPECT_FALSE(kept.NeedsLoad());
    EXPECT_TRUE(reloaded.NeedsLoad());
}

TEST_F(ModuleLanguageTest, AFailedLoadHoldsNoLibrary)
{
    ModuleLanguage language(kKeepLoaded);
    language.SetName("mod", 1);
    ASSERT_EQ(language.Load(Directory()), modulecore::kResourceDone);
    // SetName changes the name alone; the library of language 1 stays until Load. No mod_002.dll
    // exists in this test, so that Load must fail, and it has a loaded library to give up.
    language.SetName("mod", 2);
    EXPECT_EQ(language.Name(), "mod_002.dll");
    EXPECT_EQ(language.Load(Directory()), modulecore::kLoadFailed);
    EXPECT_FALSE(language.Library().IsLoaded());
    // Even the policy that keeps a loaded library asks for a load again, since none is held.
    EXPECT_TRUE(language.NeedsLoad());
}

// The directory is used as given: without its separator the name runs on from the last folder.
TEST_F(ModuleLanguageTest, TheDirectoryIsUsedAsGiven)
{
    // This file lies beside the folder, its name starting with the folder's own. The folder holds
    // a mod_001.dll too, with "Seven", so reading "Beside" shows which path was used.
    std::ofstream(dir_.string() + "mod_001.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  7 \"Beside\"\nEND\n";
    ModuleLanguage language(kReloadEachTime);
    language.SetName("mod", 1);
    ASSERT_EQ(language.Load(dir_.string()), modulecore::kResourceDone);
    std::string text;
    language.Library().LoadResString(7, text);
    EXPECT_EQ(text, "Beside");
    // TearDown removes only what is inside the folder, so this file has to be removed here.
    fs::remove(dir_.string() + "mod_001.dll");
}

// Switching to the language already held keeps its library: nothing is read again, so the
// library still answers after its file is gone. Another language loads its own.
TEST_F(ModuleLanguageTest, SwitchingToTheLanguageHeldKeepsItsLibrary)
{
    std::ofstream(dir_ / "mod_002.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  7 \"Sieben\"\nEND\n";
    // With this policy NeedsLoad stays true after a load, so a library that is kept below is kept
    // by Switch itself and not by the policy.
    ModuleLanguage language(kReloadEachTime);
    ASSERT_EQ(language.Switch("mod", 1, Directory()), modulecore::kResourceDone);
    // Holding the first library also keeps its address in use, so a newly loaded one could not
    // pass the pointer comparison by chance.
    const modulecore::LanguageLibrary::Held first = language.Library().Resources();
    const std::uint64_t generation = language.Library().Generation();
    // With the file gone, a Switch that read it again would fail.
    fs::remove(dir_ / "mod_001.dll");

    EXPECT_EQ(language.Switch("mod", 1, Directory()), modulecore::kResourceDone);
    EXPECT_EQ(language.Library().Resources(), first);
    EXPECT_EQ(language.Library().Generation(), generation);

    EXPECT_EQ(language.Switch("mod", 2, Directory()), modulecore::kResourceDone);
    EXPECT_EQ(language.Name(), "mod_002.dll");
    std::string text;
    EXPECT_EQ(language.Library().LoadResString(7, text), modulecore::kResourceDone);
    EXPECT_EQ(text, "Sieben");
    EXPECT_NE(language.Library().Generation(), generation);

    // The same language from another directory is another library.
    const fs::path other = dir_ / "other";
    // The file name is the same mod_002.dll as the one held; only the directory differs, so
    // comparing names alone would wrongly keep "Sieben".
    fs::create_directories(other);
    std::ofstream(other / "mod_002.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  7 \"Zeven\"\nEND\n";
    EXPECT_EQ(language.Switch("mod", 2, other.string() + "/"), modulecore::kResourceDone);
    EXPECT_EQ(language.Library().LoadResString(7, text), modulecore::kResourceDone);
    EXPECT_EQ(text, "Zeven");
}

// A reader's view follows the module to another library, and to none; the library a reader
// holds answers until the reader lets it go, though the module freed it.
TEST_F(ModuleLanguageTest, AViewFollowsTheLibraryHeldAndAHolderOutlivesAFree)
{
    std::ofstream(dir_ / "mod_002.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  7 \"Sieben\"\nEND\n";
    ModuleLanguage language(kKeepLoaded);
    // The view is given the address of the module's library, so the module is declared first and
    // is destroyed after it. Nothing is loaded yet, and the view answers null.
    modulecore::LanguageView view(&language.Library());
    EXPECT_EQ(view.Current(), nullptr);

    ASSERT_EQ(language.Switch("mod", 1, Directory()), modulecore::kResourceDone);
    std::string text;
    ASSERT_NE(view.Current(), nullptr);
    EXPECT_EQ(view.Current()->LoadResString(7, text), modulecore::kResourceDone);
    EXPECT_EQ(text, "Seven");

    ASSERT_EQ(language.Switch("mod", 2, Directory()), modulecore::kResourceDone);
    ASSERT_NE(view.Current(), nullptr);
    EXPECT_EQ(view.Current()->LoadResString(7, text), modulecore::kResourceDone);
    EXPECT_EQ(text, "Sieben");

    // The reference has to be taken before Free; afterwards the module has no library to hand out.
    const modulecore::LanguageLibrary::Held holder = language.Library().Resources();
    language.Library().Free();
    EXPECT_EQ(view.Current(), nullptr);
    EXPECT_EQ(language.Library().LoadResString(7, text), modulecore::kNotLoaded);
    // The text still holds "Sieben" from the read above; without clearing it the last check could
    // pass on the old value.
    text.clear();
    EXPECT_EQ(holder->LoadResString(7, text), modulecore::kResourceDone);
    EXPECT_EQ(text, "Sieben");
}

// Every string of the library is found by its id, on the first and last id of a page and of the
// id range; an id without a string, and an empty string, answer missing and leave the text.
TEST_F(ModuleLanguageTest, EveryStringIsFoundByItsIdAcrossPages)
{
    // Ids 255 and 256 lie on either side of a page border, and 0 and 65535 are the ends of the id
    // range. The quotes in string 40000 are escaped twice, once for C++ and once for the script.
    std::ofstream(dir_ / "mod_003.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n"
                                           "  0 \"zero\"\n  255 \"end of the first page\"\n  256 \"x\"\n"
                                           "  300 \"\"\n  40000 \"Line \\\"two\\\"\"\n  65535 \"last\"\nEND\n";
    ModuleLanguage language(kKeepLoaded);
    ASSERT_EQ(language.Switch("mod", 3, Directory()), modulecore::kResourceDone);
    const modulecore::LanguageLibrary::Held held = language.Library().Resources();
    ASSERT_NE(held, nullptr);
    // The ids beyond the range catch a cut to 16 bits: 65536 would become 0 and 0xFFFFFFFF would
    // become 65535, and both of those have a string.
    const struct {
        UINT id;
        const char* text;  // null: missing
    } cases[] = {
        {0, "zero"}, {255, "end of the first page"}, {256, "x"}, {40000, "Line \"two\""}, {65535, "last"},
        {1, nullptr}, {257, nullptr}, {300, nullptr}, {65534, nullptr}, {65536, nullptr}, {0xFFFFFFFFu, nullptr},
    };
    for (const auto& c : cases) {
        std::string text = "before";
        const int result = held->LoadResString(c.id, text);
        // For a missing id the two readers differ: StringView answers an empty string, while
        // LoadResString reports it and leaves the caller's text at "before".
        EXPECT_EQ(held->StringView(c.id), c.text ? c.text : "") << c.id;
        EXPECT_EQ(result, c.text ? modulecore::kResourceDone : modulecore::kResourceMissing) << c.id;
        EXPECT_EQ(text, c.text ? c.text : "before") << c.id;
    }
}

}  // namespace
