// woodpol's host data of the results side: the results record it starts with and after Reset,
// the detailed-check input, and Assign.
#include <gtest/gtest.h>

#include "modules/woodpol/host/pn_for_results.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"

namespace {

using woodpol::CODE_Result;
using woodpol::PnForResults;

CODE_Result ResetRecord()
{
    CODE_Result r;
    r.Reset();
    r.Text.Clear();
    return r;
}

TEST(PnForResults, StartsWithAResetRecordAndNoContext)
{
    PnForResults results(&woodpol::CreateDefinitionRecord);
    EXPECT_EQ(results.GetResult(), ResetRecord());
    EXPECT_EQ(results.GetDetailedCheckData(), woodpol::DTR_Data{});
    EXPECT_EQ(results.GetModuleContext(), nullptr);
    EXPECT_EQ(results.GetUnitService(), nullptr);
    EXPECT_EQ(results.GetError(), 0);
}

// Reset returns the record to its start and empties the text block but keeps the selection.
TEST(PnForResults, ResetEmptiesTheRecordAndItsTexts)
{
    PnForResults results(&woodpol::CreateDefinitionRecord);
    CODE_Result& r = results.GetResult();
    r.Ratio = 0.7;
    r.Status = -2;
    r.Text.DeflFinY = 0.01;
    r.Text.TextFinY = "CO1";
    r.Text.Selection = {1, 2, 3, 4};
    results.Reset();
    CODE_Result expected = ResetRecord();
    expected.Text.Selection = {1, 2, 3, 4};
    EXPECT_EQ(results.GetResult(), expected);
}

// Assign takes the other's record with its texts, its definition and member length.
TEST(PnForResults, AssignTakesTheRecord)
{
    PnForResults from(&woodpol::CreateDefinitionRecord);
    from.GetResult().Ratio = 0.42;
    from.GetResult().Text.TextFinZ = "CO2";
    from.SetMemberLength(6.0);
    codefw::RecordAs<woodpol::MembDefRecord>(*from.Definition()).CoefY = 0.7;
    PnForResults to(&woodpol::CreateDefinitionRecord);
    to.Assign(from);
    EXPECT_EQ(to.GetResult(), from.GetResult());
    EXPECT_EQ(to.GetMemberLength(), 6.0);
    EXPECT_EQ(codefw::RecordAs<woodpol::MembDefRecord>(*to.Definition()).CoefY, 0.7);
}

}  // namespace
