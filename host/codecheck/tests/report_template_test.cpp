// The report templates of one run: each file is read the first time it is named, and the fields
// read then are what every later point gets.
#include "host/codecheck/report_template.h"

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

class ReportTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "report_templates_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path file = dir_ / name;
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
    Write("missing.txt", "condition Slender\n");
    ASSERT_EQ(templates.Read(missing).fields.size(), 1u);
    EXPECT_EQ(templates.Read(missing).fields[0].kind, ReportFieldKind::Condition);

    const std::string other = Write("other.txt", "table Forces\nvalue A\n");
    EXPECT_EQ(templates.Read(other).fields.size(), 2u);
    EXPECT_EQ(templates.Read(missing).fields.size(), 1u);
}

}  // namespace
