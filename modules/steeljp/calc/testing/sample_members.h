// Members the check tests start from, with their section values (m, m², m⁴, N/m²).
#pragma once

#include "modules/steeljp/calc/testing/fake_check_accessors.h"

namespace steeljp::testing {

// H-400×200×8×13, r = 16 mm (shape 10, group 1, family 4): A = 83.37 cm², Iy = 23500 cm⁴,
// Iz = 1740 cm⁴, It = 35.7 cm⁴; yield strength 235 N/mm²; member length and system lengths
// 6 m, buckling-length factors 1.0; no forces.
inline void SetH400(FakeCheckAccessors& a)
{
    a.shape = 10;
    a.Sections({{2, 0.4},     {3, 0.374},   {5, 0.2},     {8, 0.1},        {10, 0.008},   {11, 0.013},
                {13, 0.013},  {15, 0.016},  {16, 0.1},    {17, 0.1},       {18, 0.2},     {19, 0.2},
                {20, 3.57e-7}, {21, 2.35e-4}, {22, 1.74e-5}, {23, 8.337e-3}, {24, 5.2e-3}, {25, 2.99e-3}});
    a.Material(3, 235e6);
    a.memberLength = 6.0;
    a.Values({{56, 6.0}, {57, 6.0}, {60, 1.0}, {61, 1.0}});
}

// Equal leg L-100×100×7 (shape 1, group 6, family 1): A = 13.62 cm², Iy = Iz = 129 cm⁴,
// centroid 28.3 mm from the outer faces; yield strength 235 N/mm²; lengths 2 m.
inline void SetAngle100(FakeCheckAccessors& a)
{
    a.shape = 1;
    a.Sections({{2, 0.1}, {3, 0.1}, {5, 0.1}, {10, 0.007}, {11, 0.007}, {16, 0.0717}, {17, 0.0283},
                {18, 0.0717}, {19, 0.0283}, {21, 1.29e-6}, {22, 1.29e-6}, {23, 1.362e-3}});
    a.Material(3, 235e6);
    a.memberLength = 2.0;
    a.Values({{56, 2.0}, {57, 2.0}, {60, 1.0}, {61, 1.0}});
}

}  // namespace steeljp::testing
