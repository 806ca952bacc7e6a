// The installed English language library holds every text the verification lines and report
// keys ask for.
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "platform/testing/test_paths.h"

namespace {

TEST(ResultsKeysLanguage, EnglishLibraryHasTheLineAndKeyTexts)
{
    auto site = host::CreateHostObject<host::ClientSite>();
    ASSERT_TRUE(site);
    site->SetLanguage(1);
    site->SetLanguageDirectory(test_paths::BinDir());
    codefw::ModuleContext context;
    ASSERT_EQ(context.SetHostClient(site.Get()), 1);
    context.SetResourceNames("steeljp", "steeljp", 0);
    ASSERT_EQ(context.LoadLanguageLibrary(), 0);  // also fails on a string number given twice
    for (UINT id : {21029u, 21030u, 21031u, 21032u, 21035u, 21037u, 21038u, 21041u, 21058u, 21078u, 21236u, 21262u,
                    21285u, 21286u, 21297u, 21298u, 21299u, 21300u, 21463u, 21465u, 21594u}) {
        std::string text;
        EXPECT_EQ(context.LoadResString(id, text), 0) << id;
        EXPECT_FALSE(text.empty()) << id;
    }
    context.FreeLibrary();
}

}  // namespace
