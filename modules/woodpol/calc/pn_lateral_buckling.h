// Lateral buckling of a PN-B-03150 beam bent about y: the compressed edge, its effective length
// by lateral-buckling type and load level, the relative slenderness for bending by shape, and
// kcrit.
#pragma once

#include "modules/woodpol/calc/pn_check_outcome.h"

namespace woodpol {

// Lateral-buckling types of an edge (UppFlange, LowFlange).
inline constexpr short kPnLateralUserCoefficient = 3;
inline constexpr short kPnLateralNone = 4;
inline constexpr short kPnLateralReferenceLength = 5;

// Load levels (LoadLevel).
inline constexpr short kPnLoadOnCompressedEdge = 0;
inline constexpr short kPnLoadAtCentroid = 1;
inline constexpr short kPnLoadOnTensionedEdge = 2;

struct PnLateralInput {
    LONG Shape = 0;
    double SigmaMy1 = 0.0;        // its sign tells the compressed edge
    short LoadLevel = kPnLoadAtCentroid;
    short UppFlange = 0;
    short LowFlange = 0;
    double UppFlangeCoef = 1.0;
    double LowFlangeCoef = 1.0;
    double MemberLength = 0.0;    // L (m)
    double RefLengthUpper = 0.0;  // value 31
    double RefLengthLower = 0.0;  // value 32
    double CoefUpper = 0.0;       // value 35
    double CoefLower = 0.0;       // value 36
    double b = 0.0;               // section with end flag 1 (m, m4)
    double h = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double ItHost = 0.0;          // torsion constant of section id 20
    double Wy = 0.0;
    double E = 0.0;               // design stiffness values
    double G = 0.0;
    double E0mean = 0.0;
    double fmk = 0.0;
    double FmYD = 0.0;
};

// The record's lateral-buckling fields (their reset values where the check is not made).
struct PnLateralBuckling {
    double LengthLT = 1.0;
    double LambdaRelM = 1.0;
    double McritLT = 0.0;
    double SigmaMcrit = 0.0;
    double Kcrit = 1.0;
    LONG Flags = 0;
    PnFault Fault = PnFault::kNone;  // set: the point is not checkable
};

// The torsion constant: (1 - 0.63 b / h) 0.333 b^3 h of the rectangular shapes, doubled for the
// two-piece shape 45; the host's value for the others.
double TorsionConstant(LONG shape, double b, double h, double itHost);

PnLateralBuckling CheckLateralBuckling(const PnLateralInput& in);

}  // namespace woodpol
