// The stability, shear and tapered or curved verification lines: which check each shows, its
// exact text normal and in fire design, and the comparison with the ratio limit.
#include <limits>
#include <string>
#include <vector>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/verif_lines_fixture.h"

namespace {

using timberfw::ShearLines;
using timberfw::StabilityLines;
using timberfw::TaperedCurvedLines;
using timberfwtest::VerifLinesTest;

// Stands for a ratio that could not be computed. The limit tests expect it to print as nothing
// between '=' and '>', and to count as over the limit.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets no values of its own: the stresses, factors and ratios in the expected texts come from
// VerifLinesTest, so changing a number in that fixture means changing these strings too.
class StabilityLineTest : public VerifLinesTest {};

// σm,y,d 12 MPa (fire: governing 11), kcrit 0.9, fm,y,d 24, ratio 0.55; N/A 6, kc 0.6,
// fc,0,d 20, axial ratio 0.3.
constexpr const char* kLateral = "T21147 = 12/(0.9*24) = 0.55 < 1   [5.2.2b]";
// Differs from the normal line in its T number and in the stress, 11 for 12, so a fire line that
// still read the normal stress would fail.
constexpr const char* kLateralFire = "T21445 = 11/(0.9*24) = 0.55 < 1   [5.2.2b]";
constexpr const char* kFlexural = "T21154 = 6/(0.6*20) = 0.3 < 1   [5.2.1]";
// The numbers equal those of the normal line; just the T number tells the two apart.
constexpr const char* kFlexuralFire = "T21452 = 6/(0.6*20) = 0.3 < 1   [5.2.1]";

// The force case adds up as 1 for My, 2 for Mz and 4 for compression, so 5 is N with My. Cases 1,
// 3, 5 and 7 give the lateral line, 4 alone the flexural one, 2 and 6 none. Case 9 also contains
// the 1 but must stay empty, so testing that bit alone is not enough.
TEST_F(StabilityLineTest, LateralOrFlexuralBucklingByForceCase)
{
    struct StabilityCase {
        const char* name;
        SHORT forceCase;
        bool fire;
        SHORT flags;
        SHORT laterBuck;
        const char* expected;
    };
    // Each flag is tried against both lines: this one empties cases 1 and 5 but leaves 4, the next
    // empties 4 but leaves 1. Case 5 without its lateral check stays empty and does not fall back
    // to the flexural line.
    constexpr SHORT kNoLat = timberfw::kFlagNoLateralBuckling;
    constexpr SHORT kNoBuck = timberfw::kFlagNoBuckling;
    const StabilityCase cases[] = {
        {"My", 1, false, 0, 0, kLateral},
        {"My Mz", 3, false, 0, 0, kLateral},
        {"N My", 5, false, 0, 0, kLateral},
        {"N My Mz", 7, false, 0, 0, kLateral},
        {"My, fire", 1, true, 0, 0, kLateralFire},
        {"N My Mz, fire", 7, true, 0, 0, kLateralFire},
        {"My, lateral buckling not checked", 1, false, kNoLat, 0, ""},
        {"N My, lateral buckling not checked", 5, false, kNoLat, 0, ""},
        // A cantilever (type 2) has its lateral-buckling check and shows it.
        {"My, cantilever", 1, false, 0, 2, kLateral},
        {"My Mz, cantilever, fire", 3, true, 0, 2, kLateralFire},
        {"My, flexural buckling not checked", 1, false, kNoBuck, 0, kLateral},
        {"compression", 4, false, 0, 0, kFlexural},
        {"compression, fire", 4, true, 0, 0, kFlexuralFire},
        {"compression, flexural buckling not checked", 4, false, kNoBuck, 0, ""},
        {"compression, lateral buckling not checked", 4, false, kNoLat, 0, kFlexural},
        {"tension", 0, false, 0, 0, ""},
        {"Mz", 2, false, 0, 0, ""},
        {"N Mz", 6, false, 0, 0, ""},
        {"no force", 8, false, 0, 0, ""},
        {"case beyond the table", 9, false, 0, 0, ""},
    };
    for (const StabilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All four inputs are set for each row, because the record and definition live through the
        // whole loop and a field left out would keep the value of the row before.
        record_.ForceCase = c.forceCase;
        record_.IsFire = c.fire ? 1 : 0;
        record_.CheckFlags = c.flags;
        definition_.LaterBuck = c.laterBuck;
        EXPECT_EQ(Line(StabilityLines), c.expected);
    }
}

// The ratio shown is the stored one, not the quotient printed before it: 12/(0.9*24) is about
// 0.556, yet the line ends in whatever ratio the row sets. A ratio equal to the limit still shows
// '<'.
TEST_F(StabilityLineTest, ComparisonAtAndAroundTheLimit)
{
    struct RatioCase {
        SHORT forceCase;
        double ratio;
        const char* expected;
    };
    const RatioCase cases[] = {
        {1, 1.0, "T21147 = 12/(0.9*24) = 1 < 1   [5.2.2b]"},
        {1, 0.9999, "T21147 = 12/(0.9*24) = 0.9999 < 1   [5.2.2b]"},
        {1, 1.001, "T21147 = 12/(0.9*24) = 1.001 > 1   [5.2.2b]"},
        {1, -0.5, "T21147 = 12/(0.9*24) = -0.5 < 1   [5.2.2b]"},
        {1, kNaN, "T21147 = 12/(0.9*24) =  > 1   [5.2.2b]"},
        {4, 1.0, "T21154 = 6/(0.6*20) = 1 < 1   [5.2.1]"},
        {4, 1.001, "T21154 = 6/(0.6*20) = 1.001 > 1   [5.2.1]"},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        record_.ForceCase = c.forceCase;
        // The ratio goes into the field of the line under test and the other field gets 0, so a
        // line reading the wrong one would print 0.
        record_.RatioLatBuck = c.forceCase == 1 ? c.ratio : 0.0;
        record_.RatioAxial = c.forceCase == 4 ? c.ratio : 0.0;
        EXPECT_EQ(Line(StabilityLines), c.expected);
    }
}

// The forces decide which halves of the line appear, while the numbers printed come from the
// record.
class ShearLineTest : public VerifLinesTest {};

// τy,d 1.2 MPa (stored negative), τz,d 0.9, fv,d 2.7, ratios 0.25 and 0.35.
TEST_F(ShearLineTest, TheShearForcesOfThePointChooseTheLine)
{
    struct ShearCase {
        const char* name;
        // Beyond the zero tolerance neither size nor sign of a force reaches the text: 100 and
        // -100 both give 1.2/2.7.
        double vy;
        double vz;
        bool fire;
        // Compared to the character, spacing included: a single half has four spaces before the
        // clause, the pair has three.
        const char* expected;
    };
    const ShearCase cases[] = {
        {"both", 100.0, -200.0, false,
         "Tau y,d/f v,d = 1.2/2.7 = 0.25 < 1        Tau z,d/f v,d = 0.9/2.7 = 0.35 < 1   [5.1.7.1]"},
        {"y only", 100.0, 0.0, false, "Tau y,d/f v,d = 1.2/2.7 = 0.25 < 1    [5.1.7.1]"},
        {"z only", 0.0, -200.0, false, "Tau z,d/f v,d = 0.9/2.7 = 0.35 < 1    [5.1.7.1]"},
        {"neither", 0.0, 0.0, false, ""},
        {"both, fire", 100.0, 200.0, true,
         "Tau y,d,fi/f v,d,fi = 1.2/2.7 = 0.25 < 1        Tau z,d,fi/f v,d,fi = 0.9/2.7 = 0.35 < 1   [5.1.7.1]"},
        {"y only, fire", -100.0, 0.0, true, "Tau y,d,fi/f v,d,fi = 1.2/2.7 = 0.25 < 1    [5.1.7.1]"},
        {"z only, fire", 0.0, 200.0, true, "Tau z,d,fi/f v,d,fi = 0.9/2.7 = 0.35 < 1    [5.1.7.1]"},
        {"neither, fire", 0.0, 0.0, true, ""},
        // A shear force counts above the zero tolerance: one of exactly 1e-12 is none.
        {"y at the tolerance", 1e-12, 0.0, false, ""},
        {"y negative at the tolerance", -1e-12, 0.0, false, ""},
        {"y just above the tolerance", 1.1e-12, 0.0, false, "Tau y,d/f v,d = 1.2/2.7 = 0.25 < 1    [5.1.7.1]"},
        {"y below the tolerance", 0.9e-12, 0.0, false, ""},
        {"z below the tolerance", 100.0, 0.9e-12, false, "Tau y,d/f v,d = 1.2/2.7 = 0.25 < 1    [5.1.7.1]"},
    };
    for (const ShearCase& c : cases) {
        SCOPED_TRACE(c.name);
        record_.IsFire = c.fire ? 1 : 0;
        SetForces({.shearY = c.vy, .shearZ = c.vz});
        EXPECT_EQ(Line(ShearLines), c.expected);
    }
}

// τ is shown by magnitude, fv,d as stored.
TEST_F(ShearLineTest, StrengthShownAsStored)
{
    // Stored in Pa and shown in MPa. The ratio stays 0.25 because it is read from the record, not
    // worked out again from the changed strength.
    record_.Fvd = -2.7e6;
    SetForces({.shearY = 100.0});
    EXPECT_EQ(Line(ShearLines), "Tau y,d/f v,d = 1.2/-2.7 = 0.25 < 1    [5.1.7.1]");
}

TEST_F(ShearLineTest, ComparisonAtAndAroundTheLimit)
{
    // Both forces are present so that both halves show; the ratios then swap sides of the limit to
    // prove that each half is compared by itself.
    SetForces({.shearY = 100.0, .shearZ = 100.0});
    record_.RatioShearY = 1.0;
    record_.RatioShearZ = 1.001;
    EXPECT_EQ(Line(ShearLines), "Tau y,d/f v,d = 1.2/2.7 = 1 < 1        Tau z,d/f v,d = 0.9/2.7 = 1.001 > 1   [5.1.7.1]");
    record_.RatioShearY = 1.001;
    record_.RatioShearZ = 0.9999;
    EXPECT_EQ(Line(ShearLines),
              "Tau y,d/f v,d = 1.2/2.7 = 1.001 > 1        Tau z,d/f v,d = 0.9/2.7 = 0.9999 < 1   [5.1.7.1]");
    // The limit is also the number printed on the right, so both halves now end in 0.9 and a ratio
    // of 0.9 still shows '<'.
    record_.RatioLimit = 0.9;
    record_.RatioShearY = 0.9;
    record_.RatioShearZ = kNaN;
    EXPECT_EQ(Line(ShearLines), "Tau y,d/f v,d = 1.2/2.7 = 0.9 < 0.9        Tau z,d/f v,d = 0.9/2.7 =  > 0.9   [5.1.7.1]");
}

TEST_F(ShearLineTest, AShearForceTheHostCannotGiveLeavesTheLineEmpty)
{
    SetForces({.shearY = 100.0, .shearZ = 100.0});
    // Just the z force fails; y can still be read, yet the whole line must be empty rather than
    // show the y half alone.
    forces_->Log().FailCall(host::ForcesData::SlotGetShearForceZ, 0, E_FAIL);
    EXPECT_EQ(Line(ShearLines), "");
    // Cleared first, so that the second empty line is due to the unbound forces and not to the
    // failure set above.
    forces_->Log().ClearFaults();
    hostData_.BindForces(nullptr);
    EXPECT_EQ(Line(ShearLines), "");
}

class TaperedCurvedLineTest : public VerifLinesTest {
protected:
    void SetUp() override
    {
        // The base goes first so that the values below are laid over its own; the 24 for f m,y,d
        // in the apex text is still the base's.
        VerifLinesTest::SetUp();
        record_.SigM0d = 9e6;
        record_.SigMAlphad = -10e6;
        record_.FmAlphad = 20e6;
        record_.RatioTaper0 = 0.6;
        record_.RatioTaperAlpha = 0.5;
        // The ratio printed for either edge. The two ratios above it just choose the edge.
        record_.RatioTaper = 0.6;
        record_.SigMApexd = 15e6;
        record_.Kr = 0.95;
        record_.SigT90d = 0.3e6;
        record_.Kdis = 1.4;
        record_.Kvol = 0.5;
        record_.Ft90d = 0.5e6;
        record_.RatioApexBend = 0.66;
        record_.RatioApexT90 = 0.857;
        // The first entry must be 1 for a line to be made; the second chooses the edge line (0) or
        // the apex line (1 or 2), and a missing second entry acts as 0.
        definition_.CodeData.CurveInts = {1, 0};
        SetForces({.momentY = 5000.0});
    }
};

constexpr const char* kStraightEdge = "Sig_m,0,d/f m,alf,d = 9/20  = 0.6 < 1     [5.2.3]";
// Ends in 0.6 although -10/20 has the magnitude 0.5, since the ratio comes from RatioTaper.
constexpr const char* kTaperedEdge = "Sig_m,alf,d/f m,alf,d = -10/20  = 0.6 < 1     [5.2.3]";
// The stored ratios agree with the numbers shown: 15/(0.95*24) = 0.658 and 0.3/(1.4*0.5*0.5) =
// 0.857.
constexpr const char* kApex = "Sig_m,d/(kr*f m,y,d) = 15/(0.95*24)  = 0.66 < 1    "
                              "Sig_t,90,d/(kdis*kvol*f t,90,d) = 0.3/(1.4*0.5*0.5)  = 0.857 < 1   [5.2.4]";

// The straight edge needs the strictly larger ratio, so 0.5 against 0.5 gives the tapered edge.
// The moment counts by magnitude: -2e-12 makes a line, 1e-12 does not.
TEST_F(TaperedCurvedLineTest, EdgeOrApexAndWhenNoLineIsMade)
{
    struct TaperCase {
        const char* name;
        std::vector<LONG> curveInts;
        double my;
        bool fire;
        double taper0;
        double taperAlpha;
        const char* expected;
    };
    const TaperCase cases[] = {
        {"straight edge governs", {1, 0}, 5000.0, false, 0.6, 0.5, kStraightEdge},
        {"tapered edge governs", {1, 0}, 5000.0, false, 0.4, 0.5, kTaperedEdge},
        {"equal edges", {1, 0}, 5000.0, false, 0.5, 0.5, kTaperedEdge},
        {"curved beam", {1, 1}, 5000.0, false, 0.6, 0.5, kApex},
        {"pitched cambered beam", {1, 2}, -5000.0, false, 0.6, 0.5, kApex},
        {"fire", {1, 0}, 5000.0, true, 0.6, 0.5, ""},
        {"apex, fire", {1, 1}, 5000.0, true, 0.6, 0.5, ""},
        {"not verified", {0, 1}, 5000.0, false, 0.6, 0.5, ""},
        {"verify switch not 1", {2, 0}, 5000.0, false, 0.6, 0.5, ""},
        {"no curve list", {}, 5000.0, false, 0.6, 0.5, ""},
        {"no curve type", {1}, 5000.0, false, 0.6, 0.5, kStraightEdge},
        {"no moment", {1, 0}, 0.0, false, 0.6, 0.5, ""},
        {"moment at the tolerance", {1, 0}, 1e-12, false, 0.6, 0.5, ""},
        {"moment above the tolerance", {1, 0}, -2e-12, false, 0.6, 0.5, kStraightEdge},
    };
    for (const TaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        definition_.CodeData.CurveInts = c.curveInts;
        SetForces({.momentY = c.my});
        record_.IsFire = c.fire ? 1 : 0;
        record_.RatioTaper0 = c.taper0;
        record_.RatioTaperAlpha = c.taperAlpha;
        EXPECT_EQ(Line(TaperedCurvedLines), c.expected);
    }
}

// Every number as stored; the comparisons take magnitudes, '<' up to the limit inclusive.
TEST_F(TaperedCurvedLineTest, SignedNumbersAndTheComparison)
{
    struct TaperRatioCase {
        double ratio;
        const char* expected;
    };
    const TaperRatioCase taper[] = {
        {1.0, "Sig_m,0,d/f m,alf,d = 9/20  = 1 < 1     [5.2.3]"},
        {1.001, "Sig_m,0,d/f m,alf,d = 9/20  = 1.001 > 1     [5.2.3]"},
        {-0.8, "Sig_m,0,d/f m,alf,d = 9/20  = -0.8 < 1     [5.2.3]"},
        {-1.2, "Sig_m,0,d/f m,alf,d = 9/20  = -1.2 > 1     [5.2.3]"},
    };
    for (const TaperRatioCase& c : taper) {
        SCOPED_TRACE(c.ratio);
        // The edge ratios stay at 0.6 and 0.5 from SetUp, so the straight edge is shown
        // throughout. With -1.2 the sign is printed but 1.2 is compared, hence '>'.
        record_.RatioTaper = c.ratio;
        EXPECT_EQ(Line(TaperedCurvedLines), c.expected);
    }

    definition_.CodeData.CurveInts = {1, 1};
    record_.Kr = -0.95;
    record_.SigT90d = -0.3e6;
    record_.RatioApexBend = 1.0;
    record_.RatioApexT90 = 1.001;
    EXPECT_EQ(Line(TaperedCurvedLines), "Sig_m,d/(kr*f m,y,d) = 15/(-0.95*24)  = 1 < 1    "
                                        "Sig_t,90,d/(kdis*kvol*f t,90,d) = -0.3/(1.4*0.5*0.5)  = 1.001 > 1   [5.2.4]");
}

TEST_F(TaperedCurvedLineTest, AMomentTheHostCannotGiveLeavesTheLineEmpty)
{
    // SetUp leaves a moment of 5000 and a valid curve list, so the failed call is the one reason
    // for the empty line.
    forces_->Log().FailCall(host::ForcesData::SlotGetMomentY, 0, E_FAIL);
    EXPECT_EQ(Line(TaperedCurvedLines), "");
}

TEST_F(TaperedCurvedLineTest, WithoutRecordOrDefinitionEveryLineIsEmpty)
{
    // With this force case and the forces below, the inputs ask for a line from each of the three
    // functions, so the empty results come from the missing pointers.
    record_.ForceCase = 1;
    SetForces({.shearY = 100.0, .momentY = 5000.0});
    context_.Init(&hostData_, &timberfw::ThisModule().Language(), &record_, nullptr);
    EXPECT_EQ(Line(TaperedCurvedLines), "");
    context_.Init(&hostData_, &timberfw::ThisModule().Language(), nullptr, &definition_);
    EXPECT_EQ(Line(TaperedCurvedLines), "");
    EXPECT_EQ(Line(StabilityLines), "");
    EXPECT_EQ(Line(ShearLines), "");
}

}  // namespace
