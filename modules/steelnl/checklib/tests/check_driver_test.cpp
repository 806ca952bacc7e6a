#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/check_driver.h"
#include "modules/steelnl/checklib/force_case.h"
#include "modules/steelnl/checklib/member_checks.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace nenlib {
namespace {

TEST(ForceCaseCode, FromTheActivityFlags)
{
    struct Case {
        int16_t compression, tension, bendingY, bendingZ;
        int16_t expected;
    };
    const Case cases[] = {
        {1, 0, 0, 0, kCaseCompression},
        {1, 1, 0, 0, kCaseCompression},          // compression wins over tension
        {1, 0, 1, 0, kCaseCompressionBending},
        {1, 0, 0, 1, kCaseCompressionBending},
        {0, 1, 1, 1, kCaseTensionBending},       // tension of 60 N with bending about both axes
        {0, 1, 0, 1, kCaseOther},                // tension without bending about y
        {0, 0, 1, 1, kCaseBiaxialBending},
        {0, 0, 1, 0, kCaseBendingY},
        {0, 0, 0, 1, kCaseOther},                // bending about z only
        {0, 0, 0, 0, kCaseOther},
    };
    for (const Case& c : cases) {
        NLIB_ForceActivity a{};
        a.Compression = a.Compression2 = c.compression;
        a.Tension = c.tension;
        a.BendingY = c.bendingY;
        a.BendingZ = c.bendingZ;
        EXPECT_EQ(ForceCaseCode(a), c.expected)
            << c.compression << c.tension << c.bendingY << c.bendingZ;
    }
}

// The one-member model with the strengths the bridge gives every point: S235, rolled.
struct DriverModel {
    DriverModel()
    {
        t.model.Settings.LoadFactor = 1.0f;  // as the bridge sets it: end moments are the host's
        Section().Fabrication = kFabricationRolled;
        Section().Axis = 1;
        for (int i = 0; i < t.model.Geometry.PointCount; ++i) {
            NLIB_Point& p = t.model.Geometry.Points[i];
            p.Fy = p.FyReduced = 235.0f;
            p.ShearYield = 235.0f / std::sqrt(3.0f);
        }
    }

    NLIB_Section& Section() { return t.Section(); }
    NLIB_PointForces& CalcPointForces() { return t.Forces(t.model.Header[kCalcPoint]); }
    void Run() { RunMemberChecks(&t.context, &t.model); }

    const NLIB_CheckLine* FindLine(int16_t clause2, int16_t clause3 = -1) const
    {
        for (int i = 0; i < t.model.CheckLineCount; ++i) {
            const NLIB_CheckLine& line = t.model.CheckLines[i];
            if (line.Clause2 == clause2 && (clause3 < 0 || line.Clause3 == clause3)) return &line;
        }
        return nullptr;
    }

    bool HasMessage(int16_t message, int16_t clause1, int16_t clause2) const
    {
        for (int i = 0; i < t.model.CheckLineCount; ++i) {
            const NLIB_CheckLine& line = t.model.CheckLines[i];
            if (line.Status == kStatusMessage && std::lround(line.Value) == message && line.Clause1 == clause1 &&
                line.Clause2 == clause2)
                return true;
        }
        return false;
    }

