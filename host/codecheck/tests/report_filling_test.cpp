// A report template filled with a module's answers: a condition keeps or drops exactly its block,
// nested blocks included; a table repeats its block per row; a key of a kept block that the
// module does not answer is an error, one of a dropped block is never asked. The filled report
// is written as RTF and read back by unrtf, the distribution's RTF reader.
#include "host/codecheck/output/report_filling.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/codecheck/output/rtf_writer.h"
#include "host/codecheck/testing/unrtf_text.h"
#include "host/memberrun/report_template.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;
using codecheck::FillReport;
using codecheck::ReportAnswer;
using codecheck::ReportFieldKind;
using Texts = std::vector<std::string>;

// The template below, its fields in order (blockEnd: one past the last field of the block):
//   0 value Head            4 condition Shown=ON (to 6)   7 table Rows (to 9)
//   1 condition Off=ON (to 4)   5 value Kept                8 value Row
//   2   condition In=ON (to 4)  6 value Tail
//   3     value Hidden
constexpr const char* kTemplate = R"(# a template of every kind of block
value Head
condition Off=ON
    condition In=ON
        value Hidden
    end
end
condition Shown=ON
  value Kept
end
value Tail
table Rows
    value Row
end
)";

class ReportFillingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = test_paths::TestFolder("report_filling", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "report.rtf") << kTemplate;
        const codecheck::ReportTemplate read = codecheck::LoadReportTemplate((dir_ / "report.rtf").string());
        for (const codecheck::ReportField& field : read.fields) answers_.push_back({field, 1, field.key + " text"});
    }
    void TearDown() override { fs::remove_all(dir_); }

    ReportAnswer& At(std::size_t field) { return answers_.at(field); }

    fs::path dir_;
    std::vector<ReportAnswer> answers_;
};

// What filling the answers throws, or "filled".
std::string FillError(const std::vector<ReportAnswer>& answers)
{
    try {
        FillReport(answers);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "filled";
}

TEST_F(ReportFillingTest, BlocksNestAndEndWhereTheirEndIs)
{
    ASSERT_EQ(answers_.size(), 9u);
    const std::size_t ends[] = {0, 4, 4, 0, 6, 0, 0, 9, 0};
    for (std::size_t i = 0; i < answers_.size(); ++i) EXPECT_EQ(At(i).field.blockEnd, ends[i]) << At(i).field.key;
}

// Each case: the answers changed (field, matched or rows), the texts of the filled report.
struct BlockCase {
    const char* what;
    std::vector<std::pair<std::size_t, LONG>> results;
    Texts texts;
};

TEST_F(ReportFillingTest, AConditionKeepsOrDropsItsBlockAndATableRepeatsItsBlock)
{
    const BlockCase cases[] = {
        {"every condition holds, one row", {}, {"Head text", "Hidden text", "Kept text", "Tail text", "Row text"}},
        {"the outer condition fails: its nested block goes too", {{1, 0}},
         {"Head text", "Kept text", "Tail text", "Row text"}},
        {"the inner condition fails", {{2, 0}}, {"Head text", "Kept text", "Tail text", "Row text"}},
        {"a condition fails: the field after its end stays", {{1, 0}, {4, 0}}, {"Head text", "Tail text", "Row text"}},
        {"three rows", {{7, 3}}, {"Head text", "Hidden text", "Kept text", "Tail text", "Row text", "Row text", "Row text"}},
        {"no rows", {{7, 0}}, {"Head text", "Hidden text", "Kept text", "Tail text"}},
        {"a negative count is no row", {{7, -5}}, {"Head text", "Hidden text", "Kept text", "Tail text"}},
    };
    for (const BlockCase& c : cases) {
        std::vector<ReportAnswer> answers = answers_;
        for (const auto& [field, result] : c.results) answers[field].result = result;
        EXPECT_EQ(FillReport(answers), c.texts) << c.what;
    }
}

TEST_F(ReportFillingTest, AnEmptyTextShowsNothing)
{
    At(5).text.clear();
    EXPECT_EQ(FillReport(answers_), (Texts{"Head text", "Hidden text", "Tail text", "Row text"}));
}

TEST_F(ReportFillingTest, AKeyTheModuleDoesNotAnswerIsAnErrorWhereItWouldShow)
{
    std::vector<ReportAnswer> unknownValue = answers_;
    unknownValue[5].result = 0;
    EXPECT_EQ(FillError(unknownValue), "the module does not answer the report's value key 'Kept'");
    unknownValue[4].result = 0;  // its block dropped: never asked
    EXPECT_EQ(FillError(unknownValue), "filled");

    std::vector<ReportAnswer> unknownCondition = answers_;
    unknownCondition[2].known = false;
    unknownCondition[2].result = 0;
    EXPECT_EQ(FillError(unknownCondition), "the module does not answer the report's condition key 'In=ON'");

    std::vector<ReportAnswer> manyRows = answers_;
    manyRows[7].result = codecheck::kMostReportTableRows + 1;
    EXPECT_EQ(FillError(manyRows), "the report's table key 'Rows' counts 10001 rows, more than 10000");
    manyRows[7].result = codecheck::kMostReportTableRows;
    EXPECT_EQ(FillReport(manyRows).size(), 4u + 10000u);
}

// A stand-in answered for a key (by the module or by the host's base) says nothing of the member:
// the report is not written, as for a key not answered; in a dropped block it is never shown.
TEST_F(ReportFillingTest, AStandInAnsweredForAKeyIsAnErrorWhereItWouldShow)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[code ElemYESorNO]", "the report's value key 'Kept' is answered by a stand-in: [code ElemYESorNO]"},
        {"[code GetMaterLineComponent 2 4]       fy;d = 235000 kN/m2",
         "the report's value key 'Kept' is answered by a stand-in: [code GetMaterLineComponent 2 4]       fy;d = 235000 kN/m2"},
        {"[base RecognizedPQ Kept]", "the report's value key 'Kept' is answered by a stand-in: [base RecognizedPQ Kept]"},
        {"N = %s kN", "the report's value key 'Kept' is answered by a stand-in: N = %s kN"},
        {"[T22114]", "the report's value key 'Kept' is answered by a stand-in: [T22114]"},
        {"YES", "filled"},
        {"[kN]", "filled"},
    };
    for (const auto& c : cases) {
        std::vector<ReportAnswer> answers = answers_;
        answers[5].text = c.text;
        EXPECT_EQ(FillError(answers), c.error) << c.text;
        answers[4].result = 0;  // its block dropped: never shown
        EXPECT_EQ(FillError(answers), "filled") << c.text;
    }
}

// What unrtf reads of the written document is the headings and the texts, each a line, with
// RTF's special characters and text beyond ASCII as they were; a table's block per row.
TEST_F(ReportFillingTest, TheDocumentReadsBackThroughUnrtf)
{
    if (!codecheck_test::HasUnrtf()) GTEST_SKIP() << "unrtf is not installed (apt-get install unrtf)";
    At(7).result = 2;
    At(8).text = "a\\b {c} χz ≤ 1 😀";
    At(4).result = 0;
    codecheck::RtfDocument document;
    document.Heading("Title {x}", 1);
    for (const std::string& text : FillReport(answers_)) document.Paragraph(text);
    std::ofstream(dir_ / "out.rtf", std::ios::binary) << document.Finish();

    const auto lines = codecheck_test::UnrtfLines(dir_ / "out.rtf", dir_);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (Texts{"Title {x}", "Head text", "Hidden text", "Tail text", "a\\b {c} χz ≤ 1 😀",
                             "a\\b {c} χz ≤ 1 😀"}));
}

}  // namespace
