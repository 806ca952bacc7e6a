// The factors and design values of a PN-B-03150 section check: elastic moduli, kmod by service
// and load-duration class, the depth factors kh by timber kind, and the design strengths.
#pragma once

#include "modules/woodpol/calc/pn_check_outcome.h"

namespace woodpol {

// Timber kinds of the material (its item 7).
inline constexpr short kPnSolidTimber = 0;
inline constexpr short kPnGluedLaminated = 1;
inline constexpr short kPnOtherTimber = 2;

// Characteristic values of the material, Pa.
struct PnMaterial {
    double fmk = 0.0;     // bending
    double ft0k = 0.0;    // tension along the grain
    double fc0k = 0.0;    // compression along the grain
    double fvk = 0.0;     // shear
    double E0mean = 0.0;
    double E005 = 0.0;
    double Gmean = 0.0;
    double ft90k = 0.0;   // tension perpendicular to the grain
    double fc90k = 0.0;   // compression perpendicular to the grain
    short TimberKind = kPnSolidTimber;
};

// Second moments and extreme-fibre distances of the section with end flag 1 (ids 16 to 19).
struct PnModulusInput {
    double Iy = 0.0;
    double Iz = 0.0;
    double Dist16 = 0.0;  // about z
    double Dist17 = 0.0;
    double Dist18 = 0.0;  // about y
    double Dist19 = 0.0;
};

struct PnSectionModuli {
    double Wy = 0.0;
    double Wz = 0.0;
};

struct PnKmod {
    double Kmod = 1.0;
    LONG Flags = 0;  // kFlagNoDurationClass when the case has no load-duration class 1 to 5
};

struct PnDepthFactors {
    double KhY = 1.0;
    double KhZ = 1.0;
    double KhT = 1.0;
};

// Design values outside the fire situation; E and G are the stiffness values of the stability
// checks.
struct PnDesignStrengths {
    double KSys = 1.0;
    double FtD = 1.0;
    double FcD = 1.0;
    double FmYD = 1.0;
    double FmZD = 1.0;
    double FvD = 1.0;
    double FmAlphaCD = 0.0;
    double Fc90D = 0.0;
    double Ft90D = 0.0;
    double E = 0.0;
    double G = 0.0;
    PnFault Fault = PnFault::kNone;  // set: the values are not computed
};

// Wy = min(Iy / d19, Iy / d18), Wz = min(Iz / d17, Iz / d16), over the distances above 0; 0
// without a second moment or a distance.
PnSectionModuli SectionModuli(const PnModulusInput& s);

// The load-duration class of a case (value 38 truncated), 0 when it is not a class 1 to 5.
int LoadDurationClass(double value);
// A value the load-duration class may read: 0 for none given, or a class 1 to 5.
bool IsDurationClassValue(double value);

// kmod of the service class (clamped to 1..3) and the case's load-duration class value; a case
// without a class 1 to 5 takes the permanent column and flag 0x8000.
PnKmod ModificationFactor(int serviceClass, double loadDurationValue);

// kh of bending about y (depth h), about z (width b) and of tension (the smaller), b and h in m.
PnDepthFactors SizeFactorKh(short timberKind, double b, double h);

// KSys kmod kh f_k / gammaM0; not computed (Fault) for a partial factor or a material value at or
// below 0 or not finite.
PnDesignStrengths DesignStrengths(const PnMaterial& m, double kmod, const PnDepthFactors& kh, double gammaM0);

}  // namespace woodpol
