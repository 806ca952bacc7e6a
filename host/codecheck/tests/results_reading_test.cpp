// What codecheck reads of any module's results object, over a results object of the test: the
// verification lines up to the first key the module does not know, the present items, the
// report fields, and the buckling length of a code that has items for it.
#include "host/memberrun/results_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/codecheck/tests/fake_results.h"
#include "host/memberrun/buckling_length.h"
#include "host/memberrun/code_readings.h"
#include "host/objects/host_object.h"

namespace {

using codecheck_test::FakeResults;
using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each TEST_F, so a test starts with its own results object
// and can fill it without clearing what another test left.
class ResultsReading : public ::testing::Test {
protected:
    platform::ComPtr<FakeResults> results_ = host::MakeHostObject<FakeResults>();
};

TEST_F(ResultsReading, VerificationLinesRunToTheFirstKeyTheModuleDoesNotKnow)
{
    const struct {
        const char* what;
        std::map<std::string, std::string> known;
        Lines lines;
        // How many value keys the reader must ask for: the known run plus the one unknown key that
        // ends it. Four known lines give 5 and no lines at all give 1, so a reader that probes
        // past the end fails here even when its lines are right.
        std::size_t asked;
    } cases[] = {
        {"four lines, the second empty",
         {{"VerifLine1", "a"}, {"VerifLine2", ""}, {"VerifLine3", "c"}, {"VerifLine4", "d"}}, {"a", "c", "d"}, 5},
        {"eight lines, more than one framework gives",
         {{"VerifLine1", "1"}, {"VerifLine2", "2"}, {"VerifLine3", "3"}, {"VerifLine4", "4"},
          {"VerifLine5", "5"}, {"VerifLine6", "6"}, {"VerifLine7", "7"}, {"VerifLine8", "8"}},
         {"1", "2", "3", "4", "5", "6", "7", "8"}, 9},
        {"no line keys", {{"CodeName", "x"}}, {}, 1},
        {"a gap ends the lines", {{"VerifLine1", "a"}, {"VerifLine2", "b"}, {"VerifLine4", "d"}}, {"a", "b"}, 3},
    };
    for (const auto& c : cases) {
        // A new object for each case, because valuesAsked would otherwise still hold the keys of
        // the case before and the count would be too high.
        results_ = host::MakeHostObject<FakeResults>();
        results_->values = c.known;
        EXPECT_EQ(codecheck::ReadVerificationLines(results_.Get()), c.lines) << c.what;
        EXPECT_EQ(results_->valuesAsked.size(), c.asked) << c.what;
    }
}

TEST_F(ResultsReading, ItemsAreTheTitlesAndThePresentOnesUpToTheCount)
{
    // The count is the last item number, not the number of rows: with 4, items 0 to 4 are read and
    // item 5 is not, though it is marked present.
    results_->itemCount = 4;
    results_->items[0] = {0, 5, {"Symbol", "Value", "Unit", "Description", "Reference"}};
    results_->items[2] = {1, 7, {"F", "235", "MPa", "Strength", "[1]"}};
    results_->items[3] = {0, 7, {"x", "1", "", "absent", ""}};
    results_->items[4] = {1, 1, {"Head", "Head", "Head", "Head", "Head"}};
    results_->items[5] = {1, 7, {"beyond", "the", "count", "", ""}};
    const std::vector<codecheck::ItemRow> rows = codecheck::ReadItems(results_.Get());
    // Items 0, 2 and 4 remain. Item 1 was never set and item 3 is marked absent, so a row's place
    // in the vector differs from its item number, which is why each row carries its own.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].item, 0);  // the titles, though the module calls them absent
    EXPECT_EQ(rows[0].kind, 5);
    EXPECT_EQ(rows[0].columns[4], "Reference");
    EXPECT_EQ(rows[1].item, 2);
    EXPECT_EQ(rows[1].columns[1], "235");
    EXPECT_EQ(rows[1].columns[2], "MPa");
    EXPECT_EQ(rows[2].item, 4);
    EXPECT_EQ(rows[2].kind, 1);
}

TEST_F(ResultsReading, EachReportFieldIsAskedByItsKind)
{
    // Each key is put in the map of one kind only, so an answer shows that the field was asked
    // through the call for its kind.
    results_->values = {{"CodeName", "AIJ"}};
    results_->texts = {{"Material", "Steel"}};
    results_->conditions = {{"IsWeb=ON", 1}};
    results_->tables = {{"Rows", 3}};
    using K = codecheck::ReportFieldKind;
    const codecheck::ReportTemplate report{{{K::Value, "CodeName"}, {K::Value, "Unknown"}, {K::Text, "Material"},
                                            {K::Condition, "IsWeb=ON"}, {K::Table, "Rows"}}};
    const std::vector<codecheck::ReportAnswer> answers = codecheck::ReadReport(results_.Get(), report);
    // An unknown key still gets an answer, with result 0, so the answers stay in step with the
    // fields of the template.
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0].result, 1);
    EXPECT_EQ(answers[0].text, "AIJ");
    EXPECT_EQ(answers[1].result, 0);
    EXPECT_EQ(answers[2].result, 1);
    EXPECT_EQ(answers[2].text, "Steel");
    EXPECT_EQ(answers[3].result, 1);
    // A table's result is the number the module gives, here 3, and not just a yes or no.
    EXPECT_EQ(answers[4].result, 3);
    EXPECT_EQ(answers[4].field.key, "Rows");
}

