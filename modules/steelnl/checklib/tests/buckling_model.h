// The test model made ready for the stability checks: its four points in class 1 at fy = 235,
// the radii of gyration set, no check lines. Section (an IPE 200 in round numbers): h 200, b 100,
// tw 5.6, tf 8.5, A 2850, Iy 1.943e7, Iz 1.424e6, Wel 1.943e5 and 2.848e4, Wpl 2.207e5 and
// 4.461e4; E 210000; member and buckling lengths 4000.
#pragma once

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "modules/steelnl/checklib/nlib_check_line.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace nenlib {

struct BucklingModel : TestModel {
    BucklingModel()
    {
        for (int i = 0; i < model.Geometry.PointCount; ++i) SetPointStrength(i + 1, 1, 235.0f, 235.0f);
        NLIB_Section& s = Section();
        s.Props[kPropRadiusY] = std::sqrt(s.Props[kPropIy] / s.Area);
        s.Props[kPropRadiusZ] = std::sqrt(s.Props[kPropIz] / s.Area);
    }

    void SetPointStrength(int point, int16_t cls, float fy, float fyReduced)
    {
        NLIB_Point& p = model.Geometry.Points[point - 1];
        p.Class = cls;
        p.Fy = fy;
        p.FyReduced = fyReduced;
    }

    void SetAllPoints(int16_t cls, float fy, float fyReduced)
    {
        for (int i = 0; i < model.Geometry.PointCount; ++i) SetPointStrength(i + 1, cls, fy, fyReduced);
    }

    int LineCount() const { return model.CheckLineCount; }
    const NLIB_CheckLine& Line(int i) const { return model.CheckLines[i]; }

    // The first line of the given clauses and status class (a message or a verification line).
    const NLIB_CheckLine* FindLine(int16_t clause2, int16_t clause3, bool message) const
    {
        for (int i = 0; i < model.CheckLineCount; ++i) {
            const NLIB_CheckLine& l = model.CheckLines[i];
            if (l.Clause2 == clause2 && l.Clause3 == clause3 && (l.Status == kStatusMessage) == message) return &l;
        }
        return nullptr;
    }

    bool HasMessage(int message) const
    {
        for (int i = 0; i < model.CheckLineCount; ++i) {
            const NLIB_CheckLine& l = model.CheckLines[i];
            if (l.Status == kStatusMessage && l.Value == static_cast<float>(message)) return true;
        }
        return false;
    }
};

// Relative comparison within what float32 arithmetic justifies.
inline ::testing::AssertionResult NearRel(double expected, double actual, double rel = 1e-5)
{
    if (std::fabs(actual - expected) <= rel * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

}  // namespace nenlib
