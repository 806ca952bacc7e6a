// What codecheck reads of a framework-C presentation for --items and --report, on presentations
// of the test's own: every line from 0 to the last number the object answers, what each line
// answers printed as it is, no line asked for a negative count; the host's results dialog
// filled from the Object_* answers and by Objects_Code; the report fields through IsStatement,
// RecognizedPQ and BlockCount, with what the base answers for a key the object does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/member_summary.h"
#include "host/libs/fwc/tests/presentation_records.h"
#include "host/memberrun/fwc_results_dialog.h"
#include "host/memberrun/presentation_reading.h"
#include "hostapi/fwc/presentation.h"
#include "platform/testing/test_paths.h"
#include "platform/text/text.h"

namespace {

using codecheck::DialogControlText;
using codecheck::ItemRow;
using codecheck::PointResult;
using codecheck::ReportAnswer;
using codecheck::ReportField;
using codecheck::ReportFieldKind;
using codecheck::ReportTemplate;
using fwc::testing::MemberRecords;

// A presentation with lastLine + 1 lines; each line and column asked is logged.
class LinesPresentation : public CALC_CodePresentationInterface {
public:
    LinesPresentation(const MemberRecords& r, SHORT lastLine)
        : CALC_CodePresentationInterface(r.definition, r.param, r.state), lastLine_(lastLine)
    {
    }

    SHORT GetMaxLineNo() override { return lastLine_; }
    int IsLineActive(SHORT line) override { return line % 2 == 0 ? 1 : 0; }
    SHORT GetLineType(SHORT line) override { return static_cast<SHORT>(10 + line); }
    CString GetLineComponent(SHORT line, SHORT column) override
    {
        asked.push_back(platform::text::Format("%d.%d", line, column));
        return CString(platform::text::Format("L%dC%d", line, column));
    }

    std::vector<std::string> asked;

private:
    SHORT lastLine_;
};

// Section-property lines offered, their texts the base's.
class ProfileLinesPresentation : public CALC_CodePresentationInterface {
public:
    explicit ProfileLinesPresentation(const MemberRecords& r)
        : CALC_CodePresentationInterface(r.definition, r.param, r.state)
    {
    }
    SHORT GetMaxProfLineNo() override { return 1; }
};

// Runs one point through the text printer under a fixed member and returns what was written.
// Finished is not called, so the text holds only what Started and PointChecked print; the tests
// cut their part out of it with Section.
std::string Printed(const PointResult& point)
{
    // The stream is declared before the printer that writes to it, so it is destroyed after it.
    std::ostringstream out;
    const auto printer = codecheck::TextPrinter(out);
    printer->Started({"steelnl", "B1", 6.0});
    printer->PointChecked(point);
    return out.str();
}

// The lines of one section of the printout: its title and the lines indented below it.
std::string Section(const std::string& printed, const std::string& title)
{
    // The title must match a whole line, two spaces before it and a colon after it. From there
    // lines are kept while they start with four spaces, and the first that does not ends the
    // section. The title line has only two spaces, so it has to be tested before the indent. A
    // title that was not printed gives an empty string, which fails a comparison with expected
    // lines.
    std::istringstream in(printed);
    std::string line, section;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == "  " + title + ":") inside = true;
        else if (inside && line.rfind("    ", 0) != 0) break;
        if (inside) section += line + "\n";
    }
    return section;
}