TEST(CodeReadings, OnlyCodesWithAnEntryAreReadFurther)
{
    const codecheck::CodeReadings* aij = codecheck::FindCodeReadings("AIJ-ASD 05");
    // ASSERT rather than EXPECT, since the lines below dereference the pointer.
    ASSERT_NE(aij, nullptr);
    EXPECT_EQ(aij->lengthYItem, 27);
    EXPECT_EQ(aij->effectiveLengthYItem, 28);
    // The name must match in case too, and a name without an entry gives null.
    EXPECT_EQ(codecheck::FindCodeReadings("aij-asd 05"), nullptr);
    EXPECT_EQ(codecheck::FindCodeReadings(""), nullptr);
}

// kmod is row 67 of the Eurocode 5 table; the French annex's table has it at 70.
TEST(CodeReadings, KmodItemOfEachTimberCode)
{
    EXPECT_EQ(codecheck::KmodItem("EC5"), 67);
    EXPECT_EQ(codecheck::KmodItem("EC5 - Finnish NAD"), 67);
    // This name also begins with "EC5", so a match on that prefix alone would wrongly give 67.
    EXPECT_EQ(codecheck::KmodItem("EC5_FR_12_05_2003"), 70);
}

// The factor is l,ky / l,y of the texts as shown: 3.16779 / 4 = 0.7919475.
TEST_F(ResultsReading, BucklingLengthComesFromTheCodesItems)
{
    const codecheck::CodeReadings readings{"code", 7, 9};
    const struct {
        const char* what;
        const char* length;
        const char* effective;
        const char* unit;
        bool present;
        const char* lengthText;
        // Empty when no quotient can be formed, from a length of 0 or a text that is not a number;
        // the length text is still given then.
        std::optional<double> factor;
    } cases[] = {
        {"both shown", "4", "3.16779", "m", true, "4 m", 0.7919475},
        {"no unit", "4", "2", "", true, "4", 0.5},
        {"l,y of 0", "0", "2", "m", true, "0 m", std::nullopt},
        {"not a number", "-", "2", "m", true, "- m", std::nullopt},
        {"not buckled", "4", "2", "m", false, "", std::nullopt},
    };
    for (const auto& c : cases) {
        // The object is shared by the cases, so both items are written anew each time. Item 9
        // stays present throughout, so in the last case the absent item 7 alone leaves no buckling
        // length.
        results_->items[7] = {c.present, 7, {"l,y", c.length, c.unit, "", ""}};
        results_->items[9] = {1, 7, {"l,ky", c.effective, c.unit, "", ""}};
        const auto length = codecheck::BucklingLengthAboutY(results_.Get(), readings);
        ASSERT_EQ(length.has_value(), c.present) << c.what;
        if (!length) continue;
        EXPECT_EQ(length->length, c.lengthText) << c.what;
        // Stops the test on a mismatch, so that the factor is dereferenced below only when both
        // sides have one.
        ASSERT_EQ(length->factor.has_value(), c.factor.has_value()) << c.what;
        if (c.factor) {
            EXPECT_NEAR(*length->factor, *c.factor, 1e-12) << c.what;
        }
    }
}

}  // namespace
