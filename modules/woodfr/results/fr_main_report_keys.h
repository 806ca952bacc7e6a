// The keys of woodfr's main report "woodfr.rtf": its condition and value keys are woodeu's, their
// rows read in woodfr's table and their deflection lines woodfr's catalogues', but for the torsion
// moment among the forces of the shear line, its own torsion, kr and initial-deflection lines and
// its verification lines; its title and count keys are woodeu's.
#pragma once

#include <string>

namespace timberfw {
class EC5_Context;
}

namespace woodfr {

// Whether the answer for "Name=Value" holds; the key text becomes empty when Name is known.
int FrConditionKeysMain(const timberfw::EC5_Context& context, std::string& key);
// 1 and the key's line in first for a known key (also when the line is empty), else 0 and nothing
// written; second is never written.
int FrFillReportKeys(const timberfw::EC5_Context& context, const std::string& key, std::string& first,
                     std::string& second);

}  // namespace woodfr
