// Definitions of woodfr's test members: lateral buckling of the upper edge, held at the ends
// (restraint 1: l = L), simply supported, under a load type at a load position.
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

}  // namespace woodfr_test
