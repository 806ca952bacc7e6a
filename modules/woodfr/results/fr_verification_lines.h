// woodfr's verification lines of a checked timber member over woodfr's results record: the
// governing check of four families as one line each (formula, design values, quotient,
// comparison with the ratio limit, clause as the equation number of Eurocode 5 in parentheses).
// Each operation empties its output first; an output left empty means no check of the family
// applies, and a line of a run that stopped says "not checkable" and why. The report keys
// "VerifLine1" to "VerifLine4" and the short-results dialog show them.
#pragma once

#include <string>

namespace timberfw {
class EC5_Context;
}

namespace woodfr {

// Bending, axial force and their combinations: woodeu's heads with woodfr's equation numbers and
// the column form from a relative slenderness above 0.3.
void BendingAxialLines(const timberfw::EC5_Context& context, std::string& out);
// Lateral buckling (6.33), its interaction with compression (6.35) or column buckling (6.23-4);
// no lateral-buckling line for a cantilever (lateral-buckling type 2).
void StabilityLines(const timberfw::EC5_Context& context, std::string& out);
// Shear (6.13), or shear with torsion (6.13-4) when the point carries a torsional moment.
void ShearLines(const timberfw::EC5_Context& context, std::string& out);
// The clause of the apex zone's line.
inline constexpr const char* kFrApexClause = "(6.41, 6.50)";

// The tapered edge by km,alf (6.38), or the apex zone of curved and pitched beams (6.41, 6.50).
void TaperedCurvedLines(const timberfw::EC5_Context& context, std::string& out);

}  // namespace woodfr
