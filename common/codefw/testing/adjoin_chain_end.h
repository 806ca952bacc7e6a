// The last element of an adjoining member for tests: its far point, second moment and modulus,
// and the support at its far point.
#pragma once

#include "common/codefw/adjoin_data.h"

namespace adjointest {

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

}  // namespace adjointest
