// woodfr's deflection lines are the framework's: the same checks, limits and formats; its language
// texts of the formula lines are taken only when they hold exactly the conversions expected.
#include "modules/woodfr/results/fr_deflection_lines.h"

#include "common/timberfw/ec5_deflection_lines.h"

namespace woodfr {

bool IsDeflectionActive(const timberfw::EC5_Context& context, int check)
{
    return timberfw::IsDeflectionActive(context, check);
}

bool DeflectionLines(const timberfw::EC5_Context& context, int kind, std::string& out)
{
    return timberfw::DeflectionLines(context, kind, out, timberfw::DeflectionFormats::Exactly);
}

double MaxDeflectionRatio(const timberfw::EC5_Context& context) { return timberfw::MaxDeflectionRatio(context); }

void MaxDeflectionLine(const timberfw::EC5_Context& context, std::string& out)
{
    timberfw::MaxDeflectionLine(context, out);
}

}  // namespace woodfr