TEST(PresentationLines, EveryLineFromZeroToTheLastIsAskedAndPrintedAsAnswered)
{
    MemberRecords records;
    LinesPresentation presentation(records, 3);
    PointResult point;
    point.items = codecheck::ReadPresentationLines(presentation);

    // Line by line with columns 1 to 5 inside, "0.1" to "3.5", 20 asks in all. Comparing the whole
    // vector fails on a missing ask, an extra one or a changed order.
    std::vector<std::string> expectedAsks;
    for (int line = 0; line <= 3; ++line)
        for (int column = 1; column <= 5; ++column) expectedAsks.push_back(platform::text::Format("%d.%d", line, column));
    EXPECT_EQ(presentation.asked, expectedAsks);
    ASSERT_EQ(point.items.size(), 4u);
    EXPECT_EQ(Section(Printed(point), "items"),
              "  items:\n"
              "      0 [10] active 1 | L0C1 | L0C2 | L0C3 | L0C4 | L0C5\n"
              "      1 [11] active 0 | L1C1 | L1C2 | L1C3 | L1C4 | L1C5\n"
              "      2 [12] active 1 | L2C1 | L2C2 | L2C3 | L2C4 | L2C5\n"
              "      3 [13] active 0 | L3C1 | L3C2 | L3C3 | L3C4 | L3C5\n");

    // The same point through the JSON printer, where the line's type is called "kind". The output
    // is parsed as one document, so the parse waits until Finished has been called. Parsed objects
    // compare by content, so the order of keys and the spacing do not matter.
    std::ostringstream json;
    const auto printer = codecheck::JsonPrinter(json);
    const codecheck::CheckedMember member{"steelnl", "B1", 6.0};
    printer->Started(member);
    printer->PointChecked(point);
    printer->Finished({}, codecheck::MemberSummary(member));
    const auto line1 = nlohmann::json::parse(json.str()).at("points").at(0).at("items").at(1);
    EXPECT_EQ(line1, nlohmann::json::parse(
                         R"({"item": 1, "kind": 11, "active": 0, "columns": ["L1C1", "L1C2", "L1C3", "L1C4", "L1C5"]})"));
}

