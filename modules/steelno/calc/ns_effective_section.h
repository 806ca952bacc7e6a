// The class-4 effective section: effective widths of the slender parts and the effective area and
// moduli with the shifts of the neutral axis. Stresses here are in Pa, compression positive.
#pragma once

#include "modules/steelno/calc/ns_point.h"

namespace steelno {

// What the effective section of one point reads, once (m, m^2, m^4, Pa, N, N m). The first flange
// is on the z+ side, the second on the z- side: the first's plates where the flanges are of one
// size (steelsect::SecondFlange), so that either may be the compressed one.
struct EffectiveSectionInput {
    SHORT shape = 0;
    SHORT family = -1;
    double h = 0.0;
    double dw = 0.0;   // width of the web plate
    double b = 0.0;
    double b2 = 0.0;
    double cf = 0.0;   // width of a plate part of the first flange
    double cf2 = 0.0;  // the same of the second flange
    double tw = 0.0;
    double tf = 0.0;
    double tf2 = 0.0;
    double r = 0.0;
    double dyMinus = 0.0;
    double dyPlus = 0.0;
    double dzPlus = 0.0;
    double dzMinus = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double A = 0.0;
    double epsilon = 1.0;
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    // The shift of the axial step about z (0 until it has run): a channel's flanges are placed by
    // the moment about the shifted axis.
    double eNzAxial = 0.0;
    // Where the web plate begins above the z- fibre, and a box's flange plate past the y+ side.
    double webStart = 0.0;
    double flangeStart = 0.0;
};

// Ineffective strips of the flanges: a and c of the first flange, d and e of the second, p the
// position of a channel's or box's strip.
struct FlangeWidths {
    double a = 0.0;
    double p = 0.0;
    double c = 0.0;
    double d = 0.0;
    double e = 0.0;
};

// The hole of the web: its height and the position of its centre.
struct WebWidth {
    double hw = 0.0;
    double zw = 0.0;
};

struct EffectiveProperties {
    double psi = 0.0;
    double sigma1 = 0.0;
    double sigma2 = 0.0;
    double eNy = 0.0;
    double eNz = 0.0;
    double Aeff = 0.0;
    double Wy = 0.0;
    double Wz = 0.0;
    // False when the remaining section has no positive area, second moment or fibre distance.
    bool valid = true;
};

// outstand: nonzero for a part with a free edge.
double ComputeBucklingFactorKsigma(double psi, SHORT outstand);
// rho of a plate c x t, at most 1.0; a plate without thickness or width stays whole.
double ComputeReductionFactorRho(double epsilon, double kSigma, double c, double t);
FlangeWidths FlangeEffectiveWidths(const EffectiveSectionInput& in, double psi);
// plate 1 the web (sigmaB on the z- side), 2 a box flange (sigmaB on the y+ side).
WebWidth WebEffectiveWidth(const EffectiveSectionInput& in, SHORT plate, double psi, double sigmaA, double sigmaB);
// kind: 0 axial, 1 bending about y, 2 bending about z.
EffectiveProperties EffectiveSectionProperties(const EffectiveSectionInput& in, SHORT kind, const FlangeWidths& flanges,
                                               const WebWidth& web);
// Aeff, WeffY, WeffZ, ENy, ENz (and flag 16 for shapes without effective properties).
void ComputeEffectiveSection(NsPoint& p);

}  // namespace steelno
