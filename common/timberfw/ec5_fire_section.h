// The residual section of a timber member in fire: which faces char, which corners round, the
// residual widths, depths and areas at the point and at the end section, the heated perimeter,
// and the section block made from them.
#pragma once

#include <array>

#include "platform/com/types.h"

namespace timberfw {

struct EC5_CalcRecord;
class EC5_SectionBlock;

// Faces 0 to 3 (0 and 2 the sides at the ends of the width, 1 the top, 3 the bottom): 1 when the
// face chars, 0 when it is protected.
using EC5_FireFaces = std::array<int, 4>;
// Corner flags a1 to a8 at [0] to [7]: 1 when the corner rounds.
using EC5_FireCorners = std::array<int, 8>;

// Residual section 0 is the one at the calculation point, 1 the end section.
inline constexpr int kFireSectionPoint = 0;
inline constexpr int kFireSectionEnd = 1;

// The charring faces from the protection flags of the record.
EC5_FireFaces FireCharringFaces(const EC5_CalcRecord& record);

// A corner rounds between two charring faces, and only when rounded corners are asked; the
// inner corners of the gap (a2, a4 on top, a6, a8 at the bottom) only on a two-part section
// that is not fully moist.
EC5_FireCorners FireCornerFlags(const EC5_FireFaces& faces, bool roundCorners, bool twoPart, bool moistureFull);

// The host's section before charring: width (of one part), depth and gap.
struct EC5_FireHostSection {
    double b = 0.0;
    double h = 0.0;
    double c = 0.0;
};

// Residual width, depth, area, gap and parts of one section (charring depth FireDef, corner
// radius FireCornerR) into the record's fields of that section.
void FireResidualSection(EC5_CalcRecord& record, int section, const EC5_FireHostSection& host,
                         const EC5_FireFaces& faces, const EC5_FireCorners& corners, bool twoPart);

// True when a residual width, depth or area of either section is not above the zero tolerance.
bool FireSectionVanished(const EC5_CalcRecord& record, bool twoPart);

// True when the corner radius does not fit the residual section and a corner rounds.
bool FireCornerTooLarge(const EC5_CalcRecord& record, const EC5_FireCorners& corners);

// The heated perimeter at the point: the charring faces, each rounded corner taking 2r of
// straight face for a quarter circle.
double FirePerimeter(const EC5_CalcRecord& record, const EC5_FireFaces& faces, const EC5_FireCorners& corners,
                     bool twoPart);

// The section block at the point and at the end section from the residual sections; the shear
// areas are those of the residual section.
void FireSectionToBlock(const EC5_CalcRecord& record, EC5_SectionBlock& section);

}  // namespace timberfw
