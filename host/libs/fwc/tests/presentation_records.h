// The records a code-results presentation object is made from, with values a test can tell
// apart, and battens objects of a module that designs them.
#pragma once

#include "hostapi/fwc/presentation.h"

namespace fwc::testing {

struct MemberRecords {
    MEMB_Definition definition;
    CALC_Param param;
    CALC_ResultsState state;

    MemberRecords()
    {
        definition.Name = "C12";
        definition.CodeCalc.CodeNumber = 6770;
        definition.CodeCalc.LengthY = 4.5;
        param.Profile.SectionName = "IPE 300";
        param.Profile.ShapeCode = 20;
        param.Profile.Area = 0.005381;
        param.Material.Name = "S235";
        param.Forces.PointFx = 120.0;
        state.Flags = 0x8014;
        state.VerifKind = CALC_ResultsState::kMembersVerification;
    }
};

// Battens designed by a module: more than an object, with its own value to copy.
class DesignedBattens : public CALC_BattensObject {
public:
    explicit DesignedBattens(int spacing = 0) : Spacing(spacing) {}
    int IsObjectOnly() override { return 0; }
    std::unique_ptr<CALC_BattensObject> Clone() const override { return std::make_unique<DesignedBattens>(*this); }

    int Spacing;
};

}  // namespace fwc::testing
