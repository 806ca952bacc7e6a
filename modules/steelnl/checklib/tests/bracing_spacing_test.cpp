// The largest spacing of lateral restraints and its check, worked by hand on the test model's
// I section: iz = sqrt(1.424e6 / 2850) = 22.352833; Mu,y = 235 * 2.207e5 = 51864500 (class 1);
// Mel = 235 * 1.943e5 = 45660500.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/compression_chord.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

constexpr double kIz = 22.3528325;

struct SpacingCase : BucklingModel {
    float limit = -1.0f;
    int16_t group = -1;
    void Spacing(float M) { MaxBracingSpacing(&context, &model, M, &limit, &group); }
};

TEST(MaxBracingSpacing, LimitsByGradeWithinTheirBounds)
{
    const struct {
        const char* what;
        int16_t gradeClass;
        float fy;
        float momentShare;  // |M| / Mu,y
        double factor;      // limit / iz
        int16_t group;
    } cases[] = {
        {"S235 at Mu,y: 65 - 50 = 15, raised to 40", 1, 235.0f, 1.0f, 40.0, 1},
        {"S235 at 0.2 Mu,y: 65 - 10", 1, 235.0f, 0.2f, 55.0, 1},
        {"S275 without moment: the upper bound", 2, 275.0f, 0.0f, 65.0, 1},
        {"S355 at 0.5 Mu,y: 50 - 20 = 30, the lower bound", 3, 355.0f, 0.5f, 30.0, 2},
        {"S355 at 0.1 Mu,y: 50 - 4", 3, 355.0f, -0.1f, 46.0, 2},
        {"grade outside the table as S355", 0, 235.0f, 0.0f, 50.0, 2},
    };
    for (const auto& c : cases) {
        SpacingCase t;
        t.Material().GradeClass = c.gradeClass;
        t.SetAllPoints(1, c.fy, c.fy);
        const float Mu = c.fy * t.Section().Props[kPropWplY];
        t.Spacing(c.momentShare * Mu);
        EXPECT_TRUE(NearRel(c.factor * kIz, t.limit)) << c.what;
        EXPECT_EQ(t.group, c.group) << c.what;
    }
}

struct SlenderWebCase : SpacingCase {
    SlenderWebCase()
    {
        // welded, h / tw = 125; over Lref = 4000: x = 1.2e16 / (200 * 512 * 1.6e7) = 7324 > 5000, v = 0
        NLIB_Section& s = Section();
        s.Fabrication = kFabricationWelded;
        s.H = 1000.0f;
        s.B = 200.0f;
        s.T1 = 8.0f;
        s.T2 = 12.0f;
        s.Props[kPropRadiusZ] = 40.0f;
    }
};

TEST(MaxBracingSpacing, ASlenderWebLimitsToTwentyChordRadii)
{
    SlenderWebCase t;
    t.Spacing(0.0f);
    // d = 12 + 976 / 6 = 174.667; Ac = 2400 + 8 * 162.667 = 3701.333;
    // Ic = 12 * 200³ / 12 + 162.667 * 8³ / 12 = 8006940.4; ic = 46.510842; 20 ic = 930.2168 < 65 * 40
    EXPECT_TRUE(NearRel(930.216836, t.limit));
    EXPECT_EQ(t.group, 3);
}

TEST(MaxBracingSpacing, TheSlenderWebRuleReadsTheSideReferenceLengthAndTheStandard)
{
    SlenderWebCase t;
    // M >= 0: side 1; with a bracing type 2 to 5 its reference length: 20000 gives x = 293, v = 1
    t.model.Member.LtbType[1] = 5;
    t.model.Member.Work[kWorkLtbReference2] = 20000.0f;
    t.Spacing(0.0f);
    EXPECT_TRUE(NearRel(65.0 * 40.0, t.limit));
    EXPECT_EQ(t.group, 1);
    // a negative moment is side 0, whose type 0 takes the member length: slender again
    t.Spacing(-1.0f);
    EXPECT_EQ(t.group, 3);

    SlenderWebCase nen6770;
    nen6770.model.Member.StandardId = 26770;
    nen6770.Spacing(0.0f);
    EXPECT_EQ(nen6770.group, 1);
}

struct BracingCase : BucklingModel {
    int16_t status = 0;
    void Run() { CheckBracingSpacing(&context, &model, 1, &status); }
};

TEST(CheckBracingSpacing, UpToTheElasticMomentNothingIsChecked)
{
    BracingCase t;
    t.Forces(3).My = 45660500.0f;  // = Mel
    t.model.Member.Work[kWorkLtbLength2] = 5000.0f;
    t.Run();
    EXPECT_EQ(t.status, 0);
}

TEST(CheckBracingSpacing, TheCompressedSideLengthAgainstTheLimit)
{
    // M = 5e7 at the calculation point: 65 - 50 * 0.964051 = 16.8 -> 40 iz = 894.1133
    BracingCase t;
    t.Forces(3).My = 5e7f;
    t.model.Member.Work[kWorkLtbLength1] = 5000.0f;
    t.model.Member.Work[kWorkLtbLength2] = 890.0f;  // ends 0 and no load: side 1
    t.Run();
    EXPECT_EQ(t.status, 0);
    t.model.Member.Work[kWorkLtbLength2] = 900.0f;
    t.Run();
    EXPECT_EQ(t.status, 5);

    BracingCase side0;
    side0.Forces(1).My = -5e7f;  // the end moment governs; -5e7 + 0 < 0: side 0
    side0.model.Member.Work[kWorkLtbLength1] = 900.0f;
    side0.model.Member.Work[kWorkLtbLength2] = 0.0f;
    side0.Run();
    EXPECT_EQ(side0.status, 5);
}

}  // namespace
