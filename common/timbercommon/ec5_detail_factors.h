// The factors of the detailed checks of a timber member, in m: kc,90 of a loaded area, khol of an
// opening and kv of a notch at a support. A factor whose divisor is not above the zero tolerance
// answers nothing.
#pragma once

#include <optional>

namespace timbercommon {

// Demand over divisor: 0 for a demand within the zero tolerance, nothing for a divisor not above
// it or beyond any number under a demand, and nothing for a quotient that is not finite.
std::optional<double> DetailQuotient(double demand, double divisor);

// '>' for a ratio above 1.0 in magnitude and for one that is not a number, else '<'.
char DetailComparison(double ratio);

// 1.5 V / (b * depth): the shear stress of a rectangle of width b over the depth left at an
// opening or a notch, as DetailQuotient answers it.
std::optional<double> RemainingDepthShearStress(double v, double b, double depth);

// The support end a notch is checked at: the end of the larger shear-force magnitude, the member
// end (1) on a tie.
struct NotchSupportEnd {
    double End = 0.0;    // relative position, 0 the member start, 1 its end
    double Shear = 0.0;  // shear-force magnitude there
};
NotchSupportEnd GoverningSupportEnd(double shearAtStart, double shearAtEnd);

// kc,90 of a loaded area of length l at a from the member end, l1 from the neighbouring area.
double Kc90(double a, double l, double l1);

// khol of an opening of diameter d in a section of depth h and width b.
std::optional<double> Khol(double d, double h, double b);

struct EC5_NotchGeometry {
    double H = 0.0;            // member depth at the support
    double He = 0.0;           // depth at the notch
    double X = 0.0;            // support to the corner of the notch
    double SlopeLength = 0.0;  // inclined case: horizontal length of the cut face
    bool Inclined = false;
};

// kv of a notch (kn 5.0 for solid timber, 6.5 otherwise), limited to 1.0.
std::optional<double> NotchKv(double kn, const EC5_NotchGeometry& notch);

}  // namespace timbercommon
