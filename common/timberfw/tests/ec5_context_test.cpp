/*
 * Checks how a context gets texts and dialog templates from a language library. Contexts made by
 * ForTexts all work through the module's one library holder, so a load or free made anywhere shows
 * in each of them, while Init hands a context the holder to use. A load turns the language number
 * into a file name and looks for it in the directory the host gives, so the tests write the file
 * and bind the host first. Failures come back as false, E_FAIL, an empty text or a nonzero
 * template code.
 */
#include "common/timberfw/ec5_context.h"

#include "common/timberfw/tests/language_fixture.h"

namespace {

using timberfw::EC5_Context;
using timberfwtest::LanguageTest;

using EC5ContextLanguage = LanguageTest;

TEST_F(EC5ContextLanguage, ATextContextHoldsTheModuleLibraryAlone)
{
    const EC5_Context context = EC5_Context::ForTexts();
    EXPECT_EQ(context.Holder(), &timberfw::ThisModule().Language());
    EXPECT_EQ(context.HostData(), nullptr);
    EXPECT_EQ(context.Record(), nullptr);
    EXPECT_EQ(context.Definition(), nullptr);
    // The number is padded to three digits, not cut to them: 7 gives 007, 1234 stays whole.
    EXPECT_EQ(context.LanguageDllName(7), "timberfw_007.dll");
    EXPECT_EQ(context.LanguageDllName(1234), "timberfw_1234.dll");
}

TEST_F(EC5ContextLanguage, LoadsTheLanguageOfTheHostDirectory)
{
    Write("timberfw_003.dll");
    BindHost();
    EC5_Context context = EC5_Context::ForTexts();
    // Despite its name this call also loads the library; the texts and templates below need no
    // further step.
    ASSERT_TRUE(context.BuildLangDllPath(3));
    EXPECT_EQ(timberfw::ThisModule().Language().Path(), dir_.string() + "/timberfw_003.dll");
    EXPECT_EQ(context.LoadResText(21500), "Deflection");
    EXPECT_EQ(context.LoadResText(21501), "") << "a missing string is an empty text";
    EXPECT_EQ(context.FetchDialogTemplate(12063), 0);
    ASSERT_NE(context.Template(), nullptr);
    EXPECT_EQ(context.Template()->caption, "Ultimate limit states");
    // With a library loaded the failure code is 2; with none it is 3, as the next test shows.
    EXPECT_EQ(context.FetchDialogTemplate(12065), 2);
}

TEST_F(EC5ContextLanguage, WithoutHostClientNothingIsLoaded)
{
    // The file is there, so the failures below come from the unbound host alone.
    Write("timberfw_001.dll");
    EC5_Context context = EC5_Context::ForTexts();
    EXPECT_FALSE(context.BuildLangDllPath(1));
    EXPECT_FALSE(timberfw::ThisModule().Language().IsLoaded());
    EXPECT_EQ(context.LoadResText(21500), "");
    EXPECT_EQ(context.FetchDialogTemplate(12063), 3);
    EXPECT_EQ(context.SwitchLanguage(1), E_FAIL);
}

TEST_F(EC5ContextLanguage, AFailedDirectoryQueryKeepsTheLibraryHeld)
{
    Write("timberfw_001.dll");
    BindHost();
    EC5_Context context = EC5_Context::ForTexts();
    ASSERT_TRUE(context.BuildLangDllPath(1));
    // Set only after language 1 has loaded, so that there is a held library to keep.
    site_->Log().FailCall(host::ClientSite::SlotGetLanguageDirectory, 0, E_FAIL);
    EXPECT_FALSE(context.BuildLangDllPath(2)) << "no directory, no load";
    EXPECT_TRUE(timberfw::ThisModule().Language().IsLoaded());
    EXPECT_EQ(timberfw::ThisModule().Language().Path(), dir_.string() + "/timberfw_001.dll");
    EXPECT_EQ(context.LoadResText(21500), "Deflection");
}

// A switch to a language without its library: not loaded, E_FAIL, empty texts; switching back
// loads again.
TEST_F(EC5ContextLanguage, AMissingLibraryIsNotLoadedAndTheSwitchFails)
{
    Write("timberfw_001.dll");
    BindHost();
    EC5_Context context = EC5_Context::ForTexts();
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    // Here the directory is known but the file is absent, and language 1 is released, unlike after
    // a failed directory query.
    EXPECT_EQ(context.SwitchLanguage(2), E_FAIL);
    EXPECT_FALSE(timberfw::ThisModule().Language().IsLoaded());
    EXPECT_EQ(context.LoadResText(21500), "");
    EXPECT_EQ(context.SwitchLanguage(1), S_OK);
    EXPECT_EQ(context.LoadResText(21500), "Deflection");
}

// A context that already read a text follows the library the module holds: a switch made
// through another object and a free reach it at its next text.
TEST_F(EC5ContextLanguage, AContextFollowsTheLibraryTheModuleHolds)
{
    Write("timberfw_001.dll");
    // The same id with another text shows which library answered.
    Write("timberfw_002.dll", "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  21500 \"Durchbiegung\"\nEND\n");
    BindHost();
    EC5_Context reader = EC5_Context::ForTexts();
    ASSERT_EQ(reader.SwitchLanguage(1), S_OK);
    EXPECT_EQ(reader.LoadResText(21500), "Deflection");

    EC5_Context other = EC5_Context::ForTexts();
    ASSERT_EQ(other.SwitchLanguage(2), S_OK);
    // The reader made no switch itself, so a text or library remembered from its first read would
    // fail here.
    EXPECT_EQ(reader.LoadResText(21500), "Durchbiegung");

    timberfw::ThisModule().Language().FreeLibrary();
    EXPECT_EQ(reader.LoadResText(21500), "") << "no library held, no text";

    ASSERT_EQ(other.SwitchLanguage(1), S_OK);
    EXPECT_EQ(reader.LoadResText(21500), "Deflection");
}

TEST(EC5ContextInit, KeepsWhatItIsGivenWithTheHolderSecond)
{
    timberfw::LangDllHolder holder("timberfw");
    // Made-up, distinct addresses: a swapped argument would show, and Init must store them without
    // reading through them.
    auto* hostData = reinterpret_cast<timberfw::EC5_HostData*>(0x10);
    auto* record = reinterpret_cast<timberfw::EC5_CalcRecord*>(0x20);
    auto* definition = reinterpret_cast<MEMB_Definition*>(0x30);
    EC5_Context context;
    // EC5_Results::Init takes the holder last instead.
    context.Init(hostData, &holder, record, definition);
    EXPECT_EQ(context.HostData(), hostData);
    EXPECT_EQ(context.Holder(), &holder);
    EXPECT_EQ(context.Record(), record);
    EXPECT_EQ(context.Definition(), definition);
    EXPECT_EQ(context.LoadResText(21500), "") << "an unloaded holder gives no text";
}

TEST(EC5ContextInit, WithoutHolderThereAreNoTexts)
{
    // Never initialised, so it has no holder at all; even the library name is empty, unlike with a
    // holder that has nothing loaded.
    EC5_Context context;
    EXPECT_FALSE(context.BuildLangDllPath(1));
    EXPECT_EQ(context.LoadResText(1), "");
    EXPECT_EQ(context.LanguageDllName(1), "");
    EXPECT_EQ(context.FetchDialogTemplate(12063), 3);
}

}  // namespace
