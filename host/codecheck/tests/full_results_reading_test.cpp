// The benchmarks' reading of full results: which texts count as missing.
#include "host/codecheck/full_results_reading.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/tests/fake_results.h"
#include "host/objects/host_object.h"

namespace {

using codecheck::KeptReportFields;
using codecheck::ReportFieldKind;
using codecheck::TextTally;
using codecheck_test::FakeResults;
using platform::BStr;

class FullResultsReadingTest : public ::testing::Test {
protected:
    TextTally AskValue(const std::string& line, bool mayBeEmpty = false)
    {
        results_->values["Key"] = line;
        KeptReportFields fields;
        fields.push_back({ReportFieldKind::Value, BStr("Key"), mayBeEmpty});
        TextTally tally;
        EXPECT_EQ(codecheck::AskReportFields(results_.Get(), fields, tally), nullptr);
        return tally;
    }

    platform::ComPtr<FakeResults> results_ = host::MakeHostObject<FakeResults>();
};

TEST_F(FullResultsReadingTest, AHandledValueThatIsEmptyOrAPlaceholderIsFaultyAndNamed)
{
    const struct {
        const char* line;
        bool faulty;
    } cases[] = {
        {"", true},          {"%s = 3 kN", true},   {"N = %ld kN", true}, {"[T21029]", true},
        {"x [T-5] y", true}, {"N = 3 kN", false},   {"5 %", false},       {"[Tx]", false},
        {"[T12", false},     {"100 % d", false},
    };
    for (const auto& c : cases) {
        const TextTally tally = AskValue(c.line);
        EXPECT_EQ(tally.faulty, c.faulty ? 1 : 0) << c.line;
        EXPECT_EQ(tally.firstFaulty.empty(), !c.faulty) << c.line;
        if (c.faulty) EXPECT_NE(tally.firstFaulty.find("Key"), std::string::npos) << tally.firstFaulty;
    }
}

TEST_F(FullResultsReadingTest, AValueAllowedEmptyOrNotHandledIsNotFaulty)
{
    EXPECT_EQ(AskValue("", true).faulty, 0);
    EXPECT_EQ(AskValue("[T1]", true).faulty, 0);  // allowed empty, not allowed anything
    KeptReportFields fields;
    fields.push_back({ReportFieldKind::Value, BStr("Unknown")});
    TextTally tally;
    EXPECT_EQ(codecheck::AskReportFields(results_.Get(), fields, tally), nullptr);
    EXPECT_EQ(tally.faulty, 0);
}

// Titles need every column; a value row (kind 6 or 7) its symbol and value; a heading nothing.
TEST_F(FullResultsReadingTest, ItemColumnsThatShouldHaveContent)
{
    results_->itemCount = 3;
    results_->items[0] = {1, 5, {"Symbol", "Value", "Unit", "Description", "Clause"}};
    results_->items[1] = {1, 1, {"", "", "", "", ""}};
    results_->items[2] = {1, 7, {"F", "235", "", "", ""}};
    results_->items[3] = {1, 6, {"N", "", "kN", "", ""}};
    TextTally tally;
    EXPECT_EQ(codecheck::AskItems(results_.Get(), tally), nullptr);
    EXPECT_EQ(tally.faulty, 1);
    EXPECT_NE(tally.firstFaulty.find("6 3 2"), std::string::npos) << tally.firstFaulty;
    EXPECT_EQ(tally.answered, 5 + 2 + 2);
}

TEST(AllowEmptyValues, ANameThatIsNoValueKeyOfTheTemplateThrows)
{
    KeptReportFields fields;
    fields.push_back({ReportFieldKind::Value, BStr("MomMz")});
    fields.push_back({ReportFieldKind::Text, BStr("Material")});
    codecheck::AllowEmptyValues(fields, {"MomMz"});
    EXPECT_TRUE(fields[0].mayBeEmpty);
    EXPECT_THROW(codecheck::AllowEmptyValues(fields, {"Material"}), std::runtime_error);
}

}  // namespace
