// What a whole timber check over the reference host needs besides its member file: the member's
// host objects bound to the check's host data, and the member definition the checks start from.
// Shared by the tests and the engine benchmark.
#pragma once

#include "common/timberfw/ec5_host_data.h"
#include "host/objects/member_host_objects.h"
#include "hostapi/memb_definition.h"

namespace timberfwtest {

// Binds forces, member, section, calculation parameters and load cases; the units are the
// caller's.
inline void BindMemberObjects(timberfw::EC5_HostData& data, const host::MemberHostObjects& objects)
{
    data.BindForces(objects.forces.Get());
    data.BindMember(objects.member.Get());
    data.BindSection(objects.section.Get());
    data.BindCalcParams(objects.calcParams.Get());
    data.BindLoadCases(objects.loadCases.Get());
}

// gammaM 1.3, service class 1, buckling lengths equal to the member length with coefficient 1,
// lateral buckling off, no tapered or curved check, k_ls 1.0 (CurveValues[5]).
inline MEMB_Definition CheckDefinition(double length)
{
    MEMB_Definition definition;
    definition.MemberLength = length;
    definition.LengthFactor = {length, length, 0.0, 0.0};
    definition.CoefY = 1.0;
    definition.CoefZ = 1.0;
    definition.gammaM0 = 1.3;
    definition.TimbClass = 1;
    definition.LaterBuck = 3;
    definition.UppFlange = 4;
    definition.LowFlange = 4;
    definition.NetSectionFactor = 1.0;
    definition.InstLimitY = 300.0;
    definition.InstLimitZ = 300.0;
    definition.CodeData.CurveInts = {0, 0};
    definition.CodeData.CurveValues = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
    return definition;
}

}  // namespace timberfwtest
