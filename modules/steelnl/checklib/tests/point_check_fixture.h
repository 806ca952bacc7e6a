// The test model set up for the checks at a point: every point S235 (τy = 235 / √3 =
// 135.67731 N/mm²) of one class, the checks made at point 3 (x = 2000 mm). The I of the test
// model: A = 2850, B = 100, H = 200, tw = 5.6, tf = 8.5, r = 0, Wpl,y = 2.207e5, Wpl,z = 4.461e4,
// Wel,y = 1.943e5, Wel,z = 2.848e4.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "modules/steelnl/checklib/nlib_check_line.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace nenlib {

inline constexpr int16_t kCheckedPoint = 3;
inline constexpr float kCheckedX = 2000.0f;
inline constexpr float kTauY = 135.67731f;  // 235 / √3

struct PointCheckModel : TestModel {
    explicit PointCheckModel(int16_t pointClass = 1)
    {
        for (int i = 0; i < 4; ++i) {
            NLIB_Point& p = model.Geometry.Points[i];
            p.Class = pointClass;
            p.Fy = p.FyReduced = 235.0f;
            p.ShearYield = kTauY;
        }
    }

    NLIB_Point& Point() { return model.Geometry.Points[kCheckedPoint - 1]; }
    NLIB_PointForces& Forces() { return TestModel::Forces(kCheckedPoint); }

    // A class-4 point with its reduced strengths.
    void SetClass4(float fyReduced, float shearYield)
    {
        Point().Class = 4;
        Point().FyReduced = fyReduced;
        Point().ShearYield = shearYield;
    }

    // A square tube: A = 3000, Wpl = 2e5, Wel = 1.5e5.
    void SetTube()
    {
        NLIB_Section& s = Section();
        s.Type = 12;
        s.H = s.B = 200.0f;
        s.T1 = s.T2 = 5.0f;
        s.Area = 3000.0f;
        SetModuli(1.5e5f, 1.5e5f, 2e5f, 2e5f);
    }

    // A square box 200 × 200 × 10: A = 7600, Wpl = 5.6e5, Wel = 4.6e5.
    void SetBox()
    {
        NLIB_Section& s = Section();
        s.Type = 11;
        s.H = s.B = 200.0f;
        s.T1 = s.T2 = 10.0f;
        s.Area = 7600.0f;
        SetModuli(4.6e5f, 4.6e5f, 5.6e5f, 5.6e5f);
    }

    // An equal angle 100 × 10: A = 1900, Wel = 2.5e4 to both fibres.
    void SetAngle()
    {
        NLIB_Section& s = Section();
        s.Type = 6;
        s.H = s.B = 100.0f;
        s.T1 = s.T2 = 10.0f;
        s.Area = 1900.0f;
        SetModuli(2.5e4f, 2.5e4f, 4.5e4f, 4.5e4f);
    }

    void SetModuli(float welY, float welZ, float wplY, float wplZ)
    {
        NLIB_Section& s = Section();
        s.Props[kPropWelY1] = s.Props[kPropWelY2] = welY;
        s.Props[kPropWelZ1] = s.Props[kPropWelZ2] = welZ;
        s.Props[kPropWplY] = wplY;
        s.Props[kPropWplZ] = wplZ;
    }

    int Count() const { return model.CheckLineCount; }
    const NLIB_CheckLine& Line(int i) const { return model.CheckLines[i]; }

    // The first verification line (status 0 or more), or null.
    const NLIB_CheckLine* FirstLine() const
    {
        for (int i = 0; i < Count(); ++i) {
            if (Line(i).Status >= 0) return &Line(i);
        }
        return nullptr;
    }

    int VerificationLineCount() const
    {
        int n = 0;
        for (int i = 0; i < Count(); ++i) n += Line(i).Status >= 0;
        return n;
    }

    bool HasMessage(int16_t message, int16_t clause1, int16_t clause2, int16_t clause3) const
    {
        for (int i = 0; i < Count(); ++i) {
            const NLIB_CheckLine& l = Line(i);
            if (l.Status == kStatusMessage && l.Value == message && l.Clause1 == clause1 && l.Clause2 == clause2 &&
                l.Clause3 == clause3 && l.Point == kCheckedPoint && l.Aux == kCheckedX) {
                return true;
            }
        }
        return false;
    }
};

// Relative tolerance of float32 arithmetic over a few operations.
inline ::testing::AssertionResult RatioNear(float actual, double expected)
{
    const double tolerance = 1e-5 * std::fabs(expected);
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than " << tolerance;
}

// A verification line of the checked point with the given clauses.
inline ::testing::AssertionResult IsPointLine(const NLIB_CheckLine* line, int16_t clause1, int16_t clause2,
                                              int16_t clause3)
{
    if (!line) return ::testing::AssertionFailure() << "no line";
    if (line->Point != kCheckedPoint || line->Aux != kCheckedX) {
        return ::testing::AssertionFailure() << "point " << line->Point << " aux " << line->Aux;
    }
    if (line->Clause1 != clause1 || line->Clause2 != clause2 || line->Clause3 != clause3) {
        return ::testing::AssertionFailure()
               << "clauses " << line->Clause1 << ", " << line->Clause2 << ", " << line->Clause3;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace nenlib
