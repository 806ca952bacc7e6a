// The host's records of a member checked through a calculation object: made from the member's
// values, borrowed by the object from SetEnvironment on, so they must outlive it.
#pragma once

#include "host/objects/calc_member.h"
#include "hostapi/fwc/calc_records.h"
#include "hostapi/memb_definition.h"

namespace host {

struct CalcRecords {
    explicit CalcRecords(const CalcMemberValues& member)
    {
        definition.Name = member.name;
        definition.CodeCalc = member.definition;
        param.Profile = member.profile;
        param.Forces = member.forces;
        param.Material = member.material;
        state.PointPosition = member.state.pointPosition;
        state.LimitValue = member.state.limitValue;
        state.SetStopOnLimit(member.state.stopOnLimit);
        state.VerifKind = member.state.verifKind;
    }

    MEMB_Definition definition;
    CALC_Param param;
    CALC_ResultsState state;
};

}  // namespace host
