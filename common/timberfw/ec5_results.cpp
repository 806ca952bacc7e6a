// The results holder: its context, the dispatch of the report keys by mode, the results table and
// the dialogs.
#include "common/timberfw/ec5_results.h"

#include "common/timberfw/ec5_main_report_keys.h"
#include "common/timberfw/ec5_results_table.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

EC5_Results::EC5_Results() { checks_.SetInput(&input_); }

void EC5_Results::Init(EC5_HostData* hostData, EC5_CalcRecord* record, MEMB_Definition* definition,
                       LangDllHolder* holder)
{
    context_.Init(hostData, holder, record, definition);
}

std::string EC5_Results::GetTemplateName() const
{
    if (!detailed_) return kMainReportTemplate;
    std::string name;
    checks_.GetTemplateName(name);
    return name;
}

int EC5_Results::ConditionKey(std::string& key) const
{
    return detailed_ ? checks_.ConditionKey(key) : ConditionKeysMain(context_, key);
}

int EC5_Results::ValueKey(const std::string& key, std::string& first, std::string& second) const
{
    return detailed_ ? checks_.ValueKey(key, first, second) : FillReportKeys(context_, key, first, second);
}

int EC5_Results::CountKey(const std::string& key) const
{
    return detailed_ ? checks_.CountKey(key) : CountKeysMain(key);
}

int EC5_Results::TitleKey(std::string& key) const
{
    return detailed_ ? checks_.TitleKey(key) : TitleKeysMain(context_, key);
}

LONG EC5_Results::GetLastRowCode() const { return kLastRowCode; }
int EC5_Results::IsRowVisible(LONG row) const { return IsResultRowVisible(context_, TableIndex(row)); }
SHORT EC5_Results::GetRowGroup(LONG row) const { return timberfw::GetRowGroup(TableIndex(row)); }

std::string EC5_Results::RowText(LONG row, LONG column) const
{
    return ResultCellText(context_, TableIndex(row), TableIndex(column));
}

std::string EC5_Results::GetTableCell(LONG row, LONG column, LONG& empty) const
{
    bool none = true;
    std::string text = GridCellText(context_, TableIndex(row), TableIndex(column), none);
    empty = none ? 1 : 0;
    return text;
}

// The short-results and displacement dialogs are not built yet: no window opens.
LONG EC5_Results::ShowShortResults(LONG) { return 0; }
LONG EC5_Results::ShowDispResults(LONG) { return 0; }

int EC5_Results::ShowDetailChecks(LONG parent, IQDsnMembRes* owner)
{
    detailed_ = true;
    if (const MEMB_Definition* definition = context_.Definition()) input_.Openings.MemberLength = definition->MemberLength;
    // The mode goes back to main however the dialog ends.
    struct MainAgain {
        bool& detailed;
        ~MainAgain() { detailed = false; }
    } mainAgain{detailed_};
    if (runner_) runner_(*this, owner, parent);
    return 1;
}

}  // namespace timberfw
