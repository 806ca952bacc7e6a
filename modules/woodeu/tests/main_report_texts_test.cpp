// The English library holds every text the main report's keys show.
#include <gtest/gtest.h>

#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_main_report_texts.h"
#include "common/timberfw/timber_module.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"

namespace {

TEST(WoodeuMainReportTexts, EveryTextIsInTheEnglishLibrary)
{
    auto site = host::CreateHostObject<host::ClientSite>();
    ASSERT_TRUE(site);
    site->SetLanguageDirectory(CODECHECK_BIN_DIR);
    ASSERT_EQ(timberfw::ThisModule().Host().Bind(site.Get()), 1);
    timberfw::EC5_Context context = timberfw::EC5_Context::ForTexts();
    ASSERT_EQ(context.SwitchLanguage(1), S_OK);
    for (UINT id : timberfw::kMainReportTexts) EXPECT_FALSE(context.LoadResText(id).empty()) << id;
    EXPECT_EQ(context.LoadResText(timberfw::kTextReportMaterial), "Material");
    timberfw::ThisModule().Host().Release();
    timberfw::ThisModule().Language().FreeLibrary();
}

}  // namespace
