// The English language library installed beside the module, as the module finds it: by the
// host's language number, in the directory the host client names. The test executable stands in
// for the module with the module's own definition and module-global state.
#include <string>

#include <gtest/gtest.h>

#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "common/timberfw/eu5_message_lists.h"
#include "common/timberfw/ec5_memb_def_dlg.h"
#include "modules/woodeu/tests/woodeu_language_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using timberfw::EC5_Context;

TEST_F(WoodeuLanguage, EnglishIsFoundByItsNumberInTheHostDirectory)
{
    EC5_Context context = EC5_Context::ForTexts();
    EXPECT_EQ(context.LanguageDllName(1), "woodeu_001.dll");
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    EXPECT_EQ(timberfw::ThisModule().Language().Path(), test_paths::BinDir() + "woodeu_001.dll");
    EXPECT_NE(context.LoadResText(21419).find("detailed checks"), std::string::npos);
    ASSERT_EQ(context.FetchDialogTemplate(12063), 0);
    EXPECT_EQ(context.Template()->caption, "Ultimate limit states");
    ASSERT_EQ(context.FetchDialogTemplate(12065), 0);
    EXPECT_EQ(context.Template()->caption, "Deflections");
}

// The messages of stopped runs: each lists the members with one "%s".
TEST_F(WoodeuLanguage, TextsOfStoppedRuns)
{
    EC5_Context context = EC5_Context::ForTexts();
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    const struct {
        UINT id;
        const char* text;
    } cases[] = {
        {timberfw::kTextDesignDataInvalid,
         "Design data not valid (a section value, strength, modulus or factor is zero, negative, out of range or not a "
         "number); not checked: %s"},
        {timberfw::kTextHostDataFailed, "Host data could not be read for members: %s"},
        {timberfw::kTextDefinitionInvalid,
         "Member definition not valid (a code outside its range, a length, limit, radius, angle or fire value that is "
         "not positive, or a length relative to a member of length 0); not checked: %s"},
    };
    for (const auto& c : cases) EXPECT_EQ(context.LoadResText(c.id), c.text) << c.id;
}

// Every message list has its text, and each text takes the member list as its one argument.
TEST_F(WoodeuLanguage, EveryMessageListHasAFormatWithOneList)
{
    EC5_Context context = EC5_Context::ForTexts();
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    for (const timberfw::Eu5MessageList& list : timberfw::kEu5MessageLists) {
        const std::string text = context.LoadResText(list.list.stringId);
        EXPECT_FALSE(text.empty()) << list.list.stringId;
        EXPECT_EQ(text.find("%s"), text.rfind("%s")) << list.list.stringId;
        EXPECT_NE(text.find("%s"), std::string::npos) << list.list.stringId;
    }
}

// The question of the member-definition shell before a stored definition is replaced.
TEST_F(WoodeuLanguage, TheReplaceQuestionOfTheDefinitionShell)
{
    EC5_Context context = EC5_Context::ForTexts();
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    EXPECT_EQ(context.LoadResText(timberfw::WOODEU_MembDefDlg::kReplaceQuestion),
              "A member definition of this name exists already. Replace it?");
}

// Every text the deflection lines load is there; the line of each check takes its six values as
// value, unit, comparison, n, limit, unit.
TEST_F(WoodeuLanguage, TextsOfTheDeflectionLines)
{
    EC5_Context context = EC5_Context::ForTexts();
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    for (UINT id : timberfw::kDeflectionLineTexts) EXPECT_FALSE(context.LoadResText(id).empty()) << id;
    const UINT lines[] = {timberfw::kTextLineInstY, timberfw::kTextLineFinY,  timberfw::kTextLineInstZ,
                          timberfw::kTextLineFinZ,  timberfw::kTextLineDispX, timberfw::kTextLineDispY};
    for (UINT id : lines) {
        std::string conversions;
        const std::string text = context.LoadResText(id);
        for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
            conversions += text.substr(at, 2);
        EXPECT_EQ(conversions, "%s%s%c%s%s%s") << id;
    }
    EXPECT_EQ(context.LoadResText(timberfw::kTextDeflPassed), "passed");
    EXPECT_EQ(context.LoadResText(timberfw::kTextPointFails), "The point's checks do not pass");
}

TEST_F(WoodeuLanguage, ALanguageWithoutItsLibraryIsNotLoaded)
{
    EC5_Context context = EC5_Context::ForTexts();
    EXPECT_EQ(context.SwitchLanguage(46), E_FAIL) << "no woodeu_046.dll is installed";
    EXPECT_FALSE(timberfw::ThisModule().Language().IsLoaded());
    EXPECT_EQ(context.LoadResText(21419), "");
    EXPECT_EQ(context.FetchDialogTemplate(12063), 3);
}

TEST_F(WoodeuLanguage, TheLanguageNumberIsAskedOfTheHostClient)
{
    site_->SetLanguage(1);
    LONG language = 0;
    ASSERT_EQ(timberfw::ThisModule().Host().GetLanguage(&language), 1);
    EXPECT_EQ(language, 1);
    EXPECT_EQ(timberfw::ThisModule().Host().GetLanguage(nullptr), 0);
    timberfw::ThisModule().Host().Release();
    EXPECT_EQ(timberfw::ThisModule().Host().GetLanguage(&language), 0) << "no client bound";
    std::string directory = "stale";
    EXPECT_EQ(timberfw::ThisModule().Host().GetDirectory(directory), 0);
    EXPECT_EQ(directory, "");
}

// Titles, names and descriptions of the detailed report are plain texts: none carries a
// conversion.
TEST_F(WoodeuLanguage, TextsOfTheDetailedReport)
{
    EC5_Context context = EC5_Context::ForTexts();
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    for (UINT id = 21291; id <= 21337; ++id) {
        const std::string text = context.LoadResText(id);
        EXPECT_FALSE(text.empty()) << id;
        EXPECT_EQ(text.find('%'), std::string::npos) << id;
    }
    EXPECT_EQ(context.LoadResText(21291), "Detailed checks of a timber member");
    EXPECT_EQ(context.LoadResText(21295), "Opening");
}

}  // namespace
