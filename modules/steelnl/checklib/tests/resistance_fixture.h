// The test model's member set up for the resistance routines: every point at fy = 235 N/mm², the
// section an IPE 200-like rolled I (r = 12 mm), G = 81000 N/mm², and the shapes the resistance
// rules tell apart.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/section_types.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace nenlib {

// tau_y = 235 / sqrt(3).
inline constexpr float kTau235 = 135.677313f;

struct ResistanceModel : TestModel {
    ResistanceModel()
    {
        Section().R1 = 12.0f;
        Material().E = 210000.0f;
        Material().G = 81000.0f;
        for (int i = 0; i < model.Geometry.PointCount; ++i) model.Geometry.Points[i].Fy = 235.0f;
    }

    NLIB_Point& Point(int point) { return model.Geometry.Points[point - 1]; }

    // A class-4 point with the reduced strengths of its trial.
    void MakeClassFour(int point, float fyReduced, float shearYield)
    {
        Point(point).Class = 4;
        Point(point).FyReduced = fyReduced;
        Point(point).ShearYield = shearYield;
    }

    // Hollow rectangle 200 x 100 x 6: A = 20000 - 188 x 88 = 3456 mm².
    void MakeBox()
    {
        NLIB_Section& s = Section();
        s.Type = kTypeBox;
        s.H = 200.0f;
        s.B = 100.0f;
        s.T1 = 6.0f;
        s.T2 = 6.0f;
        s.R1 = 0.0f;
        s.Area = 3456.0f;
        s.Props[kPropWplY] = 2.0e5f;
        s.Props[kPropWplZ] = 1.2e5f;
    }

    // A tube of A = 2000 mm² and Wpl = 1e5 mm³.
    void MakeTube()
    {
        NLIB_Section& s = Section();
        s.Type = kTypeTube;
        s.H = s.B = 168.3f;
        s.T1 = s.T2 = 4.0f;
        s.R1 = 0.0f;
        s.Area = 2000.0f;
        s.Props[kPropWplY] = s.Props[kPropWplZ] = 1.0e5f;
    }

    // Flat bar 100 x 10: no warping constant.
    void MakeFlatBar()
    {
        NLIB_Section& s = Section();
        s.Type = kTypeFlatBar;
        s.H = 100.0f;
        s.B = 10.0f;
        s.T1 = s.T2 = 10.0f;
        s.R1 = 0.0f;
        s.Area = 1000.0f;
        s.Props[kPropIt] = 3.33e4f;
        s.Props[kPropIw] = 0.0f;
    }
};

// Equal within what float32 arithmetic of a few steps justifies.
inline void ExpectRelative(float actual, double expected, const char* what = "")
{
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected)) << what;
}

}  // namespace nenlib
