// The members the woodpol check tests and the calc benchmark start from, on the fake accessors.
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

// A rectangle b x h (shape 31) at both end flags: A, Iy, Iz and the fibres at half the depth and
// width; the torsion constant left to the rectangle's rule.
inline void SetRectangle(PnFakeAccessors& a, double b, double h)
{
    a.shape = 31;
    a.Sections({{2, h}, {5, b}, {16, b / 2}, {17, b / 2}, {18, h / 2}, {19, h / 2}, {20, 0.0},
                {21, b * h * h * h / 12.0}, {22, h * b * b * b / 12.0}, {23, b * h}});
}

// GL24h (MPa): fm,k 24, ft,0,k 16.5, fc,0,k 24, fv,k 2.7, E0,mean 11600, E0,05 9400, Gmean 720,
// ft,90,k 0.4, fc,90,k 2.7; glued laminated.
inline void SetGL24h(PnFakeAccessors& a)
{
    const std::pair<int, double> material[] = {{9, 24e6},  {10, 16.5e6}, {11, 24e6},  {12, 2.7e6}, {1, 11.6e9},
                                               {2, 9.4e9}, {5, 7.2e8},   {13, 0.4e6}, {14, 2.7e6}, {7, 1.0}};
    for (const auto& [item, value] : material) a.Material(item, value);
}

// A GL24h column 140 x 280 mm, N = 100 kN, medium-term, buckling over 6 m about y and 2.5 m
// about z (the point check's ratio, worked by hand in its test: 0.2778837).
inline void SetUpGlulamColumn(PnFakeAccessors& a)
{
    SetUpC24Beam(a);
    SetRectangle(a, 0.14, 0.28);
    SetGL24h(a);
    a.def.SuppCondY = a.def.SuppCondZ = 0;
    a.Values({{0, 1e5}, {29, 6.0}, {30, 2.5}, {33, 1.0}, {34, 1.0}, {38, 3.0}});
}

}  // namespace woodpol::testing
