// The bending check of a tapered glued-laminated beam at one point: the taper angle, the design
// strengths of the tapered edge and the stresses and ratios of the two edges.
#pragma once

namespace woodpol {

// Shapes the tapered-beam check runs on (the rectangular ones).
bool IsTaperedBeamShape(short shape);

struct PN_TaperedBeamInput {
    short Shape = 0;
    double My = 0.0;         // bending moment about y at the point
    double SigmaMy1 = 0.0;   // bending stress of the edge at the fibre of id 18
    double FmYD = 0.0;       // design bending strength about y
    double Fc90D = 0.0;      // design compressive strength across the grain
    double Ft90D = 0.0;      // design tensile strength across the grain
    int CurveType = 0;       // 1: one edge tapered; any other: both edges
    double CurveAngle = 0.0; // taper angle, degrees
};

// The record fields the check writes, under their names there. Ran is false when the check did
// not run (no moment, or a shape without the rule): the record then keeps its values.
struct PN_TaperedBeamResult {
    bool Ran = false;
    // A ratio with a demand could not be formed (a design strength not above 0 or not finite, an
    // angle that is no number, below 0, or 90 degrees or more): the point is not checkable and the
    // ratios stay 0.
    bool NotCheckable = false;
    bool AngleInvalid = false;  // set with NotCheckable when the angle is why
    double TaperAngle = 0.0;
    double FmAlphaCD = 0.0;
    double FmAlphaTD = 0.0;
    double SigmaTaperStraight = 0.0;
    double SigmaTaperEdge = 0.0;
    double RatioTaper1 = 0.0;
    double RatioTaper2 = 0.0;
    double RatioTaper = 0.0;
};

PN_TaperedBeamResult CheckTaperedBeam(const PN_TaperedBeamInput& input);

// A section value at relative position x (0 start, 1 end) of a member: the prismatic value, or
// on a variable section the value tapered from the ends to mid-span, mirrored about mid-span.
struct PN_SectionAlongMember {
    bool Variable = false;
    double Prismatic = 0.0;
    double Ends = 0.0;
    double MidSpan = 0.0;
};

double SectionValueAt(const PN_SectionAlongMember& section, double x);

}  // namespace woodpol
