// The lines of woodfr's short-results dialog: woodeu's controls over woodfr's verification lines,
// the keys of its main report and the clause of its apex ratios; a torsion moment alone shows the
// shear strength.
#pragma once

#include <vector>

#include "common/timberfw/ec5_short_results_dlg.h"

namespace woodfr {

std::vector<timberfw::ShortResultsLine> FrShortResultsLines(const timberfw::EC5_Context& context);

}  // namespace woodfr
