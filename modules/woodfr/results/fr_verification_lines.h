// woodfr's verification lines of a checked timber member: the governing check of four families as
// one line each (formula, design values, quotient, comparison with the ratio limit, clause), over
// woodfr's results record. Each operation empties its output first; an output left empty means no
// check of the family applies.
#pragma once

#include <string>

namespace timberfw {
class EC5_Context;
}

namespace woodfr {

// Bending, axial force and their combinations.
void BendingAxialLines(const timberfw::EC5_Context& context, std::string& out);
// Lateral buckling, or flexural buckling of a compressed member.
void StabilityLines(const timberfw::EC5_Context& context, std::string& out);
// Shear, and shear with torsion.
void ShearLines(const timberfw::EC5_Context& context, std::string& out);
// Tapered beams and the apex zone of curved and pitched cambered beams.
void TaperedCurvedLines(const timberfw::EC5_Context& context, std::string& out);

}  // namespace woodfr
