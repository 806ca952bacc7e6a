// The one-member test model as a lateral-buckling case: the rolled I section 200 × 100 (tw 5.6,
// tf 8.5, Iz 1.424e6, It 6.98e4, Wpl,y 2.207e5) of S235 over a 4000 mm span, fork supported, one
// bracing interval per side, reference lengths of 4000 mm.
#pragma once

#include "modules/steelnl/checklib/tests/test_model.h"

namespace nenlib {

struct LtbTestModel : TestModel {
    LtbTestModel()
    {
        for (int p = 0; p < model.Geometry.PointCount; ++p) {
            model.Geometry.Points[p].Fy = 235.0f;
            model.Geometry.Points[p].FyReduced = 235.0f;
        }
        Section().Props[kPropIt] = 6.98e4f;
        NLIB_MemberData& member = model.Member;
        member.StandardId = 26771;
        member.LtbType[0] = member.LtbType[1] = 5;
        SetIntervals(1);
        member.Work[kWorkLtbReference1] = member.Work[kWorkLtbReference2] = 4000.0f;
    }

    // count intervals of equal length on both sides.
    void SetIntervals(int16_t count)
    {
        NLIB_MemberData& member = model.Member;
        const float length = member.Length2 / count;
        member.LtbIntervals[0] = member.LtbIntervals[1] = count;
        member.Work[kWorkBracingInterval1] = member.Work[kWorkBracingInterval2] = length;
        member.Work[kWorkLtbLength1] = member.Work[kWorkLtbLength2] = length;
        member.LtbLengthAtPoint = length;
    }

    // Linear moment MA to MB over the span: the end points and the two mid-span points.
    void SetEndMoments(float MA, float MB)
    {
        Forces(1).My = MA;
        Forces(2).My = MB;
        Forces(3).My = Forces(4).My = (MA + MB) / 2.0f;
    }

    void SetBox(float H, float B)
    {
        Section().Type = 11;
        Section().H = H;
        Section().B = B;
    }
};

}  // namespace nenlib
