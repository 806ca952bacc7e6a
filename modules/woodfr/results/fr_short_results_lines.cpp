#include "modules/woodfr/results/fr_short_results_lines.h"

#include "modules/woodeu/catalogue/woodeu_short_results_lines.h"
#include "modules/woodfr/results/fr_verification_lines.h"

namespace woodfr {

std::vector<timberfw::ShortResultsLine> FrShortResultsLines(const timberfw::EC5_Context& context)
{
    return timberfw::ShortResultsLinesOf(context, {.apexClause = kFrApexClause, .torsionShowsShear = true});
}

}  // namespace woodfr
