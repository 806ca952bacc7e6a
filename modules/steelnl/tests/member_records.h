// The host's records of one member that the module accepts: an I-section about 300 mm deep
// (host shape 20) of S235, compressed by 100 kN at mid-length, buckling checked about both axes.
#pragma once

#include "host/libs/fwc/dsnc/check_prof.h"
#include "hostapi/fwc/calc_interface.h"
#include "hostapi/memb_definition.h"

struct MemberRecords {
    MEMB_Definition Definition;
    CALC_Param Param;
    CALC_ResultsState State;

    MemberRecords()
    {
        MEMB_CodeCalcData& member = Definition.CodeCalc;
        member.LengthY = member.LengthZ = 5.0;
        member.BucklingCoefY = member.BucklingCoefZ = 1.0;
        member.BucklingTypeY = member.BucklingTypeZ = 1;
        member.LatBuckType = 1;
        PROF_ProfData& profile = Param.Profile;
        profile.SectionName = "I 300";
        profile.ShapeCode = 20;
        profile.Area = 5.38e-3;
        profile.Iy = 8.356e-5;
        profile.Iz = 6.04e-6;
        Param.Forces.PointFx = 100.0;
        Param.Material.MaterialKind = 1;
        Param.Material.Fy = 235000.0;
        State.PointPosition = 0.5;
    }

    void HandTo(COCAL_CalcInterface& calc) { calc.SetEnvironment(&Definition, &Param, &State); }
};

// While it lives, the host's profile test answers 0.
class ForcedProfileTestFailure {
public:
    ForcedProfileTestFailure() { DSNC_ForceProfileTestFailure(1); }
    ~ForcedProfileTestFailure() { DSNC_ForceProfileTestFailure(0); }
    ForcedProfileTestFailure(const ForcedProfileTestFailure&) = delete;
    ForcedProfileTestFailure& operator=(const ForcedProfileTestFailure&) = delete;
};

// Host shape codes the module refuses.
inline constexpr SHORT kExcludedShapeCodes[] = {201, 102, 53, 105, 54, 55};
