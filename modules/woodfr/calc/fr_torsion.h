// Torsion of round and rectangular timber sections and the shear check that takes it: the
// largest torsion shear stresses about y and z, k_shape, and (|tau| + |tau_tor / k_shape|) / fv,d.
#pragma once

#include <optional>

#include "common/timberfw/ec5_calc_engine.h"
#include "platform/com/types.h"

namespace woodfr {

struct FrTorsionStresses {
    double tauY = 0.0;  // paired with the shear stress of Vy
    double tauZ = 0.0;  // paired with the shear stress of Vz
    double kShape = 1.0;
};

// The section a torsion moment acts on: b wide and h deep (h the diameter of a round one); in
// fire design the twin section's gap comes off the width of the torsion rectangle.
struct FrTorsionSection {
    LONG kind = 0;
    double b = 0.0;
    double h = 0.0;
    double gap = 0.0;
    bool fire = false;
};

// u of the second stress u tau_max by n = a/d, straight between the rows, each interval holding
// its upper end; 0.73 above n = 8.
double FrTorsionStressRatio(double n);

// The stresses of torsion moment mx; the other kinds carry none (0, 0, k_shape 1.0). None when a
// round or rectangular section has no positive dimension to take the moment.
std::optional<FrTorsionStresses> FrTorsionOf(const FrTorsionSection& section, double mx);

// The engine step: reads Mx of the point (a failed read stops the run), puts the torsion stresses
// and k_shape into the record when |Mx| > 1e-12, then the shear ratios about y and z.
void FrShearWithTorsion(timberfw::EC5_CalcEngine& engine);

}  // namespace woodfr
