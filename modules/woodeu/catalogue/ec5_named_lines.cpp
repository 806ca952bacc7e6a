#include "modules/woodeu/catalogue/ec5_named_lines.h"

#include "common/timberfw/ec5_results_table.h"
#include "platform/com/types.h"

namespace timberfw {
namespace {

struct NamedLine {
    std::string_view name;
    SHORT row;
    bool withUnit;
};

// The named line formatters of the report: a row's "%s = %s %s" or "%s = %s" line.
constexpr NamedLine kNamedLines[] = {
    {"GetLineItem25", 25, true},   {"GetLineMomMy", 26, true},  {"GetLineItem27", 27, true},
    {"GetLineItem35", 35, true},   {"GetLineItem48", 48, true}, {"GetLineItem56", 56, true},
    {"GetLineItem57", 57, true},   {"GetLineItem60", 60, true}, {"GetLineItem61", 61, true},
    {"GetLineCoefmy", 76, false},  {"GetLineBuckLamz", 77, false}, {"GetLineForFvy", 79, true},
    {"GetLineForFvz", 84, true},   {"GetLineForPc", 87, true},
};

}  // namespace

bool RowLineByName(const EC5_Context& context, std::string_view name, std::string& out)
{
    out.clear();
    for (const NamedLine& line : kNamedLines) {
        if (line.name != name) continue;
        const SHORT row = RowOfBaseCode(line.row);
        out = line.withUnit ? RowLine3(context, row) : RowLine2(context, row);
        return true;
    }
    return false;
}

}  // namespace timberfw
