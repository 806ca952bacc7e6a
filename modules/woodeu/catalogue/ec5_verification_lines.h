// The verification lines of a checked timber member: the governing check of four families as one
// line each (formula, design values, quotient, comparison with the ratio limit, clause). Each
// operation empties its output first; an output left empty means no check of the family applies.
// Built when asked from the context's results record, member definition, host forces and texts.
// A line compares with '<' up to the ratio limit inclusive and with '>' beyond it or for a
// quotient that is not finite; a line whose form depends on a force the host cannot give (or a
// context without a record) stays empty.
//
// The builders are shared by the Eurocode 5 modules; what a module's lines differ by (clauses,
// the slenderness limits of the column form) is its table, and a module whose lines choose
// differently builds its own choice from the parts below.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/com/types.h"

namespace timberfw {

class EC5_Context;
class EC5_VerifValues;

// The heads of the bending line: by force case, then tension or compression, cross-section or
// column form, and the parity of the governing equation.
enum class BendingHead : unsigned char {
    Tension,
    BendingY,
    BendingZ,
    BiaxialOdd,
    BiaxialEven,
    Compression,
    AxialYCross,
    AxialYColumnOdd,
    AxialYColumnEven,
    AxialYTension,
    AxialZCross,
    AxialZColumnOdd,
    AxialZColumnEven,
    AxialZTension,
    TripleCrossOdd,
    TripleColumnOdd,
    TripleCrossEven,
    TripleColumnEven,
    TripleTensionOdd,
    TripleTensionEven,
    Count,
};
inline constexpr std::size_t kBendingHeadCount = static_cast<std::size_t>(BendingHead::Count);

// What a module's bending line differs by: the clause of each head, and the relative
// slendernesses up to which (y, inclusive) and below which (z) the combinations take the
// cross-section form.
struct BendingLineTable {
    std::array<const char*, kBendingHeadCount> clauses{};
    double lamRelColumnY = 0.0;
    double lamRelColumnZ = 0.0;
};

// Bending, axial force and their combinations; woodeu's with woodeu's table.
void BendingAxialLines(const EC5_Context& context, const BendingLineTable& table, std::string& out);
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

// The parts a module's own choice of line is built from.

// "%s = %s/(%s*%s) = %s %c %s   %s": lateral buckling (|σm,y,d at fibre 1, the governing one in
// fire design|, kcrit, fm,y,d and the ratio of lateral buckling) or flexural buckling (|N/A|, kc,
// fc,0,d and the axial ratio), with the symbol of the design situation and the clause.
struct StabilityForm {
    bool lateral = false;
    UINT symbol = 0;
    UINT fireSymbol = 0;
    const char* clause = "";
};
std::string StabilityLineOf(const EC5_VerifValues& values, const StabilityForm& form);

// The shear line of the shear forces present (y, z or both on one line) with its clause; empty
// for neither.
std::string ShearForceLine(const EC5_VerifValues& values, bool y, bool z, const char* clause);

// What a module's tapered or curved line is made of: the line of a tapered beam (the beam type 0)
// and the clause of the apex zone's line of curved and pitched cambered beams (any other type).
// The line applies outside fire design, with the definition's option on and a moment about y at
// the point; numbers as stored, comparisons by magnitude.
struct TaperedCurvedForms {
    std::string (*taperedLine)(const EC5_VerifValues& values) = nullptr;
    const char* apexClause = "";
};
void TaperedCurvedLines(const EC5_Context& context, const TaperedCurvedForms& forms, std::string& out);

}  // namespace timberfw
