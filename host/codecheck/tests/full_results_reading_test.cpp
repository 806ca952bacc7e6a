// What the benchmarks check of a results object's texts as they read them, over a results object
// of the test: titles that say nothing, a text key or an expected value key the module handled
// without a text, a template that says nothing and a stand-in anywhere are faults; an item (a
// separator heading) and a value not expected may be empty.
#include "host/memberrun/full_results_reading.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/codecheck/tests/fake_results.h"
#include "host/objects/host_object.h"

namespace {

using codecheck::ReportFieldKind;
using codecheck_test::FakeResults;

class FullResultsReading : public ::testing::Test {
protected:
    FullResultsReading()
    {
        results_->itemCount = 3;
        results_->items[0] = {1, 5, {"Symbol", "Value", "", "", ""}};
        results_->items[2] = {1, 7, {"N", "30 kN", "", "", ""}};
        results_->items[3] = {0, 7, {"", "", "", "", ""}};  // not shown
        results_->values["Ratio"] = "0.45";
        results_->texts["Title"] = "Timber member";
    }

    // Items, then a value and a text field; what the tally names first.
    std::string FirstMissing(bool ratioExpected = false)
    {
        codecheck::KeptReportFields fields;
        fields.push_back({ReportFieldKind::Value, platform::BStr("Ratio"), ratioExpected});
        fields.push_back({ReportFieldKind::Value, platform::BStr("Unknown")});
        fields.push_back({ReportFieldKind::Text, platform::BStr("Title")});
        std::vector<LONG> shown;
        EXPECT_EQ(codecheck::AskItems(results_.Get(), shown, tally_), nullptr);
        EXPECT_EQ(codecheck::AskReportFields(results_.Get(), fields, tally_), nullptr);
        return tally_.FirstMissing();
    }

    platform::ComPtr<FakeResults> results_ = host::MakeHostObject<FakeResults>();
    codecheck::TextTally tally_;
};

TEST_F(FullResultsReading, SoundTextsAreCounted)
{
    EXPECT_EQ(FirstMissing(), "");
    // Symbol, Value, N, 30 kN, 0.45 and the title.
    EXPECT_EQ(tally_.WithContent(), 6);
}

TEST_F(FullResultsReading, TitlesThatSayNothingAreAFaultAnEmptyHeadingIsNot)
{
    results_->items[2].columns = {"", "", "", "", ""};
    EXPECT_EQ(FirstMissing(), "");
    results_->items[0].columns = {"", "", "", "", ""};
    tally_ = {};
    EXPECT_EQ(FirstMissing(), "the item titles");
}

TEST_F(FullResultsReading, AHandledTextOrExpectedValueMayNotBeEmpty)
{
    results_->values["Ratio"] = "";
    EXPECT_EQ(FirstMissing(true), "report value Ratio");
    results_->values["Ratio"] = "0.45";
    results_->texts["Title"] = "";
    tally_ = {};
    EXPECT_EQ(FirstMissing(true), "report text Title");
}

TEST_F(FullResultsReading, AValueNotExpectedMayBeEmptyButNoStandIn)
{
    results_->values["Ratio"] = "";
    EXPECT_EQ(FirstMissing(), "");
    results_->values["Ratio"] = "[T21029]";
    tally_ = {};
    EXPECT_EQ(FirstMissing(), "report value Ratio");
}

TEST(ExpectValues, ExpectsEveryValueKeyButTheNamedAndThrowsForANameThatIsNoValueKey)
{
    codecheck::KeptReportFields fields;
    fields.push_back({ReportFieldKind::Value, platform::BStr("MomMz")});
    fields.push_back({ReportFieldKind::Value, platform::BStr("MomMy")});
    fields.push_back({ReportFieldKind::Text, platform::BStr("Material")});
    codecheck::ExpectValues(fields, {"MomMz"});
    EXPECT_FALSE(fields[0].expected);
    EXPECT_TRUE(fields[1].expected);
    EXPECT_FALSE(fields[2].expected);
    EXPECT_THROW(codecheck::ExpectValues(fields, {"Material"}), std::runtime_error);
}

TEST_F(FullResultsReading, ATemplateThatSaysNothingIsAFault)
{
    codecheck::KeptReportFields fields;
    fields.push_back({ReportFieldKind::Value, platform::BStr("Unknown")});
    fields.push_back({ReportFieldKind::Condition, platform::BStr("Fire=1")});
    ASSERT_EQ(codecheck::AskReportFields(results_.Get(), fields, tally_), nullptr);
    EXPECT_EQ(tally_.FirstMissing(), "every field of the template with Unknown");
}

TEST_F(FullResultsReading, AStandInIsAFaultWhereverItStands)
{
    results_->items[2].columns[4] = "[base GetLineText 2 5]";
    EXPECT_EQ(FirstMissing(), "item 2 5");
}

TEST_F(FullResultsReading, TheShownItemsAreTheTitlesAndThePresentOnes)
{
    std::vector<LONG> shown;
    ASSERT_EQ(codecheck::AskItems(results_.Get(), shown, tally_), nullptr);
    EXPECT_EQ(shown, (std::vector<LONG>{0, 2}));
}

}  // namespace
