// The verification lines of a point that could not be checked: why, instead of the checks.
#include "common/codefw/not_checkable.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp {

bool RES_Results::NotCheckableLine(int number, std::string& line)
{
    const CODE_Result& r = GetResultRecord();
    if (r.status != kStatusNotCheckable || r.notCheckable == codefw::kReasonNone) return false;
    line.clear();
    if (number == 1) line = NotCheckableText(r.notCheckable);
    return true;
}

}  // namespace steeljp
