// The English library holds every text the main report's keys show.
#include <gtest/gtest.h>

#include "modules/woodeu/catalogue/ec5_main_report_texts.h"
#include "modules/woodeu/tests/woodeu_language_fixture.h"

namespace {

TEST_F(WoodeuLanguage, EveryTextOfTheMainReportIsInTheEnglishLibrary)
{
    const timberfw::EC5_Context context = EnglishTexts();
    for (UINT id : timberfw::kMainReportTexts) EXPECT_FALSE(context.LoadResText(id).empty()) << id;
    EXPECT_EQ(context.LoadResText(timberfw::kTextReportMaterial), "Material");
}

}  // namespace
