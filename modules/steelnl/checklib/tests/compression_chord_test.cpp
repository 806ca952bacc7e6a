// The compression chord of the test model's I section (rolled without root radius), worked by
// hand: d = 8.5 + 183 / 6 = 39; Ac = 850 + 5.6 * 30.5 = 1020.8; Ic = 8.5 * 100³ / 12 + 30.5 *
// 5.6³ / 12 = 708779.69; ic = 26.350284; ec = (850 * 4.25 + 170.8 * 23.75) / 1020.8 = 7.512735;
// H - 2 ec = 184.974530. Nu = 1020.8 * 235 = 239888; with l = 2000:
// lambda = (2000 / 26.350284) / (pi sqrt(210000 / 235)) = 0.808200, curve c: omega = 0.657005.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/compression_chord.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

struct ChordCase : BucklingModel {
    float slenderness = -1.0f, c1 = -1.0f, c2 = -1.0f, ratio = -1.0f;
    int16_t clause2 = -1;

    ChordCase()
    {
        model.Member.LtbLengthAtPoint = 2000.0f;
        model.Results.MaxCompression = -50000.0f;
        Forces(1).My = 2e7f;
        Forces(3).My = 3e7f;
    }
    void Run(int16_t interval = 1, int16_t count = 1)
    {
        CheckCompressionChord(&context, &model, 1, interval, count, &slenderness, &c1, &c2, &ratio, &clause2);
    }
};

TEST(CheckCompressionChord, ColumnUpToALateralMomentOf50000)
{
    ChordCase t;
    t.Forces(3).Mz = 50000.0f;
    t.Run();
    // Nc = -25000 - 3e7 / 184.974530 = -187184.491; ratio = 187184.491 / (239888 * 0.657005)
    EXPECT_EQ(t.clause2, 22251);
    EXPECT_TRUE(NearRel(0.808200482, t.slenderness));
    EXPECT_TRUE(NearRel(187184.491, t.c1));
    EXPECT_TRUE(NearRel(157607.611, t.c2));
    EXPECT_TRUE(NearRel(1.18766149, t.ratio));
    const NLIB_MemberResults& r = t.model.Results;
    EXPECT_EQ(r.ChordCurve, 3);
    EXPECT_TRUE(NearRel(0.657004983, r.ChordReduction));
    EXPECT_TRUE(NearRel(-187184.491, r.ChordForce));
}

TEST(CheckCompressionChord, LateralBendingAboveIt)
{
    ChordCase t;
    t.Forces(3).Mz = 60000.0f;
    t.Run();
    // Mzu = 0.5 * 235 * 4.461e4 = 5241675; NE = 9.8696044 * 210000 * 708779.69 / 2000² = 367257.196;
    // lambda = sqrt(239888 / NE) = 0.808200; e = 0.608200 * 0.49 * 5241675 / 239888 = 6.511850;
    // n = NE / 187184.491 = 1.962005, n / (n - 1) = 2.039494;
    // t1 = 187184.491 / 239888 = 0.780300; t2 = 2.039494 * (6.511850 * 187184.491 + 60000) / 5241675
    EXPECT_EQ(t.clause2, 22252);
    EXPECT_TRUE(NearRel(0.780299520, t.c1));
    EXPECT_TRUE(NearRel(0.497616562, t.c2));
    EXPECT_TRUE(NearRel(1.27791608, t.ratio));
    EXPECT_TRUE(NearRel(-187184.491, t.model.Results.ChordForce));
}

TEST(CheckCompressionChord, ElasticLateralResistanceForClass3)
{
    ChordCase t;
    t.SetAllPoints(3, 235.0f, 235.0f);
    t.model.Results.MaxCompression = 0.0f;
    t.Forces(1).My = t.Forces(3).My = 0.0f;
    t.Forces(3).Mz = 60000.0f;
    t.Run();
    // Nc = 0: no amplification; t2 = 60000 / (0.5 * 235 * 2.848e4) = 0.0179298
    EXPECT_EQ(t.c1, 0.0f);
    EXPECT_TRUE(NearRel(60000.0 / 3346400.0, t.c2));
}

TEST(CheckCompressionChord, AmplificationRaisedTo1001OrNoneBelow1N)
{
    ChordCase raised;
    raised.model.Results.MaxCompression = -1e6f;
    raised.Forces(3).Mz = 60000.0f;
    raised.Run();
    // Nc = -500000 - 162184.491 = -662184.491; n = 367257.196 / 662184.491 = 0.555 -> 1.001, 1001;
    // t2 = 1001 * (6.511850 * 662184.491 + 60000) / 5241675 = 834.927443
    EXPECT_TRUE(NearRel(2.76039023, raised.c1));
    EXPECT_TRUE(NearRel(834.927443, raised.c2));

    ChordCase none;
    none.model.Results.MaxCompression = 0.0f;
    none.Forces(1).My = none.Forces(3).My = 0.0f;
    none.Forces(3).Mz = 60000.0f;
    none.Run();
    // Nc = 0 would make n unbounded: amplification 1, t2 = 60000 / 5241675
    EXPECT_EQ(none.c1, 0.0f);
    EXPECT_TRUE(NearRel(0.0114467227, none.c2));
    EXPECT_TRUE(NearRel(0.0114467227, none.ratio));
}

TEST(CheckCompressionChord, MomentsOfTheIntervalOnly)
{
    ChordCase t;
    t.model.Results.MaxCompression = 0.0f;
    t.Forces(1) = NLIB_PointForces{0.0f, 0.0f, 0.0f, 4e7f, 1e6f, 0.0f, 0.0f};  // x = 0
    t.Forces(3).My = t.Forces(4).My = 1e7f;                                   // x = 2000
    // interval 2 of 2 (2000 to 4000): M(2000) = 4e7 / 2, M(4000) = 0, points 1e7; the end A Mz lies outside
    t.Run(2, 2);
    EXPECT_EQ(t.clause2, 22251);
    EXPECT_TRUE(NearRel(-108122.994, t.model.Results.ChordForce));  // -2e7 / 184.974530
    // interval 1 of 2: M(0) = 4e7, and the end's Mz of 1e6 bends the chord
    t.Run(1, 2);
    EXPECT_EQ(t.clause2, 22252);
    EXPECT_TRUE(NearRel(-216245.988, t.model.Results.ChordForce));
}

TEST(CheckCompressionChord, NoLeverArmBetweenTheChordsIsNotApplicable)
{
    ChordCase t;
    // h 1, tf 10: the chord's centroid lies above mid-height, H - 2 ec < 0
    t.Section().H = 1.0f;
    t.Section().T2 = 10.0f;
    t.model.Results.ChordForce = -5.0f;
    t.Run();
    EXPECT_EQ(t.clause2, 0);
    EXPECT_EQ(t.ratio, 0.0f);
    EXPECT_EQ(t.c1, 0.0f);
    EXPECT_EQ(t.c2, 0.0f);
    EXPECT_EQ(t.slenderness, 0.0f);
    EXPECT_EQ(t.model.Results.ChordForce, -5.0f);
}

}  // namespace
