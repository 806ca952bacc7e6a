// The members of the whole-point checks and benchmarks: their steel, and the rolled I 200x100 as a
// beam and as a column.
#pragma once

#include "modules/steelru/calc/testing/core_fake_accessors.h"

namespace steelru::testing {

// Steel with Ry 245 MPa, Run 370 MPa and E 2.06e11; no lateral buckling; member and segment as
// long as given.
inline void SetSteelAndLength(CoreFakeAccessors& in, double length)
{
    in.Material(1, 2.06e11);
    in.Material(3, 245e6);
    in.Material(4, 370e6);
    in.def.LaterBuck = 0;
    in.memberLength = length;
    in.segmentLength = length;
}

// A rolled I (shape 10): h 0.2, b 0.1, tw 5.6 mm, tf 8.5 mm, r 12 mm, Iy 1.943e-5, Iz 1.42e-6,
// A 2.849e-3; steel with Ry 245 MPa (no plate thicker than 10 mm: no reduction), E 2.06e11;
// member and segment 6 m, no lateral buckling.
inline void SetRolledI(CoreFakeAccessors& in)
{
    in.shape = 10;
    in.Sections({{2, 0.2},       {5, 0.1},       {8, 0.05},      {10, 0.0056},  {11, 0.0085},
                 {15, 0.012},    {16, 0.05},     {17, 0.05},     {18, 0.1},     {19, 0.1},
                 {21, 1.943e-5}, {22, 1.42e-6},  {23, 2.849e-3}, {24, 1.7e-3},  {25, 1.0248e-3}});
    SetSteelAndLength(in, 6.0);
}

// The beam: My = 40 kN·m with Qz = 100 kN, lengths 6 m, factors 1.
inline void SetRolledBeamWithShear(CoreFakeAccessors& in)
{
    SetRolledI(in);
    in.Values({{1, 40000.0}, {4, 1e5}, {29, 6.0}, {30, 6.0}, {33, 1.0}, {34, 1.0}});
}

// The column pinned about both axes, N = 300 kN, l_y = 3 m and l_z as given, its limit
// slenderness checked.
inline void SetRolledColumn(CoreFakeAccessors& in, double lengthZ)
{
    SetRolledI(in);
    in.def.BuckTypeY = 0;
    in.def.BuckTypeZ = 0;
    in.caseInt1 = 1;  // the limit slenderness checked
    in.Values({{0, 3e5}, {29, 3.0}, {30, lengthZ}, {33, 1.0}, {34, 1.0}});
}

}  // namespace steelru::testing
