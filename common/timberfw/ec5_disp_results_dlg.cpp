#include "common/timberfw/ec5_disp_results_dlg.h"

#include <array>

#include "common/timberfw/ec5_deflection_lines.h"
#include "common/timberfw/ec5_results.h"
#include "platform/ui/data_exchange.h"

namespace timberfw {
namespace {

struct LineTarget {
    int kind;  // line kind of the deflection lines
    int control;
};

// One check: its line, verdict and case text, and the group control shown while it is active.
struct CheckGroup {
    int check;
    std::array<LineTarget, 3> lines;
    int group;
};

// The "not analysed" line of a family: the text when none of its checks is active.
constexpr LineTarget kDeflectionsNotAnalysed = {24, 2063};
constexpr LineTarget kDisplacementsNotAnalysed = {33, 2062};

constexpr CheckGroup kDeflectionGroups[] = {
    {kCheckFinalY, {{{25, 2050}, {26, 2054}, {18, 2058}}}, 2065},
    {kCheckFinalZ, {{{29, 2051}, {30, 2055}, {19, 2059}}}, 2066},
    {kCheckInstY, {{{27, 2070}, {28, 2071}, {20, 2072}}}, 2073},
    {kCheckInstZ, {{{31, 2306}, {32, 2307}, {21, 2309}}}, 2308},
};
constexpr CheckGroup kDisplacementGroups[] = {
    {kCheckDispX, {{{34, 2052}, {35, 2056}, {22, 2060}}}, 2067},
    {kCheckDispY, {{{36, 2053}, {37, 2057}, {23, 2061}}}, 2068},
};

void AddLine(const EC5_Context& context, const LineTarget& target, DispResultsContent& content)
{
    std::string text;
    ModuleDeflectionLines(context, target.kind, text);
    content.lines.emplace_back(target.control, std::move(text));
}

template <std::size_t N>
void AddFamily(const EC5_Context& context, const LineTarget& notAnalysed, const CheckGroup (&groups)[N],
               DispResultsContent& content)
{
    AddLine(context, notAnalysed, content);
    for (const CheckGroup& group : groups) {
        for (const LineTarget& line : group.lines) AddLine(context, line, content);
        content.groups.push_back({group.group, IsDeflectionActive(context, group.check)});
    }
}

}  // namespace

DispResultsContent DispResultsLines(const EC5_Context& context)
{
    DispResultsContent content;
    AddFamily(context, kDeflectionsNotAnalysed, kDeflectionGroups, content);
    AddFamily(context, kDisplacementsNotAnalysed, kDisplacementGroups, content);
    return content;
}

void WOODEU_DispResultsDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, kDeflectionSketch, deflection_.Control());
    DDX_Control(exchange, kDisplacementSketch, displacement_.Control());
    EC5_Results* holder = FillingFrom(exchange);
    if (holder == nullptr) return;
    deflection_.Show(kDeflectionBitmap);
    displacement_.Show(kDisplacementBitmap);
    Fill(holder->Context());
}

void WOODEU_DispResultsDlg::Fill(const EC5_Context& context)
{
    const DispResultsContent content = DispResultsLines(context);
    for (const auto& [control, text] : content.lines) SetDlgItemText(control, text.c_str());
    for (const DispGroupState& group : content.groups) {
        if (CWnd* item = GetDlgItem(group.control)) item->ShowWindow(group.shown ? SW_SHOW : SW_HIDE);
    }
}

}  // namespace timberfw
