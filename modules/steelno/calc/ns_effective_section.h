// The class-4 effective section: effective widths of the slender parts and the effective area and
// moduli with the shifts of the neutral axis.
#pragma once

#include "modules/steelno/calc/ns_point.h"

namespace steelno {

struct FlangeWidths {
    double a = 0.0;
    double p = 0.0;
    double c = 0.0;
    double d = 0.0;
    double e = 0.0;
};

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
};

double ComputeBucklingFactorKsigma(double psi, SHORT outstand);
double ComputeReductionFactorRho(const NsPoint& p, double kSigma, double c, double t);
FlangeWidths FlangeEffectiveWidths(NsPoint& p, SHORT family, double psi);
WebWidth WebEffectiveWidth(NsPoint& p, SHORT plate, double psi, double sigmaA, double sigmaB);
// kind: 0 axial, 1 bending about y, 2 bending about z.
EffectiveProperties EffectiveSectionProperties(NsPoint& p, SHORT family, SHORT kind, const FlangeWidths& flanges,
                                               const WebWidth& web);
// Aeff, WeffY, WeffZ, ENy, ENz (and flag 16 for shapes without effective properties).
void ComputeEffectiveSection(NsPoint& p);

}  // namespace steelno
