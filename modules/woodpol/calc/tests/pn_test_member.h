// The members the woodpol check tests start from, on the fake accessors.
#pragma once

#include "modules/woodpol/calc/testing/pn_fake_accessors.h"

namespace woodpol::testing {

// A solid C24 rectangle (shape 31) b 0.1 m, h 0.2 m: A 0.02 m2, Iy = b h^3 / 12 = 6.6667e-5 m4,
// Iz = h b^3 / 12 = 1.6667e-5 m4, the fibres of bending about y (ids 18, 19) h/2 = 0.1 m from the
// centroid, those about z (ids 16, 17) b/2 = 0.05 m; C24: fm,k 24, ft,0,k 14, fc,0,k 21, fv,k 2.5,
// E0,mean 11000, E0,05 7400, Gmean 690, ft,90,k 0.5, fc,90,k 2.5 (MPa), solid timber. No forces,
// the admissible ratio 1.0.
inline void SetUpC24Beam(PnFakeAccessors& a)
{
    a.shape = 31;
    a.Sections({{2, 0.2}, {5, 0.1}, {16, 0.05}, {17, 0.05}, {18, 0.1}, {19, 0.1}, {20, 4.6e-5},
                {21, 0.1 * 0.2 * 0.2 * 0.2 / 12.0}, {22, 0.2 * 0.1 * 0.1 * 0.1 / 12.0}, {23, 0.02}});
    const std::pair<int, double> material[] = {{9, 24e6}, {10, 14e6}, {11, 21e6},  {12, 2.5e6},  {1, 11e9},
                                               {2, 7.4e9}, {5, 6.9e8}, {13, 0.5e6}, {14, 2.5e6}, {7, 0.0}};
    for (const auto& [item, value] : material) a.Material(item, value);
    a.limitRatio = 1.0;
}

}  // namespace woodpol::testing
