// The lines of the Eurocode 5 short-results dialog by control id.
#pragma once

#include <string>
#include <vector>

#include "common/timberfw/ec5_short_results_dlg.h"

namespace timberfw {

class EC5_Context;

// The value and unit of a kind: the host's number text of value times the kind's unit factor,
// a blank, and the kind's unit text (empty for the dimensionless kind 10).
std::string FormatValue(const EC5_Context& context, int kind, double value);

// What a module's short-results lines take from the module beside its main report's value keys
// (its catalogues'): the clause of the apex ratios and whether a torsion moment alone shows the
// shear strength.
struct ShortResultsSources {
    const char* apexClause = "";
    bool torsionShowsShear = false;
};

// The text of every control the dialog fills, by control id, from the context's record,
// definition, host data and texts, the module's main report and its sources; the pictures are
// not among them.
std::vector<ShortResultsLine> ShortResultsLinesOf(const EC5_Context& context, const ShortResultsSources& sources);
// woodeu's: its own verification lines and main report.
std::vector<ShortResultsLine> ShortResultsLines(const EC5_Context& context);

}  // namespace timberfw
