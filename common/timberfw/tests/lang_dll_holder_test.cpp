/*
 * Tests the holder of a language library: how it builds the file name from a base name and a
 * language number, loads the file, and finds strings and dialog templates in it. The answers are
 * status codes: 0 for success, 1 for a failed load, 2 for an entry the loaded library lacks and 3
 * when no library is held. A lookup that fails leaves the caller's text as it was.
 */
#include "common/timberfw/lang_dll_holder.h"

#include "common/timberfw/tests/language_fixture.h"

namespace {

using timberfw::LangDllHolder;
using timberfwtest::LanguageTest;

// The minus sign does not count towards the three digits: -5 gives -005, where a %03d format would
// give -05. Longer numbers such as 1234 are not cut.
TEST(LangDllHolderName, TheLanguageTakesAtLeastThreeDigits)
{
    const LangDllHolder holder("woodeu");
    const struct {
        LONG language;
        const char* name;
    } cases[] = {
        {1, "woodeu_001.dll"},   {7, "woodeu_007.dll"},     {45, "woodeu_045.dll"},
        {1234, "woodeu_1234.dll"}, {-5, "woodeu_-005.dll"}, {0, "woodeu_000.dll"},
    };
    for (const auto& c : cases) EXPECT_EQ(holder.LanguageDllName(c.language), c.name) << c.language;
}

TEST(LangDllHolderName, FrameworkBLoadsBeforeEveryUse)
{
    const LangDllHolder holder("woodeu");
    EXPECT_TRUE(holder.NeedsLoad());
    EXPECT_FALSE(holder.IsLoaded());
    EXPECT_EQ(holder.Path(), "");
}

using LangDllHolderTest = LanguageTest;

TEST_F(LangDllHolderTest, LoadsFromTheDirectoryAsGivenAndFindsStringsAndTemplates)
{
    Write("timberfw_001.dll");
    LangDllHolder holder("timberfw");
    ASSERT_EQ(holder.LoadLanguageLibrary(1, dir_.string() + "/"), 0);
    EXPECT_TRUE(holder.IsLoaded());
    EXPECT_EQ(holder.Path(), dir_.string() + "/timberfw_001.dll");
    EXPECT_TRUE(holder.NeedsLoad()) << "loaded again before every use";

    std::string text = "unchanged";
    EXPECT_EQ(holder.LoadResString(21500, text), 0);
    EXPECT_EQ(text, "Deflection");
    text = "unchanged";
    // The script written above has no string 4, so the library is there but the entry is not.
    EXPECT_EQ(holder.LoadResString(4, text), 2);
    EXPECT_EQ(text, "unchanged");

    const timberfw::DialogTemplate* dialog = nullptr;
    ASSERT_EQ(holder.GetDialogTemplate(12063, &dialog), 0);
    EXPECT_EQ(dialog->caption, "Ultimate limit states");
    // The number written as text after a # finds the same template as the number itself.
    EXPECT_EQ(holder.FindDialogTemplate("#12063", &dialog), 0);
    EXPECT_EQ(holder.GetDialogTemplate(12065, &dialog), 2);
}

// The directory and the name are joined as they are: no separator is put between them.
TEST_F(LangDllHolderTest, ADirectoryWithoutSeparatorRunsIntoTheName)
{
    // The directory passed below ends in "lang" and is followed directly by "timberfw_002.dll", so
    // the file has to carry the joined name.
    Write("langtimberfw_002.dll");
    LangDllHolder holder("timberfw");
    ASSERT_EQ(holder.LoadLanguageLibrary(2, (dir_ / "lang").string()), 0);
    EXPECT_EQ(holder.Path(), (dir_ / "langtimberfw_002.dll").string());
}

TEST_F(LangDllHolderTest, WithoutALibraryNothingIsFound)
{
    LangDllHolder holder("timberfw");
    EXPECT_EQ(holder.LoadLanguageLibrary(1, dir_.string() + "/"), 1);
    EXPECT_FALSE(holder.IsLoaded());
    std::string text = "unchanged";
    EXPECT_EQ(holder.LoadResString(21500, text), 3);
    EXPECT_EQ(text, "unchanged");
    const timberfw::DialogTemplate* dialog = nullptr;
    EXPECT_EQ(holder.GetDialogTemplate(12063, &dialog), 3);
}

// The loaded flag follows the library held: a failed reload after a good load leaves none.
TEST_F(LangDllHolderTest, AFailedReloadLeavesNoneHeld)
{
    Write("timberfw_001.dll");
    LangDllHolder holder("timberfw");
    ASSERT_EQ(holder.LoadLanguageLibrary(1, dir_.string() + "/"), 0);
    // No file was written for language 9. The failed load also drops language 1, so strings are
    // answered with 3 rather than from the old library.
    EXPECT_EQ(holder.LoadLanguageLibrary(9, dir_.string() + "/"), 1);
    EXPECT_FALSE(holder.IsLoaded());
    std::string text;
    EXPECT_EQ(holder.LoadResString(21500, text), 3);
    EXPECT_EQ(holder.LoadLanguageLibrary(1, dir_.string() + "/"), 0) << "the next caller loads again";
    EXPECT_TRUE(holder.IsLoaded());
}

TEST_F(LangDllHolderTest, StringsAreCutTo511Characters)
{
    // String 5 is 513 characters long and loses its last two, "bc"; string 6 has exactly 511 and
    // sits on the limit.
    Write("timberfw_001.dll", "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  5 \"" + std::string(511, 'a') + "bc\"\n  6 \"" +
                              std::string(511, 'd') + "\"\nEND\n");
    LangDllHolder holder("timberfw");
    ASSERT_EQ(holder.LoadLanguageLibrary(1, dir_.string() + "/"), 0);
    std::string text;
    EXPECT_EQ(holder.LoadResString(5, text), 0);
    EXPECT_EQ(text, std::string(511, 'a'));
    EXPECT_EQ(holder.LoadResString(6, text), 0);
    EXPECT_EQ(text, std::string(511, 'd')) << "511 characters fit whole";
}

// Freeing clears the path together with the library, which returns the holder to the state it had
// before its first load.
TEST_F(LangDllHolderTest, FreeingLetsTheLibraryGo)
{
    Write("timberfw_001.dll");
    LangDllHolder holder("timberfw");
    ASSERT_EQ(holder.LoadLanguageLibrary(1, dir_.string() + "/"), 0);
    holder.FreeLibrary();
    EXPECT_FALSE(holder.IsLoaded());
    EXPECT_EQ(holder.Path(), "");
}

}  // namespace
