// The member results object of the timber module: dialogs, grid table, results table and report
// keys as the host asks them, and a record saved and loaded into a fresh object that answers as
// the first.
#include <string>
#include <vector>

#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/tests/memb_res_object_fixture.h"
#include "platform/com/bstr.h"

namespace timberfwtest {
namespace {

using platform::BStr;

using MembResReport = MembResObjectTest;

// Kind 2 runs the detailed checks in the detailed mode and answers E_FAIL with out 0 after it;
// the modeless dialogs open no window yet; another kind leaves the out value.
TEST_F(MembResReport, DialogKinds)
{
    bool ran = false;
    IQDsnMembRes* owner = nullptr;
    ResObject().Holder().SetDetailDialogRunner([&](timberfw::EC5_Results& holder, IQDsnMembRes* given, LONG parent) {
        ran = holder.DetailedMode() && parent == 77;
        owner = given;
    });
    LONG window = 5;
    EXPECT_EQ(res_->ShowDialog(2, 77, &window), E_FAIL);
    EXPECT_EQ(window, 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(owner, res_.Get());
    EXPECT_FALSE(ResObject().Holder().DetailedMode());
    for (LONG kind : {0, 1}) {
        window = 5;
        EXPECT_EQ(res_->ShowDialog(kind, 0, &window), E_FAIL) << kind;
        EXPECT_EQ(window, 0);
    }
    window = 5;
    EXPECT_EQ(res_->ShowDialog(3, 0, &window), E_FAIL);
    EXPECT_EQ(window, 5);
    EXPECT_EQ(res_->ShowDialog(2, 0, nullptr), E_POINTER);
}

TEST_F(MembResReport, TableSizeLeavesItsOutValues)
{
    for (LONG table : {0, 1, 2, 3}) {
        LONG rows = 11, columns = 12;
        EXPECT_EQ(res_->GetTableSize(table, &rows, &columns), S_OK);
        EXPECT_EQ(rows, 11);
        EXPECT_EQ(columns, 12);
    }
    LONG rows = 0;
    EXPECT_EQ(res_->GetTableSize(1, &rows, nullptr), E_POINTER);
}

// Only table 2, column 3 is flagged: value 0, flag 1.
TEST_F(MembResReport, ColumnFlagOfTableTwoColumnThree)
{
    const struct {
        LONG table, column;
        LONG value, flag;
    } cases[] = {{2, 3, 0, 1}, {1, 3, 8, 9}, {2, 2, 8, 9}, {2, 4, 8, 9}, {3, 3, 8, 9}, {0, 0, 8, 9}};
    for (const auto& c : cases) {
        LONG value = 8, flag = 9;
        EXPECT_EQ(res_->GetColumnFlag(c.table, c.column, &value, &flag), S_OK);
        EXPECT_EQ(value, c.value) << c.table << ' ' << c.column;
        EXPECT_EQ(flag, c.flag) << c.table << ' ' << c.column;
    }
    LONG value = 0;
    EXPECT_EQ(res_->GetColumnFlag(2, 3, &value, nullptr), E_POINTER);
}

// A table other than 1 writes nothing; table 1 echoes the row and sets the empty flag.
TEST_F(MembResReport, GridCellsOfTableOne)
{
    for (LONG table : {0, 2, 3}) {
        LONG row = 44, empty = 45;
        BSTR text = reinterpret_cast<BSTR>(1);
        EXPECT_EQ(res_->GetTableCell(table, 5, 2, &row, &text, &empty), E_FAIL) << table;
        EXPECT_EQ(row, 44);
        EXPECT_EQ(empty, 45);
        EXPECT_EQ(text, reinterpret_cast<BSTR>(1));
    }
    LONG row = 44, empty = 45;
    BStr text;
    EXPECT_EQ(res_->GetTableCell(1, 5, 1, &row, text.Out(), &empty), S_OK);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(empty, text.ToUtf8().empty() ? 1 : 0);
    // Only the low 16 bits of the host's row count: 65541 is row 5, and the row code comes back.
    EXPECT_EQ(res_->GetTableCell(1, 65541, 1, &row, text.Out(), &empty), S_OK);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(res_->GetTableCell(1, 5, 1, &row, nullptr, &empty), E_POINTER);
}

// The host iterates the rows to the count inclusive: 0 to 128.
TEST_F(MembResReport, LineCountIsTheLastRowCode)
{
    LONG count = 0;
    EXPECT_EQ(res_->GetLineCount(&count), S_OK);
    EXPECT_EQ(count, 128);
    EXPECT_EQ(res_->GetLineCount(nullptr), E_POINTER);
    EXPECT_EQ(res_->GetLinePresent(1, nullptr), E_POINTER);
    EXPECT_EQ(res_->GetLineGroup(1, nullptr), E_POINTER);
    EXPECT_EQ(res_->GetLineText(1, 1, nullptr), E_POINTER);
}

// In the main mode no key counts: count 0, not present. A key nobody knows is not handled and
// a title key keeps its text.
TEST_F(MembResReport, UnknownKeysAndCountKeys)
{
    const BStr key("NoSuchKey");
    LONG count = 5, present = 5;
    EXPECT_EQ(res_->GetReportCount(key.Get(), &count, &present), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(present, 0);
    LONG answer = 5, handled = 5;
    const BStr condition("NoSuchKey=1");
    EXPECT_EQ(res_->GetReportCondition(condition.Get(), &answer, &handled), S_OK);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(handled, 0);
    BStr text;
    EXPECT_EQ(res_->GetReportText(key.Get(), text.Out(), &handled), S_OK);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(text.ToUtf8(), "NoSuchKey");
    BStr first, second;
    EXPECT_EQ(res_->GetReportValue(key.Get(), first.Out(), second.Out(), &handled), S_OK);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(first.ToUtf8(), "");
    EXPECT_EQ(second.ToUtf8(), "");
    EXPECT_EQ(res_->GetReportCount(nullptr, &count, &present), S_OK);  // a null key reads as empty
    EXPECT_EQ(res_->GetReportCount(key.Get(), nullptr, &present), E_POINTER);
    EXPECT_EQ(res_->GetReportCondition(key.Get(), &answer, nullptr), E_POINTER);
    EXPECT_EQ(res_->GetReportText(key.Get(), nullptr, &handled), E_POINTER);
    EXPECT_EQ(res_->GetReportValue(key.Get(), first.Out(), nullptr, &handled), E_POINTER);
}

// The template is the main report's, and the detailed report's only while the detailed checks
// run; slot 40 chooses the opening by the low 16 bits of its argument.
TEST_F(MembResReport, TemplateAndOpeningMode)
{
    BStr name;
    EXPECT_EQ(res_->GetReportTemplate(name.Out()), S_OK);
    EXPECT_EQ(name.ToUtf8(), "timberfw.rtf");
    std::string inside;
    ResObject().Holder().SetDetailDialogRunner([&](timberfw::EC5_Results&, IQDsnMembRes* owner, LONG) {
        BStr detailed;
        EXPECT_EQ(owner->GetReportTemplate(detailed.Out()), S_OK);
        inside = detailed.ToUtf8();
    });
    LONG window = 0;
    res_->ShowDialog(2, 0, &window);
    EXPECT_EQ(inside, "timberfw_dr.rtf");
    BStr after;
    EXPECT_EQ(res_->GetReportTemplate(after.Out()), S_OK);
    EXPECT_EQ(after.ToUtf8(), "timberfw.rtf");
    EXPECT_EQ(res_->GetReportTemplate(nullptr), E_POINTER);

    const struct {
        LONG mode;
        SHORT opening;
    } modes[] = {{3, 3}, {0x10002, 2}, {0xFFFF, -1}, {0, 0}};
    for (const auto& m : modes) {
        EXPECT_EQ(res_->SetReportMode(m.mode), S_OK);
        EXPECT_EQ(ResObject().Holder().DetailChecks().CurrentOpening(), m.opening) << m.mode;
    }
}

// Everything a results object answers from its record, definition and data objects, slot by
// slot, as text.
std::vector<std::string> Answers(IQDsnMembRes* results)
{
    std::vector<std::string> out;
    for (LONG which = 0; which < 3; ++which) {
        LONG status = 99;
        results->GetStatus(which, &status);
        out.push_back("status " + std::to_string(status));
    }
    for (LONG which = 0; which < 4; ++which) {
        double value = -1.0;
        results->GetResultValue(which, &value);
        out.push_back("value " + std::to_string(value));
    }
    for (LONG check = 0; check < 4; ++check) {
        LONG active = 99;
        double ratio = -1.0;
        BStr text;
        results->GetCheckActive(check, &active);
        results->GetCheckRatio(check, &ratio);
        results->GetCheckText(check, text.Out());
        out.push_back("check " + std::to_string(active) + ' ' + std::to_string(ratio) + ' ' + text.ToUtf8());
    }
    LONG count = 0;
    results->GetLineCount(&count);
    for (LONG row = 0; row <= count; ++row) {
        LONG present = 99, group = 99, outRow = 0, empty = 99;
        results->GetLinePresent(row, &present);
        results->GetLineGroup(row, &group);
        std::string line = "row " + std::to_string(present) + ' ' + std::to_string(group);
        for (LONG column = 0; column <= 5; ++column) {
            BStr text, cell;
            results->GetLineText(row, column, text.Out());
            results->GetTableCell(1, row, column, &outRow, cell.Out(), &empty);
            line += '|' + text.ToUtf8() + '|' + cell.ToUtf8() + std::to_string(empty);
        }
        out.push_back(line);
    }
    for (const char* name : {"VerifLine1", "VerifLine2", "VerifLine3", "VerifLine4", "MaxDeflLine", "CodeName",
                             "Passed=1", "Title", "Openings"}) {
        const BStr key(name);
        LONG rows = 0, present = 0, answer = 0, handled = 0, titled = 0, valued = 0;
        BStr title, first, second;
        results->GetReportCount(key.Get(), &rows, &present);
        results->GetReportCondition(key.Get(), &answer, &handled);
        results->GetReportText(key.Get(), title.Out(), &titled);
        results->GetReportValue(key.Get(), first.Out(), second.Out(), &valued);
        out.push_back(std::string(name) + ' ' + std::to_string(rows) + std::to_string(present) +
                      std::to_string(answer) + std::to_string(handled) + std::to_string(titled) + title.ToUtf8() +
                      std::to_string(valued) + first.ToUtf8() + '|' + second.ToUtf8());
    }
    return out;
}

// A calculated record saved by one results object and loaded into a fresh one: once both have
// the same definition and data objects, every answer is the same.
TEST_F(MembResReport, ASavedRecordLoadedAnswersTheSame)
{
    Bind("core_beam.json");
    MEMB_Definition definition = PlainBeamDefinition();
    definition.DeflFlagsY = 0x1;
    definition.FinLimitY = 300.0;
    HeldDefinition() = definition;
    Calculate();
    timberfw::EC5_CalcRecord record = Object().Engine().GetResultsRecord();
    record.Messages.DeflFinY = 0.004;  // 4 mm over 4 / 300 m: 0.3
    record.Messages.CaseTextFinY = "CO1";
    timberfw::StoreDeflectionStates(record, {});  // as a search of the load cases leaves it
    LoadRecord(res_.Get(), record);

    const auto units = host::MakeHostObject<host::UnitService>();
    const auto bindAll = [&](IQDsnMembRes* results) {
        ASSERT_EQ(results->SetDefinition(def_.Get()), S_OK);
        ASSERT_EQ(results->BindMember(objects_.member.Get()), S_OK);
        ASSERT_EQ(results->BindSection(objects_.section.Get()), S_OK);
        ASSERT_EQ(results->BindForces(objects_.forces.Get()), S_OK);
        ASSERT_EQ(results->SetUnitService(units.Get()), S_OK);
    };
    bindAll(res_.Get());
    const auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(res_->Save(stream.Get()), S_OK);
    platform::ComPtr<IQDsnMembRes> loaded = NewResults();
    ASSERT_EQ(loaded->Load(stream.Get()), S_OK);
    bindAll(loaded.Get());

    const std::vector<std::string> first = Answers(res_.Get());
    const std::vector<std::string> second = Answers(loaded.Get());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
    EXPECT_EQ(first[7], "check 1 0.300000 CO1");  // the record's deflection reached the copy
}

}  // namespace
}  // namespace timberfwtest