// Counts the host does not know: the base's -99 and any other negative count ask no line.
TEST(PresentationLines, ANegativeCountAsksNoLine)
{
    MemberRecords records;
    // -1 is the boundary, the first number below the single line that 0 would give; the base's
    // answer is the value a presentation gives when it does not override the count.
    for (SHORT last : {SHORT{-1}, SHORT{kPresentationBaseAnswer}}) {
        LinesPresentation presentation(records, last);
        EXPECT_TRUE(codecheck::ReadPresentationLines(presentation).empty()) << last;
        EXPECT_TRUE(presentation.asked.empty()) << last;
    }
    // The bases answer -99 for the section-property and material counts.
    LinesPresentation presentation(records, 0);
    PointResult point;
    point.items = codecheck::ReadPresentationLines(presentation);
    point.profileLines = codecheck::ReadProfileLines(presentation);
    point.materialLines = codecheck::ReadMaterialLines(presentation);
    EXPECT_TRUE(point.profileLines.empty());
    EXPECT_TRUE(point.materialLines.empty());
    const std::string printed = Printed(point);
    EXPECT_EQ(printed.find("profile lines"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("material lines"), std::string::npos) << printed;
}

TEST(PresentationLines, ProfileLinesOfferedArePrintedWithWhatTheBaseAnswers)
{
    MemberRecords records;
    ProfileLinesPresentation presentation(records);
    PointResult point;
    point.profileLines = codecheck::ReadProfileLines(presentation);
    // Both lines appear although every answer is the base's: a -99 for type or activity is printed
    // like any other answer, and only a negative count keeps lines from being asked.
    EXPECT_EQ(Section(Printed(point), "profile lines"),
              "  profile lines:\n"
              "      0 [-99] active -99 | [base GetProfLineComponent 0 1] | [base GetProfLineComponent 0 2] | "
              "[base GetProfLineComponent 0 3] | [base GetProfLineComponent 0 4] | [base GetProfLineComponent 0 5]\n"
              "      1 [-99] active -99 | [base GetProfLineComponent 1 1] | [base GetProfLineComponent 1 2] | "
              "[base GetProfLineComponent 1 3] | [base GetProfLineComponent 1 4] | [base GetProfLineComponent 1 5]\n");
}

// A presentation that answers some fields of the host's dialog and sets two of the module's.
class DialogPresentation : public CALC_CodePresentationInterface {
public:
    explicit DialogPresentation(const MemberRecords& r) : CALC_CodePresentationInterface(r.definition, r.param, r.state)
    {
    }
    // Returned directly, with no flag beside it; the Object_* methods instead write to their
    // argument and tell by returning 1 that they answered.
    CString SlendY() override { return "0.85"; }
    int Object_N(CString& text) override
    {
        text = "Nc;s;d=150 kN";
        return 1;
    }
    // Not answered: what it wrote is not shown.
    int Object_MX(CString& text) override
    {
        text = "not answered";
        return 0;
    }
    int Object_BUCKCOEF_Y(SHORT& type) override
    {
        // A number rather than a text: the dialog is expected to show it as "11" in control 2477.
        type = 11;
        return 1;
    }
    void Objects_Code() override
    {
        // These are addressed by control number, not by a method of their own. 2001 and 1933 are
        // among kModuleControls; 9999 is in neither group of controls, and the fill must neither
        // fail on it nor add a control for it.
        ShowObject(2001, "My;u;d=125.3 kNm");
        ShowObject(1933, "0.75 6.1.1");
        ShowObject(9999, "no such control");
    }
};

// A control that is missing gives "(no control)", so a test can tell it from one that is there
// with an empty text.
std::string TextOf(const std::vector<DialogControlText>& controls, LONG control)
{
    for (const DialogControlText& c : controls)
        if (c.control == control) return c.text;
    return "(no control)";
}

// The module's fields of the results dialog, in the order the module fills them.
constexpr LONG kModuleControls[] = {1996, 2001, 2002, 2003, 2004, 2007, 2009, 1997, 2000, 2019, 2021,
                                    2017, 2020, 2012, 2015, 2011, 2014, 2013, 2016, 2005, 1372, 1371,
                                    2006, 1373, 2031, 2008, 1374, 2336, 1919, 1920, 1921, 1922, 1923,
                                    1924, 1925, 1926, 1928, 1929, 1930, 1931, 1932, 1933};

TEST(FwcResultsDialog, HoldsTheHostsFieldsThenTheModulesInTheirOrder)
{
    codecheck::FwcResultsDialog dialog(test_paths::BinDir());
    MemberRecords records;
    CALC_CodePresentationInterface presentation(records.definition, records.param, records.state);
    // The plain base class is filled in, so the test sees every control of the dialog, including
    // those nothing was written to.
    const std::vector<DialogControlText> controls = dialog.Fill(presentation);
    // The host's fields: SlendY, SlendZ, Ratio (slots 62 to 64), the Object_* fields of slots 65
    // to 101, 103 and 104; then the module's 42.
    ASSERT_EQ(controls.size(), 3u + 37u + 2u + 42u);
    // The positions follow from the groups: indexes 0 to 2 are SlendY, SlendZ and Ratio, index 3
    // opens the Object_* fields, and 3 + 37 + 2 = 42 host fields make 41 the last of them.
    EXPECT_EQ(controls.front().control, 2462);
    EXPECT_EQ(controls.front().field, "SlendY");
    EXPECT_EQ(controls[3].control, 2465);
    EXPECT_EQ(controls[3].field, "Object_N");
    EXPECT_EQ(controls[41].control, 2504);
    EXPECT_EQ(controls[41].field, "Object_CnctnSchemeXZ");
    std::vector<LONG> module;
    // 42 is the number of host fields, and so the index of the first module control; that the
    // module also has 42 controls is a coincidence. Module controls have no method of their own,
    // so their field name is empty.
    for (std::size_t i = 42; i < controls.size(); ++i) {
        module.push_back(controls[i].control);
        EXPECT_EQ(controls[i].field, "") << controls[i].control;
    }
    EXPECT_EQ(module, std::vector<LONG>(std::begin(kModuleControls), std::end(kModuleControls)));
    // The base's answers: placeholders of the host's texts, no Object_* answered.
    EXPECT_EQ(TextOf(controls, 2462), "[base SlendY]");
    // Methods that return their text show the base's placeholder, while an Object_* field the base
    // does not answer stays empty.
    EXPECT_EQ(TextOf(controls, 2464), "[base Ratio]");
    EXPECT_EQ(TextOf(controls, 2465), "");
    EXPECT_EQ(TextOf(controls, 2001), "");
}

TEST(FwcResultsDialog, ShowsWhatThePresentationAnswersAndClearsTheRestOnTheNextFill)
{
    // One dialog serves both fills on purpose: a text left over from the first presentation can
    // only show up if the second fill uses the same dialog.
    codecheck::FwcResultsDialog dialog(test_paths::BinDir());
    MemberRecords records;
    DialogPresentation answering(records);
    const std::vector<DialogControlText> filled = dialog.Fill(answering);
    EXPECT_EQ(TextOf(filled, 2462), "0.85");
    EXPECT_EQ(TextOf(filled, 2465), "Nc;s;d=150 kN");
    EXPECT_EQ(TextOf(filled, 2466), "");  // Object_MX answered 0
    EXPECT_EQ(TextOf(filled, 2477), "11");
    EXPECT_EQ(TextOf(filled, 2478), "");
    EXPECT_EQ(TextOf(filled, 2001), "My;u;d=125.3 kNm");
    EXPECT_EQ(TextOf(filled, 1933), "0.75 6.1.1");
    EXPECT_EQ(TextOf(filled, 9999), "(no control)");
    EXPECT_EQ(answering.ResultsDialog, nullptr);  // not left pointing at the host's dialog

    // The base answers no Object_* field and sets no module control, so each of the texts above
    // must now be gone, and SlendY is back to its placeholder.
    CALC_CodePresentationInterface silent(records.definition, records.param, records.state);
    const std::vector<DialogControlText> refilled = dialog.Fill(silent);
    EXPECT_EQ(TextOf(refilled, 2462), "[base SlendY]");
    EXPECT_EQ(TextOf(refilled, 2465), "");
    EXPECT_EQ(TextOf(refilled, 2477), "");
    EXPECT_EQ(TextOf(refilled, 2001), "");
    EXPECT_EQ(TextOf(refilled, 1933), "");

    PointResult point;
    // Index 3 is Object_N and 42 + 1 is the second module control, 2001, after 1996. The pair
    // covers both printed forms: number with field name, and number alone where the name is empty.
    point.dialog = {filled[3], filled[42 + 1]};
    EXPECT_EQ(Section(Printed(point), "results dialog"),
              "  results dialog:\n"
              "    2465 Object_N: Nc;s;d=150 kN\n"
              "    2001: My;u;d=125.3 kNm\n");
}

TEST(FwcResultsDialog, AFolderWithoutTheHostsTextLibraryIsAnError)
{
    // Caught by hand because the message is checked too: it must name the full path tried. The
    // constructor itself has to throw, as nothing is filled here.
    try {
        codecheck::FwcResultsDialog dialog("/nonexistent/");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot load the host's text library /nonexistent/dsn_001.dll"),
                  std::string::npos)
            << error.what();
    }
}

