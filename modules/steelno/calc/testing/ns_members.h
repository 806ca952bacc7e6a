// Members of the NS check tests and benchmark: sections as the tables give them, in SI units,
// set into the fake accessors.
#pragma once

#include "modules/steelno/calc/testing/ns_fake_accessors.h"

namespace steelno::testing {

// Rolled IPE 200 (shape 10): A 28.48 cm2, Iy 1943 cm4, Iz 142.4 cm4, It 6.98 cm4, Wpl 220.6 and
// 44.61 cm3; S235 (E 2.1e11 Pa, fy 235 MPa, fu 360 MPa). No forces.
inline void SetIpe200(NsFakeAccessors& in)
{
    in.shape = 10;
    in.Sections({{2, 0.2}, {4, 0.183}, {5, 0.1}, {10, 0.0056}, {11, 0.0085}, {15, 0.012}, {16, 0.05}, {17, 0.05},
                 {18, 0.1}, {19, 0.1}, {20, 6.98e-8}, {21, 1943e-8}, {22, 142.4e-8}, {23, 28.48e-4},
                 {26, 220.6e-6}, {27, 44.61e-6}});
    in.Material(1, 2.1e11);
    in.Material(2, 235e6);
    in.Material(3, 360e6);
}

// Rolled HEB 200 (shape 20) as a column 4 m long: A 78.08 cm2, Iy 5696 cm4, Iz 2003 cm4, It 59.28
// cm4, Wpl 642.5 and 305.8 cm3; S355 (fy 355 MPa, fu 510 MPa).
inline void SetHeb200Column(NsFakeAccessors& in)
{
    in.shape = 20;
    in.Sections({{2, 0.2}, {4, 0.170}, {5, 0.2}, {10, 0.009}, {11, 0.015}, {15, 0.018}, {16, 0.1}, {17, 0.1},
                 {18, 0.1}, {19, 0.1}, {20, 59.28e-8}, {21, 5696e-8}, {22, 2003e-8}, {23, 78.08e-4},
                 {26, 642.5e-6}, {27, 305.8e-6}});
    in.Material(1, 2.1e11);
    in.Material(2, 355e6);
    in.Material(3, 510e6);
    in.memberLength = 4.0;
}

}  // namespace steelno::testing
