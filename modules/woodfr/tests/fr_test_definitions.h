// Definitions of woodfr's test members: lateral buckling of the upper edge, held at the ends
// (restraint 1: l = L), simply supported, under a load type at a load position; and the torsion
// example's beam.
#pragma once

#include "common/timberfw/testing/member_check_setup.h"
#include "hostapi/memb_definition.h"

namespace woodfr_test {

inline MEMB_Definition FrLateralBucklingDefinition(double length, SHORT loadType, SHORT loadLevel)
{
    MEMB_Definition definition = timberfwtest::CheckDefinition(length);
    definition.LaterBuck = 0;
    definition.UppFlange = 1;
    definition.LoadY = loadType;
    definition.AuxShortB = loadLevel;
    return definition;
}

// The C24 beam 100 x 300 mm of the torsion example, L = 5 m, under a distributed load at the
// axis; service class 2; the final and instantaneous deflections in y asked with the limits L/150
// and L/300.
inline MEMB_Definition FrTorsionBeamDefinition()
{
    MEMB_Definition definition = FrLateralBucklingDefinition(5.0, 1, 0);
    definition.TimbClass = 2;
    definition.DeflFlagsY = 0x1 | 0x4;
    definition.FinLimitY = 150.0;
    definition.InstLimitY = 300.0;
    return definition;
}

}  // namespace woodfr_test