    TestModel t;
};

TEST(CheckDriver, TensionMemberHasOneLineAndItsResistanceSummary)
{
    DriverModel m;
    m.CalcPointForces().Fx = 500000.0f;
    m.Run();
    // Nt,u = A fy = 2850 × 235 = 669750 N; 500000 / 669750 = 0.746547.
    const NLIB_CheckLine* tension = m.FindLine(20001, 20801);
    ASSERT_NE(tension, nullptr);
    EXPECT_EQ(tension->Clause1, 26770);
    EXPECT_EQ(tension->Point, m.t.model.Header[kCalcPoint]);
    EXPECT_NEAR(tension->Ratio, 0.746547f, 0.746547f * 1e-5f);
    EXPECT_EQ(m.FindLine(22202), nullptr);  // tension: no stability check
    const NLIB_ResistanceSummary& s = m.t.model.Results.Resistances;
    EXPECT_NEAR(s.PlasticAxial, 669750.0f, 669750.0f * 1e-6f);
    // Pure tension is class 1: Mu,y = fy Wpl,y = 235 × 2.207e5 = 5.18645e7 N·mm.
    EXPECT_NEAR(s.Moment[0], 5.18645e7f, 5.18645e7f * 1e-6f);
    // Plastic shear of the web, Av τ: Av = 2850 − 2 × 100 × 8.5 + 5.6 × 8.5 = 1197.6 mm²,
    // τ = 235 / √3 = 135.6773 N/mm², 162487.1 N.
    EXPECT_NEAR(s.Shear[1], 162487.1f, 162487.1f * 1e-5f);
    for (const float* pair : s.Further) EXPECT_FLOAT_EQ(pair[0], -1.0f);
    EXPECT_EQ(m.t.model.Member.BendingMemberFlag, 0);
}

// Types 18 to 20 fall under every stability family but can be checked for none of them.
TEST(CheckDriver, UncheckableFamiliesAreReportedByMessage)
{
    DriverModel m;
    m.Section().Type = 18;
    m.CalcPointForces().Fx = -100000.0f;
    m.Run();
    EXPECT_TRUE(m.HasMessage(71, 26771, 22202));
    EXPECT_FALSE(m.HasMessage(74, 26771, 22209));  // the torsional families follow checked buckling only
}

TEST(CheckDriver, UncheckableLateralBucklingOfABentMember)
{
    DriverModel m;
    m.Section().Type = 18;
    m.CalcPointForces().My = 2.0e7f;
    m.t.Forces(m.t.model.Header[kSpanPointY]).My = 2.0e7f;
    m.Run();
    EXPECT_TRUE(m.HasMessage(76, 26771, 22231));
    EXPECT_EQ(m.t.model.Results.LtbCurve, -8);
    EXPECT_FLOAT_EQ(m.t.model.Member.LtbFactor, 1.0f);
}

TEST(CheckDriver, CompressionWithBendingOfAnUncheckableType)
{
    DriverModel m;
    m.Section().Type = 18;
    m.CalcPointForces().Fx = -100000.0f;
    m.CalcPointForces().My = 2.0e7f;
    m.Run();
    EXPECT_TRUE(m.HasMessage(71, 26771, 22241));
    EXPECT_FALSE(m.HasMessage(71, 26771, 22202));
}

// Nu = 669750 N: 5 % compression makes a bending member, whose end moments survive the checks;
// 15 % does not, and the end moments about the section's axis are cleared.
TEST(CheckDriver, BendingMemberFlagByTheShareOfCompression)
{
    struct Case {
        float share;
        int16_t flag;
        float endMoment;
    };
    for (const Case& c : {Case{0.05f, 1, 1.0e6f}, Case{0.15f, 0, 0.0f}}) {
        DriverModel fresh;
        fresh.CalcPointForces().Fx = -c.share * 669750.0f;
        fresh.CalcPointForces().My = 2.0e7f;
        fresh.t.model.Member.EndMoment[0][0] = 1.0e6f;
        fresh.Run();
        EXPECT_EQ(fresh.t.model.Member.BendingMemberFlag, c.flag) << c.share;
        EXPECT_FLOAT_EQ(fresh.t.model.Member.EndMoment[0][0], c.endMoment) << c.share;
    }
}

TEST(CheckDriver, AMemberWithoutSectionIsNotChecked)
{
    DriverModel m;
    m.t.model.Geometry.Segments[0].SectionNo = m.t.model.Geometry.Segments[0].EndSectionNo = 0;
    EXPECT_FALSE(CheckDriver(&m.t.context, &m.t.model));
}

}  // namespace
}  // namespace nenlib
