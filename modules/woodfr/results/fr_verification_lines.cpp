#include "modules/woodfr/results/fr_verification_lines.h"

#include "modules/woodeu/catalogue/ec5_verification_lines.h"

namespace woodfr {

void BendingAxialLines(const timberfw::EC5_Context& context, std::string& out) {
  timberfw::BendingAxialLines(context, out);
}

void StabilityLines(const timberfw::EC5_Context& context, std::string& out) {
  timberfw::StabilityLines(context, out);
}

void ShearLines(const timberfw::EC5_Context& context, std::string& out) {
  timberfw::ShearLines(context, out);
}

void TaperedCurvedLines(const timberfw::EC5_Context& context, std::string& out) {
  timberfw::TaperedCurvedLines(context, out);
}

}  // namespace woodfr