// Answers one condition and one key; the rest go to the base.
class ReportPresentation : public CALC_CodePresentationInterface {
public:
    explicit ReportPresentation(const MemberRecords& r) : CALC_CodePresentationInterface(r.definition, r.param, r.state)
    {
    }
    // Gives an empty name until a test sets named_, which is public for that purpose.
    CString RtfFileName() override { return named_; }
    int IsStatement(CString statement) override
    {
        // The whole statement is compared, value included, so "Buckling=OFF" goes on to the base
        // and gets -99.
        if (std::string(statement.GetString()) == "Buckling=ON") return 1;
        return CALC_CodePresentationInterface::IsStatement(statement);
    }
    int RecognizedPQ(CString key, CString& text, CString& other) override
    {
        // The comparison respects case: "Material" is answered, while "material" goes to the base,
        // which returns -99 and writes a placeholder naming the key.
        if (std::string(key.GetString()) != "Material") return CALC_CodePresentationInterface::RecognizedPQ(key, text, other);
        text = "Steel";
        return 1;
    }
    CString named_;
};

TEST(PresentationReport, EachFieldIsAskedInTheTemplatesOrder)
{
    MemberRecords records;
    ReportPresentation presentation(records);
    // Each kind of field appears with a known or an unknown key. "Material" is asked both as a
    // value and as a text and must give the same answer, and the table's count is left to the
    // base.
    const ReportTemplate report{{{ReportFieldKind::Condition, "Buckling=ON"},
                                 {ReportFieldKind::Condition, "Buckling=OFF"},
                                 {ReportFieldKind::Value, "Material"},
                                 {ReportFieldKind::Value, "material"},
                                 {ReportFieldKind::Text, "Material"},
                                 {ReportFieldKind::Table, "Lines"}}};
    const std::vector<ReportAnswer> answers = codecheck::ReadPresentationReport(presentation, report);
    // The answers are matched to the fields by position, so a differing size has to stop the test
    // before the loop indexes them.
    ASSERT_EQ(answers.size(), report.fields.size());
    const LONG base = kPresentationBaseAnswer;
    const std::vector<std::pair<LONG, std::string>> expected = {
        {1, ""}, {base, ""}, {1, "Steel"}, {base, "[base RecognizedPQ material]"}, {1, "Steel"}, {base, ""}};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].field.key, report.fields[i].key);
        EXPECT_EQ(answers[i].result, expected[i].first) << report.fields[i].key;
        EXPECT_EQ(answers[i].text, expected[i].second) << report.fields[i].key;
    }
}

