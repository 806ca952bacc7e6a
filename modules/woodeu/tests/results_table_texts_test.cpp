// The English library holds every text the results table shows.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/ec5_results_table.h"
#include "modules/woodeu/tests/woodeu_language_fixture.h"

namespace {

TEST_F(WoodeuLanguage, EveryTextOfTheResultsTableIsInTheEnglishLibrary)
{
    const timberfw::EC5_Context context = EnglishTexts();
    const std::vector<UINT> ids = timberfw::ResultTableTextIds();
    // The headings, the first and last material symbols and the fire strength symbols among them.
    for (UINT id : {21000u, 21004u, 21233u, 21250u, 21438u, 24579u})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    for (UINT id : ids) EXPECT_FALSE(context.LoadResText(id).empty()) << id;
    EXPECT_EQ(context.LoadResText(21000), "Symbol");
}

}  // namespace
