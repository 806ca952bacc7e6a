// Members of the strength and plate tests, with round numbers so that each ratio can be worked by
// hand. Ry = 240 MPa, Rs = 0.58·Ry = 139.2 MPa, E = 206 GPa, gammaC1 = gammaN = 1:
// R1 = 240 MPa, Rs1 = 139.2 MPa, k = sqrt(Ry/E) = 0.0341328.
#pragma once

#include <cmath>

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/strength_check.h"
#include "modules/steelru/calc/strength_input.h"

namespace steelru::strength_testing {

inline constexpr double kRy = 2.4e8;
inline constexpr double kRs = 0.58 * kRy;
inline constexpr double kE = 2.06e11;

inline double PlateK()
{
    return std::sqrt(kRy / kE);
}

inline StrengthMaterial Steel240()
{
    return {kRy, kRs, kE, 1.0, 1.0};
}

// A rolled I beam (shape 10, group 1, family 4): h 0.30, b 0.15, tw 0.0065, tf 0.01, W 4.0e-4
// about y, hw/tw 40, b/tf 6, panel 6 m = L. My 80 kN·m gives sigma_y = 200 MPa at the two fibres;
// Qz 100 kN gives the mean 50 MPa and 60 MPa at mid-height.
inline StrengthInput RolledBeamInBending()
{
    StrengthInput in;
    in.forces = {0.0, 8.0e4, 0.0, 0.0, 1.0e5};
    in.stresses.sigmaY1 = 2.0e8;
    in.stresses.sigmaY2 = -2.0e8;
    in.stresses.tauZMean = 5.0e7;
    in.stresses.tauZMid = 6.0e7;
    in.material = Steel240();
    StrengthSection& s = in.section;
    s.shapeCode = 10;
    s.group = 1;
    s.family = 4;
    s.area = 5.0e-3;
    s.depth = 0.30;
    s.flangeWidth = 0.15;
    s.flangeWidth2 = 0.15;
    s.webThickness = 0.0065;
    s.flangeThickness = 0.01;
    s.flangeThickness2 = 0.01;
    s.fibreZ1 = s.fibreZ2 = 0.075;
    s.fibreY1 = s.fibreY2 = 0.15;
    s.inertiaY = 6.0e-5;
    s.inertiaZ = 5.6e-6;
    s.modulusY1 = s.modulusY2 = 4.0e-4;
    s.modulusZ1 = s.modulusZ2 = 7.5e-5;
    s.webRatio = 40.0;
    s.flangeRatio = 6.0;
    in.plastic = {false, 1.12, 1.47, 1.5, 2.0e-3, 2.0e-3};
    in.member.stressState = 1;
    in.member.panelLength = 6.0;
    in.member.baseLength = 6.0;
    return in;
}

// A welded girder (shape 30, group 1, family 10): h 1.0, bf 0.3, tw 0.008, tf 0.02, no root
// radius; hef = 0.96, hef/tw = 120, bf/tf 7.3; A = 0.01968, Iy = 3.471424e-3 (web 5.89824e-4,
// flanges 2·0.006·0.49² + 2·0.3·0.02³/12). Stiffeners every 2.4 m of a 6 m span.
inline StrengthInput WeldedGirder()
{
    StrengthInput in;
    in.material = Steel240();
    StrengthSection& s = in.section;
    s.shapeCode = 30;
    s.group = 1;
    s.family = 10;
    s.area = 0.01968;
    s.netAreaFactor = 1.0;
    s.depth = 1.0;
    s.flangeWidth = s.flangeWidth2 = 0.3;
    s.webThickness = 0.008;
    s.flangeThickness = s.flangeThickness2 = 0.02;
    s.fibreZ1 = s.fibreZ2 = 0.15;
    s.fibreY1 = s.fibreY2 = 0.5;
    s.inertiaY = 3.471424e-3;
    s.inertiaZ = 9.0e-5;
    s.modulusY1 = s.modulusY2 = 3.471424e-3 / 0.5;
    s.modulusZ1 = s.modulusZ2 = 6.0e-4;
    s.webRatio = 120.0;
    s.flangeRatio = 7.3;
    in.plastic = {false, 1.1, 1.47, 1.5, 0.012, 7.68e-3};
    in.member.stressState = 1;
    in.member.panelLength = 2.4;
    in.member.baseLength = 6.0;
    return in;
}

// A tube (shape 34, group 4, family 12): A 6.0e-3, W 2.5e-4, D/t = h/tw 25.
inline StrengthInput Tube()
{
    StrengthInput in;
    in.material = Steel240();
    StrengthSection& s = in.section;
    s.shapeCode = 34;
    s.group = 4;
    s.family = 12;
    s.area = 6.0e-3;
    s.depth = s.flangeWidth = s.flangeWidth2 = 0.2;
    s.webThickness = s.flangeThickness = s.flangeThickness2 = 0.008;
    s.fibreZ1 = s.fibreZ2 = s.fibreY1 = s.fibreY2 = 0.1;
    s.inertiaY = s.inertiaZ = 2.5e-5;
    s.modulusY1 = s.modulusY2 = s.modulusZ1 = s.modulusZ2 = 2.5e-4;
    s.webRatio = s.flangeRatio = 25.0;
    in.plastic = {false, 1.26, 1.26, 2.0, 0.0, 0.0};
    in.member.panelLength = in.member.baseLength = 3.0;
    return in;
}

// A compressed box (shape 31, group 3, family 11) in the state given: webs 40, flanges 30 as b/t;
// tw 0.01, tf 0.012; N 100 kN; lambdaBar 1.5 (u0 1.3), lambdaBarY 1, lambdaBarZ 2; m 0.4 about y,
// 0.5 about z.
inline StrengthInput CompressedBox(int state)
{
    StrengthInput in = Tube();
    in.section.group = 3;
    in.section.family = 11;
    in.section.shapeCode = 31;
    in.section.webRatio = 40.0;
    in.section.flangeRatio = 30.0;
    in.section.webThickness = 0.01;
    in.section.flangeThickness = 0.012;
    in.forces.N = 1.0e5;
    in.member.stressState = state;
    in.member.lambdaBar = 1.5;
    in.member.lambdaBarY = 1.0;
    in.member.lambdaBarZ = 2.0;
    in.member.eccentricityY = 0.4;
    in.member.eccentricityZ = 0.5;
    return in;
}

// The record as the driver leaves it before the plate limits: WebLimits [2], [3] and [6].
inline CODE_Result PreparedRecord(const StrengthInput& in)
{
    CODE_Result r;
    r.WebLimits[2] = PlateK() * in.section.webRatio;
    r.WebLimits[3] = PlateK() * in.section.flangeRatio;
    r.WebLimits[6] = in.section.area;
    return r;
}

// The driver's order: web limit, flange limit, then the section check.
inline StrengthOutcome RunSectionChecks(const StrengthInput& in, CODE_Result& r)
{
    const StrengthFault web = WebSlendernessLimit(in, r);
    if (web != StrengthFault::None) return {0.0, web};
    const StrengthFault flange = FlangeSlendernessLimit(in, r);
    if (flange != StrengthFault::None) return {0.0, flange};
    return CheckSectionResistance(in, r);
}

}  // namespace steelru::strength_testing
