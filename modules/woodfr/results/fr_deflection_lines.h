// woodfr's deflection and displacement lines: the framework's lines over woodfr's record and
// member definition, with the texts of woodfr's language library. Line kinds 0 to 37 as the
// results holder numbers them (ratios 0-3, 10, 11; load-combination texts 18-23; "not analysed"
// 24 and 33; formula lines 25, 27, 29, 31, 34, 36 and their pass or fail words 26, 28, 30, 32,
// 35, 37). A check whose limit L/n cannot be formed is not active: its texts stay empty. A
// language text of a formula line (21005 to 21010: value, unit, comparison, n, limit, unit) with
// other conversions gives an empty line.
#pragma once

#include <string>

namespace timberfw {
class EC5_Context;
}

namespace woodfr {

// The check numbers: 0 final y, 1 final z, 2 instantaneous y, 3 instantaneous z, 10
// displacement x, 11 displacement y.
bool IsDeflectionActive(const timberfw::EC5_Context& context, int check);
// The text of a line kind into out (emptied first); true when its check is active.
bool DeflectionLines(const timberfw::EC5_Context& context, int kind, std::string& out);
// The largest deflection ratio of the checks switched on, and the member's verdict text.
double MaxDeflectionRatio(const timberfw::EC5_Context& context);
void MaxDeflectionLine(const timberfw::EC5_Context& context, std::string& out);

}  // namespace woodfr
