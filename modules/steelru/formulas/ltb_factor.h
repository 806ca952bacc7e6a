#pragma once

#include <optional>

namespace steelru::formulas {

// The coefficients of the flange-width rule (SNiP table 8*) by where the load acts.
struct FlangeWidthCoefficients {
    double a0;
    double a1;
    double a2;
};

// Load-position code 5 or pure bending about y (stress state 1) take the first set; otherwise
// load level 0 (load not on the upper flange) the second and any other level the third.
FlangeWidthCoefficients SelectFlangeWidthCoefficients(int loadPosition, int stressState,
                                                       int loadLevel);

// The largest lef/bc (SNiP table 8*) up to which lateral-torsional buckling needs no check,
// for the compressed flange bc x tc between the flanges of an I-section of height h. No value
// where the rule does not apply: outside 1 <= h'/bc < 6 or bc/tc above 35 (bc/tc is taken at
// least 15), or with a zero flange, clear height h' = h - t1 - t2 or Ry/E.
std::optional<double> FlangeWidthLimit(double bc, double tc, double h, double t1, double t2,
                                       double ryOverE, const FlangeWidthCoefficients& k);

// Whether the mean shear stress tau of the web lets the plastic reserve lower that limit:
// 1e-6 < |tau| <= 0.9·Rs.
bool PlasticFlangeWidthShear(double tau, double rs);

// Factor on that limit when bending is checked with plastic reserve c (SNiP table 66) under
// the mean shear stress tau of the web; 1.0 when tau is outside PlasticFlangeWidthShear, or
// when c is not above 1.
double PlasticFlangeWidthFactor(double c, double tau, double rs);

// alpha of the lateral-torsional buckling factor: welded sections (shapes 30, 47 and 48)
// 8·(lef·t1/(h1·b1))²·(1 + 0.5·h1·tw³/(b1·t1³)) with h1 = h - t1, rolled ones
// 1.54·(It/Iz)·(lef/h)². No value where h1, b1 or t1 (welded), Iz or h (rolled) is at or below
// 1e-12.
struct LtbAlphaInput {
    bool welded = false;
    double lef = 0.0;
    double h = 0.0;
    double b1 = 0.0;
    double t1 = 0.0;
    double tw = 0.0;
    double torsion = 0.0;
    double iz = 0.0;
};
std::optional<double> LtbAlpha(const LtbAlphaInput& in);

// psi of doubly symmetric I-sections and channels (SNiP annex 7*) by load-position code t,
// load level (1 on the upper flange), whether the compressed flange is braced and the number
// of its restraint points.
double LtbPsi(double alpha, int loadPosition, int loadLevel, bool braced, int restraintCount);

// psi with the coefficients of a braced flange and no multiplier.
double LtbPsiBraced(double alpha);

// phi1 = psi·(Iz/Iy)·(hh/lef)²·E/Ry, times 0.7 for channels. No value where Iy, lef or Ry is at
// or below 1e-12.
std::optional<double> LtbPhi1(double psi, double iz, double iy, double hh, double lef,
                              double e, double ry, bool channel);

// phi_b from phi1: phi1 up to 0.85, then 0.68 + 0.21·phi1, kept within [1e-6, 1.0].
double LtbPhiB(double phi1);

}  // namespace steelru::formulas
