// The English language library installed beside the module, found as the module names it: by
// its short name and the host's language, in the directory the host client names.
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "common/codefw/module_context.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "platform/testing/test_paths.h"

namespace {

// How often "%s" stands in a text, and whether any other '%' does.
struct Placeholders {
    int lists = 0;
    bool other = false;
};

Placeholders PlaceholdersOf(const std::string& text)
{
    Placeholders found;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
        if (text.compare(at, 2, "%s") == 0)
            ++found.lists;
        else
            found.other = true;
    }
    return found;
}

class SteelruLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguageDirectory(test_paths::BinDir());
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        const modulecore::ModuleIdentity& identity = codefw::ThisModuleDefinition().server.identity;
        context_.SetResourceNames(identity.shortName, identity.reportName, 1);
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0) << context_.GetLanguageDllName();
    }

    std::string Text(UINT id) const
    {
        std::string text;
        EXPECT_EQ(context_.LoadResString(id, text), 0) << id;
        return text;
    }

    platform::ComPtr<host::ClientSite> site_;
    codefw::ModuleContext context_;
};

TEST_F(SteelruLanguage, NamedByTheShortNameWithTheReportTemplateByTheModuleName)
{
    EXPECT_EQ(context_.GetLanguageDllName(), "stlr_001.dll");
    EXPECT_EQ(context_.GetReportTemplateName(), "steelru.rtf");
}

TEST_F(SteelruLanguage, NamesOfANewDefinitionByMemberType)
{
    EXPECT_EQ(Text(21026), "Member");
    EXPECT_EQ(Text(21027), "Beam");
    EXPECT_EQ(Text(21028), "Column");
}

// The notes of the eight flag bits: each takes the member list as its one argument.
TEST_F(SteelruLanguage, EveryNoteTakesTheMemberListOnce)
{
    for (UINT id : {21214u, 21215u, 21217u, 21293u, 21292u, 21294u, 21219u, 21305u}) {
        const std::string text = Text(id);
        ASSERT_GE(text.size(), 2u) << id;
        const Placeholders found = PlaceholdersOf(text);
        EXPECT_EQ(found.lists, 1) << id << ": " << text;
        EXPECT_FALSE(found.other) << id << ": " << text;
        EXPECT_EQ(text.substr(text.size() - 2), "%s") << id << ": the list ends the note";
    }
}

// A point not checkable: the line takes the reason, the message the reason and the members; each
// reason is plain text.
TEST_F(SteelruLanguage, NotCheckableTextsAndTheirReasons)
{
    EXPECT_EQ(PlaceholdersOf(Text(21700)).lists, 1);
    EXPECT_EQ(PlaceholdersOf(Text(21701)).lists, 2);
    for (UINT id = 21702; id <= 21711; ++id) {
        const std::string text = Text(id);
        EXPECT_FALSE(text.empty()) << id;
        EXPECT_EQ(text.find('%'), std::string::npos) << id << ": " << text;
    }
    for (UINT id = 21721; id <= 21728; ++id) EXPECT_FALSE(Text(id).empty()) << id;
}

}  // namespace
