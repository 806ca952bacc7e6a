// Frames of the adjoining-member tests: the column under check and the last element of an
// adjoining member.
#pragma once

#include "common/codefw/adjoin_data.h"

namespace adjointest {

// The last element of an adjoining member: its far point, second moment and modulus, and the
// support at its far point.
inline codefw::AdjoinElement ChainEnd(double x, double y, double inertia, int sx, int sy, int sr,
                                      double modulus = 2e11)
{
    codefw::AdjoinElement e;
    e.chainEnd = 1;
    e.x = x;
    e.y = y;
    e.inertia = inertia;
    e.modulus = modulus;
    e.supportX = sx;
    e.supportY = sy;
    e.supportRotation = sr;
    return e;
}

// The column from (0, 0) to (0, 4) with I = 8e-5 and E = 2e11 (kc = 2e-5), its ends rigid and
// unsupported, nothing adjoining.
inline codefw::AdjoinData UprightColumn()
{
    codefw::AdjoinData d;
    d.endY = 4.0;
    d.stiffness = 8e-5;
    d.modulus = 2e11;
    d.startRelease = 0;
    d.endRelease = 0;
    return d;
}

}  // namespace adjointest
