// The report templates of one run: each file is read the first time it is named, and the fields
// read then are what every later point gets.
#include "host/memberrun/report_template.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using codecheck::ReportFieldKind;
using codecheck::ReportTemplates;

// Checks how report templates are parsed and how a run keeps them. Each test writes small template
// files into a temporary folder of its own, made before the test and removed after it. The first
// two tests go through ReportTemplates, which keeps what it read for a path; the last two call
// LoadReportTemplate directly, so they see the parser alone.
class ReportTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "report_templates_XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so pattern holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // The overload taking an error code does not throw, so a failed cleanup cannot fail a
        // test.
        fs::remove_all(dir_, ignored);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path file = dir_ / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(file) << text;
        return file.string();
    }

    fs::path dir_;
};

TEST_F(ReportTemplatesTest, AFileIsReadOnceThoughItChangesOrGoes)
{
    ReportTemplates templates;
    const std::string path = Write("report.txt", "# fields\nvalue Ratio\ntext Verdict\n");
    const codecheck::ReportTemplate& first = templates.Read(path);
    ASSERT_EQ(first.fields.size(), 2u);

    Write("report.txt", "table Other\n");
    // Comparing addresses shows that the same stored object comes back, not an equal one read
    // again.
    EXPECT_EQ(&templates.Read(path), &first);
    fs::remove(path);
    const codecheck::ReportTemplate& again = templates.Read(path);
    ASSERT_EQ(again.fields.size(), 2u);
    EXPECT_EQ(again.fields[0].kind, ReportFieldKind::Value);
    EXPECT_EQ(again.fields[0].key, "Ratio");
    EXPECT_EQ(again.fields[1].kind, ReportFieldKind::Text);
    EXPECT_EQ(again.fields[1].key, "Verdict");
}

TEST_F(ReportTemplatesTest, EachFileIsReadForItselfAndAFailedReadIsNotKept)
{
    ReportTemplates templates;
    const std::string missing = (dir_ / "missing.txt").string();
    EXPECT_THROW(templates.Read(missing), std::runtime_error);
    // The same path that just threw now exists; had the failure been kept, the next read would
    // throw again.
    Write("missing.txt", "condition Slender\nend\n");
    ASSERT_EQ(templates.Read(missing).fields.size(), 1u);
    EXPECT_EQ(templates.Read(missing).fields[0].kind, ReportFieldKind::Condition);

    const std::string other = Write("other.txt", "table Forces\nvalue A\nend\n");
    EXPECT_EQ(templates.Read(other).fields.size(), 2u);
    EXPECT_EQ(templates.Read(missing).fields.size(), 1u);
}

// A block closes at its "end"; a template whose blocks do not close is refused, naming the line,
// never read as a report of fields without their blocks.
TEST_F(ReportTemplatesTest, ABlockThatDoesNotCloseOrAnEndThatClosesNoneNamesItsLine)
{
    const struct {
        const char* text;
        std::string error;  // after the path
    } cases[] = {
        {"value A\ncondition B=ON\n  value C\n", ":2: the block of 'condition B=ON' has no 'end'"},
        {"table T\n  condition B=ON\n  end\n\n# the table's end is missing\n", ":1: the block of 'table T' has no 'end'"},
        {"condition B=ON\nend\nend\n", ":3: 'end' closes no block"},
        {"value A\nend now\n", ":2: not a field: 'end now'"},
        {"value\n", ":1: not a field: 'value'"},
    };
    for (const auto& c : cases) {
        const std::string path = Write("blocks.txt", c.text);
        try {
            codecheck::LoadReportTemplate(path);
            // Reached only when the load did not throw.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), path + c.error) << c.text;
        }
    }
}

TEST_F(ReportTemplatesTest, IndentedBlocksNestAndAnEmptyBlockEndsAtItsOwnField)
{
    // Mixes a CRLF line end, spaces and a tab, none of which may reach a key or hide an end.
    const std::string path = Write("nested.txt", "condition A=ON\r\n    table T\n\tvalue V\n    end\nend\n"
                                                 "condition Picture=1\nend\ntext X\n");
    const codecheck::ReportTemplate read = codecheck::LoadReportTemplate(path);
    ASSERT_EQ(read.fields.size(), 5u);
    EXPECT_EQ(read.fields[0].key, "A=ON");
    // blockEnd is the index after the block's last field. Fields 0 and 1 both hold field 2 as
    // their last, so both give 3; the empty condition at 3 gives 4.
    EXPECT_EQ(read.fields[0].blockEnd, 3u);
    EXPECT_EQ(read.fields[1].kind, ReportFieldKind::Table);
    EXPECT_EQ(read.fields[1].blockEnd, 3u);
    EXPECT_EQ(read.fields[2].key, "V");
    EXPECT_EQ(read.fields[3].blockEnd, 4u);
    EXPECT_EQ(read.fields[4].kind, ReportFieldKind::Text);
}

}  // namespace
