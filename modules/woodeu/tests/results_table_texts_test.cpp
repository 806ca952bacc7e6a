// The English library holds every text the results table shows.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_results_table.h"
#include "common/timberfw/timber_module.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"

namespace {

TEST(WoodeuResultsTableTexts, EveryTextIsInTheEnglishLibrary)
{
    auto site = host::CreateHostObject<host::ClientSite>();
    ASSERT_TRUE(site);
    site->SetLanguageDirectory(CODECHECK_BIN_DIR);
    ASSERT_EQ(timberfw::ThisModule().Host().Bind(site.Get()), 1);
    timberfw::EC5_Context context = timberfw::EC5_Context::ForTexts();
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    const std::vector<UINT> ids = timberfw::ResultTableTextIds();
    // The headings, the first and last material symbols and the fire strength symbols among them.
    for (UINT id : {21000u, 21004u, 21233u, 21250u, 21438u, 24579u})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    for (UINT id : ids) EXPECT_FALSE(context.LoadResText(id).empty()) << id;
    EXPECT_EQ(context.LoadResText(21000), "Symbol");
    timberfw::ThisModule().Host().Release();
    timberfw::ThisModule().Language().FreeLibrary();
}

}  // namespace