TEST(PresentationReport, TheTemplateIsThePresentationsElseTheCodes)
{
    MemberRecords records;
    ReportPresentation presentation(records);
    // With no name of its own the presentation gets the fallback passed in; once it names a file,
    // that name wins.
    EXPECT_EQ(codecheck::ReportTemplateOf(presentation, "steelnl.rtf"), "steelnl.rtf");
    presentation.named_ = "own.rtf";
    EXPECT_EQ(codecheck::ReportTemplateOf(presentation, "steelnl.rtf"), "own.rtf");
}

// The host's template of steelnl asks every block condition and every value key steelnl
// answers.
TEST(PresentationReport, TheSteelnlTemplateAsksEveryKeyOfTheModule)
{
    const ReportTemplate report = codecheck::LoadReportTemplate(test_paths::BinDir() + "steelnl.rtf");
    std::set<std::string> conditions, values;
    for (const ReportField& field : report.fields) {
        // Conditions are cut at the equals sign, so "Buckling=ON" and "Buckling=OFF" count as one
        // key, Buckling; a key without the sign is kept whole. The sets drop repeats, and text and
        // table fields are not looked at.
        if (field.kind == ReportFieldKind::Condition) conditions.insert(field.key.substr(0, field.key.find('=')));
        if (field.kind == ReportFieldKind::Value) values.insert(field.key);
    }
    EXPECT_EQ(conditions, (std::set<std::string>{"Buckling", "LaterBuck", "IsVerifLine1", "IsVerifLine2", "IsVerifLine3",
                                                 "IsVerifLine4", "IsVerifLine5", "IsMsgForcAct"}));
    std::set<std::string> keys = {
        "Material", "MaterialName", "SecModY", "SecModZ", "ForNcsd", "MomMysd", "MomMzsd", "ForVysd", "ForVzsd",
        "ForMxsd", "SectClass", "ForVyud", "ForVzud", "LoadLevel", "LatBuckLengthLg", "BuckLsysy", "BuckLefy",
        "BuckLay", "BuckLsysz", "BuckLefz", "BuckLaz", "ForNcud", "MomMyud", "MomMvyud", "MomMnvyud", "MomMzud",
        "MomMvzud", "MomMnvzud", "LatBuckLengthL1", "LatBuckC1", "LatBuckC2", "LatBuckC", "LatBuckKred",
        "LatBuckMke", "LatBuckLa_rel", "LatBuckOmegaBuc", "BuckMyequsd", "BuckFvtoty", "BuckNy", "BuckChiy",
        "BuckWybuc", "BuckMzequsd", "BuckFvtotz", "BuckNz", "BuckChiz", "BuckWzbuc", "MemPassOrFail",
        "MsgForcAct"};
    // Adds the 15 keys VerifLine1C1 to VerifLine5C3, three components for each of five lines. The
    // sets must then be equal, so a key missing from the template fails the test, and so does one
    // the list does not know.
    for (int line = 1; line <= 5; ++line)
        for (int component = 1; component <= 3; ++component)
            keys.insert(platform::text::Format("VerifLine%dC%d", line, component));
    EXPECT_EQ(values, keys);
}

}  // namespace
