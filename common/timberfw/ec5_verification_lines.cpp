#include "common/timberfw/ec5_verification_lines.h"

namespace timberfw {

void BendingAxialLines(const EC5_Context&, std::string& out) { out.clear(); }
void StabilityLines(const EC5_Context&, std::string& out) { out.clear(); }
void ShearLines(const EC5_Context&, std::string& out) { out.clear(); }
void TaperedCurvedLines(const EC5_Context&, std::string& out) { out.clear(); }

}  // namespace timberfw
