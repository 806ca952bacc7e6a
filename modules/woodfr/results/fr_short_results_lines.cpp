#include "modules/woodfr/results/fr_short_results_lines.h"

#include "modules/woodeu/catalogue/woodeu_short_results_lines.h"
#include "modules/woodfr/results/fr_main_report_keys.h"
#include "modules/woodfr/results/fr_verification_lines.h"

namespace woodfr {

std::vector<timberfw::ShortResultsLine> FrShortResultsLines(const timberfw::EC5_Context& context)
{
    static constexpr timberfw::ShortResultsSources kFrSources{.bendingAxial = BendingAxialLines,
                                                              .stability = StabilityLines,
                                                              .shear = ShearLines,
                                                              .taperedCurved = TaperedCurvedLines,
                                                              .apexClause = kFrApexClause,
                                                              .reportKeys = FrFillReportKeys,
                                                              .torsionShowsShear = true};
    return timberfw::ShortResultsLinesOf(context, kFrSources);
}

}  // namespace woodfr
