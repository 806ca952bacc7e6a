// Sources of the host's default definitions for the tests: none, or a record of known values.
#pragma once

#include "common/timberfw/host_member_default.h"

namespace timberfw_test {

// A host that gives no definition.
inline void NoHostDefinition(SHORT, MEMB_Definition&) {}

// What the host definition of KnownHostDefinition holds, and the last kind it was asked for.
inline SHORT lastHostKind = 0;

inline MEMB_Definition KnownHostRecord()
{
    MEMB_Definition host;
    host.Name = "host default";
    host.LengthFactor = {-1.0, -1.0, -1.0, -1.0};
    host.DispLimitX = 200.0;
    host.FinLimitZ = 250.0;
    host.SuppCondY = 9;
    host.LaterBuck = 8;
    host.LoadYAux = 7;
    host.CoefY = 2.0;
    host.gammaM0 = 1.5;
    host.TimbClass = 2;
    host.HostShortB = 9;
    host.Fire_surfprot = 45.0;
    host.MemberKind = 1;
    host.CodeId = 433;
    host.HostText = "host text";
    host.HostBlockA[0] = 0x5A;
    host.CodeData.IsDrectSolid = 1;
    host.CodeData.HostLongsD[15] = -8;
    host.CodeData.CurveInts = {5, 5, 5};
    host.CodeData.CurveValues = {9.0};
    host.CodeData.HostTextList = {"a", "b"};
    return host;
}

inline void KnownHostDefinition(SHORT serviceKind, MEMB_Definition& record)
{
    lastHostKind = serviceKind;
    record = KnownHostRecord();
}

}  // namespace timberfw_test
