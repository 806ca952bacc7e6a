// The host's records of one member that the module accepts and the check library can check: an
// IPE 300 (host shape 20) of S235, 5 m long, compressed by 100 kN at mid-length, buckling checked
// about both axes.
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
        member.CheckCoefficient = 1.0;
        member.BracingCoef1 = member.BracingCoef2 = 1.0;
        member.LtbCoefA = member.LtbCoefB = 1.0;
        PROF_ProfData& profile = Param.Profile;
        profile.SectionName = "I 300";
        profile.ShapeCode = 20;
        profile.Depth = 0.3;
        profile.WebDepth = 0.2786;
        profile.Width = 0.15;
        profile.WebThickness = 0.0071;
        profile.FlangeThickness = 0.0107;
        profile.Radius = 0.015;
        profile.FibreY1 = profile.FibreY2 = 0.15;
        profile.FibreZ1 = profile.FibreZ2 = 0.075;
        profile.Area = 5.38e-3;
        profile.Iy = 8.356e-5;
        profile.Iz = 6.04e-6;
        profile.It = 2.01e-7;
        profile.WplY = 6.28e-4;
        profile.WplZ = 1.25e-4;
        profile.UnitWeight = 77.0;
        Param.Forces.PointFx = 100.0;
        Param.Material.MaterialKind = 1;
        Param.Material.E = 2.1e8;
        Param.Material.G = 8.1e7;
        Param.Material.Nu = 0.3;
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
