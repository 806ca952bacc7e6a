// Rolled members of the BS check tests and benchmark, their section values as the host gives them
// (m, m^2, m^4) from the published tables, S275 steel.
#pragma once

#include "modules/steeluk/calc/testing/bs_fake_accessors.h"

namespace steeluk::testing {

// The rolled I shape code both members take (family 4).
inline constexpr SHORT kRolledIShape = 20;

inline void SetS275(BsFakeAccessors& a)
{
    a.Material(1, 2.05e11);
    a.Material(2, 275e6);
}

// A member of length L buckling about both axes (type 0) over segments of its length, with the
// definition's factors (the host gives none).
inline void SetBucklingOverLength(BsFakeAccessors& a, double L)
{
    a.memberLength = L;
    a.Values({{53, L}, {54, L}, {57, -2.0}, {58, -2.0}});
    a.def.SuppCondY = 0;
    a.def.SuppCondZ = 0;
}

// UB 457x191x67: h 453.4, B 189.9, tw 8.5, T 12.7, r 10.2, d 407.6 mm; A 85.5 cm^2, Iy 29400 cm^4,
// Iz 1450 cm^4, J 37.1 cm^4; a 3 m beam whose lateral-torsional length is the member's.
inline void SetUb457Beam(BsFakeAccessors& a)
{
    a.shape = kRolledIShape;
    a.Sections({{2, 0.4534}, {3, 0.4280}, {4, 0.4076}, {5, 0.1899}, {10, 0.0085}, {11, 0.0127}, {15, 0.0102},
                {16, 0.09495}, {17, 0.09495}, {18, 0.2267}, {19, 0.2267}, {20, 3.71e-7}, {21, 2.94e-4},
                {22, 1.45e-5}, {23, 85.5e-4}});
    SetS275(a);
    SetBucklingOverLength(a, 3.0);
}

// UC 254x254x73: h 254.1, B 254.6, tw 8.6, T 14.2, r 12.7, d 200.3 mm; A 93.1 cm^2, Iy 11400 cm^4,
// Iz 3870 cm^4, J 57.6 cm^4; a 4 m column buckling about both axes over its length.
inline void SetUc254Column(BsFakeAccessors& a)
{
    a.shape = kRolledIShape;
    a.Sections({{2, 0.2541}, {3, 0.2257}, {4, 0.2003}, {5, 0.2546}, {10, 0.0086}, {11, 0.0142}, {15, 0.0127},
                {16, 0.1273}, {17, 0.1273}, {18, 0.12705}, {19, 0.12705}, {20, 5.76e-7}, {21, 1.14e-4},
                {22, 3.87e-5}, {23, 93.1e-4}});
    SetS275(a);
    SetBucklingOverLength(a, 4.0);
}

}  // namespace steeluk::testing
