// The design strength of the point's steel by grade and plate thickness, the moduli of the
// material, and the elastic and plastic section moduli the BS checks start from.
#pragma once

#include "modules/steeluk/calc/bs_point.h"

namespace steeluk {

inline constexpr double kPascalPerMegapascal = 1e6;
// 275 N/mm^2 (Pa), the strength epsilon is measured from.
inline constexpr double kEpsilonBase = 2.75e8;

// The shear modulus the checks take for every steel (Pa).
inline constexpr double kShearModulusG = 8.0e10;

// (f - delta) / f: the factor on the nominal yield strength fy (Pa) for the thickest plate t (m),
// delta by the strength's column (up to 275, up to 355, above 355 N/mm^2) and the thickness's row.
// fy must be above 0.
double DesignStrengthFactor(double fy, double thickestPlate);

// Py, ModulusE and ModulusG into the record. A yield strength or modulus not above 0, beyond the
// physical range or no number, a thickest plate that is no number, or a design strength left at
// or below 0 by the reduction refuses the point: no design strength from nothing.
void SetMaterialValues(BsPoint& p);

// epsilon = (275 N/mm^2 / py)^0.5, kept in the point and the record; Py must be above 0.
void SetEpsilon(BsPoint& p);

// Zy, Zz; then Sy, Sz (the shared section routines, by family).
void ElasticSectionModuli(BsPoint& p);
void PlasticSectionProperties(BsPoint& p);

}  // namespace steeluk
