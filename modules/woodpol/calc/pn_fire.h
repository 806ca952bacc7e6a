// Fire design of a timber member at one point: the charring, the residual section with its
// properties and heated perimeter, the fire modification factors and the fire design values.
#pragma once

#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/calc/pn_shapes.h"

namespace woodpol {

// The fire options of the member definition and the host's section before charring.
struct PN_FireInput {
    short Shape = 0;
    int TimberKind = 0;   // 0 solid timber, 1 glued laminated, 2 other
    int TimberGroup = 0;  // material item 8; group 2 has its own charring rates
    // A set side bit: the side is not exposed. Sides 2 and 4 are the faces of length b (4 at the
    // reference edge of z), sides 1 and 3 those of length h (1 at the reference edge of y).
    int FireSide1 = 0;
    int FireSide2 = 0;
    int FireSide3 = 0;
    int FireSide4 = 0;
    int FireMethod = 0;          // 0 reduced cross-section, 1 reduced properties
    int FireRounding = 0;        // rounded corners
    int FireUserRate = 0;        // the charring rate is the user's
    double FireRateUser = 0.0;   // that rate, mm/min
    double FireDuration = 0.0;   // hours
    int FireGapFilled = 0;       // shape 45: the gap between the pieces is closed
    double B = 0.0;              // width (of one piece of shape 45), end flag 0
    double H = 0.0;              // depth, end flag 0
    double BMember = 0.0;        // width, end flag 1
    double HMember = 0.0;        // depth, end flag 1
    double Gap = 0.0;            // gap of shape 45
};

// Fire data that no residual section can be checked with: a fire duration, charring rate, width
// or depth (kWidthDepth) that is not a positive number, a gap that is no number (kSection), or a
// residual section whose heated perimeter leaves a fire modification factor at or below 0 (no
// strength). The point is not checkable, for this reason.
enum class PN_FireInvalid { kNone, kDuration, kCharringRate, kWidthDepth, kSection, kNoStrength };

// The residual section as the results record holds it, under the record's field names.
struct PN_FireSection {
    int Flags = 0;
    PN_FireInvalid Invalid = PN_FireInvalid::kNone;
    short FireSide1 = 0, FireSide2 = 0, FireSide3 = 0, FireSide4 = 0;
    short FireMethod = 0, FireRounding = 0, FireUserRate = 0, FireGapFilled = 0;
    double FireRateUser = 0.0, FireDuration = 0.0;
    double Kfi = 1.0;
    double CharRateN = 0.0, CharRate0 = 0.0, CharDepth = 0.0, CharDepthEff = 0.0, CornerRadius = 0.0;
    double ResWidth = 0.0, ResDepth = 0.0, ResArea = 0.0, ResShearAreaY = 0.0, ResShearAreaZ = 0.0;
    double ResGap = 0.0, ResPiece1 = 0.0, ResPiece2 = 0.0;
    double ResWidthMember = 0.0, ResDepthMember = 0.0, ResAreaMember = 0.0;
    double ResGapMember = 0.0, ResPiece1Member = 0.0, ResPiece2Member = 0.0;
    double ResIy = 0.0, ResIz = 0.0, ResDistY1 = 0.0, ResDistY2 = 0.0, ResDistZ1 = 0.0, ResDistZ2 = 0.0;
    double ResIyMember = 0.0, ResIzMember = 0.0;
    double ResDistY1Member = 0.0, ResDistY2Member = 0.0, ResDistZ1Member = 0.0, ResDistZ2Member = 0.0;
    double FirePerimeter = 0.0;
    double KmodFiC = 1.0, KmodFiT = 1.0, KmodFiM = 1.0;

    // The section can be checked: no invalid data, no vanished section, no corner too large.
    bool Usable() const;
};

PN_FireSection FireSection(const PN_FireInput& input);

// The characteristic values the fire design values come from.
struct PN_FireCharacteristic {
    double fmk = 0.0, ft0k = 0.0, fc0k = 0.0, fvk = 0.0, E005 = 0.0, Gmean = 0.0;
};

// The fire design values that replace the ordinary ones (E and G those of the stability checks).
struct PN_FireDesignValues {
    double FtD = 0.0, FcD = 0.0, FmYD = 0.0, FmZD = 0.0, FvD = 0.0, E = 0.0, G = 0.0;
};

PN_FireDesignValues FireDesignValues(const PN_FireCharacteristic& material, const PN_FireSection& section);

}  // namespace woodpol
