// The verification lines of a checked timber member: the governing check of four families as one
// line each (formula, design values, quotient, comparison with the ratio limit, clause). Each
// operation empties its output first; an output left empty means no check of the family applies.
// Built when asked from the context's results record, member definition, host forces and texts.
// A line compares with '<' up to the ratio limit inclusive and with '>' beyond it or for a
// quotient that is not finite; a line whose form depends on a force the host cannot give (or a
// context without a record) stays empty.
#pragma once

#include <string>

namespace timberfw {

class EC5_Context;

// Bending, axial force and their combinations.
void BendingAxialLines(const EC5_Context& context, std::string& out);
// Lateral buckling, or flexural buckling of a compressed member.
void StabilityLines(const EC5_Context& context, std::string& out);
// Shear.
void ShearLines(const EC5_Context& context, std::string& out);
// Tapered beams and the apex zone of curved and pitched cambered beams.
void TaperedCurvedLines(const EC5_Context& context, std::string& out);
// "buckling about y: not asked (factor 0)" or "... (no buckling type)" of an axis the member leaves
// out of flexural buckling on purpose (ec5_buckling_left_out.h), from the host's segment of the
// point (y: set 1, z: set 2) and the definition; empty for an axis the check takes, for a run
// that stopped and where the host's segment cannot be read.
void LeftOutLineY(const EC5_Context& context, std::string& out);
void LeftOutLineZ(const EC5_Context& context, std::string& out);

}  // namespace timberfw
