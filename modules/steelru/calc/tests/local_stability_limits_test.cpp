// Web and flange slenderness limits (SNiP tables 27* and 29*), and the ratios of the plates to
// them. Steel 240: k = sqrt(240e6/206e9) = 0.0341328.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/local_stability_parts.h"
#include "modules/steelru/calc/testing/strength_samples.h"

namespace {

using namespace steelru;
using namespace steelru::strength_testing;

// Checks plate slenderness limits from the single table formulas up to the finished ratios.
// WebSlendernessLimit and FlangeSlendernessLimit take an input and a record from PreparedRecord
// and write into r.WebLimits: plate ratios in slots 0 and 1, the web limit in 4 and the flange
// limit in 5. WebLocalRatio and FlangeLocalRatio then divide the plate ratios, times k, by those
// limits, so they come after the limits. For a box the web limit must also come before the flange
// limit, which starts from the value left in slot 5.
TEST(WebLimitTables, CentralCompression)
{
    // The box and group 8 rows have a floor as well as a cap. At 0.9 the sloping line of the box
    // would give 1.0 + 0.2·0.9 = 1.18, but the limit is 1.2; at 0.7 that of family 8 would give
    // 0.85 + 0.19·0.7 = 0.983, but the limit is 1.0.
    const struct {
        int group;
        int family;
        double lambdaBar;
        double u0;
    } cases[] = {
        {1, 4, 1.0, 1.45},   // 1.3 + 0.15
        {1, 4, 2.0, 1.9},    // 1.2 + 0.7, the same as 1.3 + 0.15·4 just below
        {1, 4, 3.0, 2.25},   // 1.2 + 1.05
        {1, 4, 4.0, 2.3},    // 1.2 + 1.4 capped
        {2, 5, 1.0, 1.45},
        {9, 17, 1.0, 1.45},
        {8, 9, 1.0, 1.45},   // family 9 takes the I row
        {3, 11, 0.9, 1.2},   // box
        {3, 11, 1.5, 1.3},   // 1.0 + 0.3
        {3, 11, 3.5, 1.6},   // 1.7 capped
        {8, 19, 0.5, 1.2},   // family 19 takes the box row
        {8, 8, 0.7, 1.0},
        {8, 8, 2.0, 1.23},   // 0.85 + 0.38
        {8, 8, 5.0, 1.6},    // 1.8 capped
        {4, 12, 1.0, 0.0},   // tubes have no web limit
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CentralCompressionWebLimit(c.group, c.family, c.lambdaBar), c.u0, 1e-12)
            << c.group << " " << c.family << " " << c.lambdaBar;
    }
}

TEST(WebLimitTables, EccentricityOfOneOrMore)
{
    const struct {
        double lambdaBarE;
        double u1;
    } cases[] = {{1.0, 1.45}, {2.0, 1.9}, {5.0, 2.95}, {6.0, 3.1}};
    for (const auto& c : cases) EXPECT_NEAR(EccentricWebLimit(c.lambdaBarE), c.u1, 1e-12) << c.lambdaBarE;
}

StrengthInput CompressedI(int state, double m)
{
    StrengthInput in = WeldedGirder();
    in.forces.N = 1.0e6;
    in.member.stressState = state;
    in.member.lambdaBar = 1.0;
    in.member.lambdaBarY = 2.0;
    in.member.lambdaBarZ = 5.0;
    in.member.eccentricityY = m;
    return in;
}

TEST(WebSlendernessLimit, ByEccentricity)
{
    // Between m = 0 and m = 1 the limit runs in a straight line from u0 to u1, 1.45 + 0.5·(1.9 -
    // 1.45) = 1.675, and from m = 1 on it stays at u1.
    const struct {
        const char* name;
        int state;
        double m;
        double limit;
    } cases[] = {
        {"central compression", 4, 0.0, 1.45},
        // u0 = 1.45 (lambdaBar 1), u1 = 1.9 (lambdaBarY 2): halfway at m = 0.5
        {"m 0.5 about y", 5, 0.5, 1.675},
        {"m -0.5 takes the magnitude", 5, -0.5, 1.675},
        {"m 1", 5, 1.0, 1.9},
        {"m 3", 5, 3.0, 1.9},
        // about z, lambdaBarZ 5: u1 = 2.95, with m of y
        {"m 0.5 about z", 6, 0.5, 1.45 + 0.5 * 1.5},
    };
    for (const auto& c : cases) {
        const StrengthInput in = CompressedI(c.state, c.m);
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None) << c.name;
        EXPECT_NEAR(r.WebLimits[4], c.limit, 1e-12) << c.name;
        EXPECT_EQ(r.WebLimits[0], 120.0) << c.name;
    }
}

TEST(WebSlendernessLimit, NoLimitWithoutCompression)
{
    // A positive N is compression. State 5 has a limit in the test above, so the case of tension
    // with My shows that the sign of N counts and not the state alone.
    const struct {
        const char* name;
        int state;
        double n;
    } cases[] = {{"bending", 1, 0.0}, {"tension with My", 5, -1.0e6}, {"tension", 0, -1.0e6}, {"shear only", 8, 0.0}};
    for (const auto& c : cases) {
        StrengthInput in = CompressedI(c.state, 0.0);
        in.forces.N = c.n;
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None) << c.name;
        EXPECT_EQ(r.WebLimits[0], 120.0) << c.name;  // the web ratio is still recorded
        EXPECT_EQ(r.WebLimits[4], 0.0) << c.name;
        // Slot 6 holds the area to calculate with; without a web limit nothing is taken off it.
        EXPECT_EQ(r.WebLimits[6], in.section.area) << c.name;
    }
}

TEST(WebSlendernessLimit, SectionsWithoutAWebLimit)
{
    // The members are compressed and their input still has the girder's web ratio of 120. Slot 0
    // stays 0 all the same, so here the section rules out the web, whereas a member in tension
    // still has its ratio recorded.
    const struct {
        int group;
        int family;
        int shape;
    } cases[] = {{6, 3, 6}, {10, 21, 55}, {5, 0, 0}, {4, 16, 57}};
    for (const auto& c : cases) {
        StrengthInput in = CompressedI(4, 0.0);
        in.section.group = c.group;
        in.section.family = c.family;
        in.section.shapeCode = c.shape;
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None);
        EXPECT_EQ(r.WebLimits[0], 0.0) << c.shape;
        EXPECT_EQ(r.WebLimits[4], 0.0) << c.shape;
    }
}

TEST(WebSlendernessLimit, GroupEightTakesTheCentralLimit)
{
    StrengthInput in = CompressedI(5, 1.0);
    in.section.group = 8;
    in.section.family = 8;
    in.section.shapeCode = 37;
    in.member.lambdaBar = 2.0;
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_NEAR(r.WebLimits[4], 1.23, 1e-12);  // 0.85 + 0.19·2, whatever m
}

TEST(WebSlendernessLimit, TeeStem)
{
    // hef = 20·0.01 = 0.2; bf 0.3 gives r = 1.5; lambdaBar 1:
    // (1 + 0.25·sqrt(0.5))·(0.4 + 0.07) = 0.553085, i.e. 16.204 < 20 as hef/t: fails.
    StrengthInput in = CompressedI(4, 0.0);
    in.section.group = 7;
    in.section.family = 7;
    in.section.shapeCode = 26;
    in.section.webRatio = 20.0;
    in.section.webThickness = 0.01;
    in.section.flangeWidth = 0.3;
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_NEAR(r.WebLimits[4], 0.5530850468, 1e-9);
    // For a tee stem the flag is set by the limit function itself, before a ratio is asked for.
    EXPECT_EQ(r.Flags & kFlagLocalStability, kFlagLocalStability);
    const StrengthOutcome ratio = WebLocalRatio(in, r);
    EXPECT_NEAR(ratio.ratio, 20.0 / 16.2039131347, 1e-9);

    // A flange narrower than the stem (r = 0.75): no limit, and the ratio is 0.
    in.section.flangeWidth = 0.15;
    // A new record is needed here: the flag raised by the first stem would otherwise still stand
    // and the check for 0 below would fail.
    r = PreparedRecord(in);
    ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_EQ(r.WebLimits[4], 0.0);
    EXPECT_EQ(r.Flags, 0);
    // A limit of 0 means that there is none, and the ratio is then 0 instead of a division by it.
    EXPECT_EQ(WebLocalRatio(in, r).ratio, 0.0);

    // lambdaBar 6 is held to 4: (1 + 0.25·sqrt(0.5))·(0.4 + 0.28) = 0.800208
    in.section.flangeWidth = 0.3;
    in.member.lambdaBar = 6.0;
    r = PreparedRecord(in);
    ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_NEAR(r.WebLimits[4], 1.1767766953 * 0.68, 1e-9);
}

TEST(WebSlendernessLimit, BoxPlatesInTheBendingPlane)
{
    // The sample box has lambdaBar 1.5, lambdaBarY 1 and lambdaBarZ 2, with m 0.4 about y and 0.5
    // about z, and u0 is 1.3 throughout. Central compression still interpolates with m, but takes
    // u1 from lambdaBar: 1.3 + 0.3375·0.4 = 1.435 with the webs larger and 1.3 + 0.3375·0.5 =
    // 1.46875 with equal pairs.
    const struct {
        const char* name;
        int state;
        double webRatio;
        double limit;
        double plate;
        double other;
    } cases[] = {
        // about y the webs: u1 = 1.45 (lambdaBarY 1), m 0.4: 1.3 + 0.15·0.4
        {"about y", 5, 40.0, 1.36, 40.0, 30.0},
        // about z the flanges: u1 = 1.9 (lambdaBarZ 2), m 0.5: 1.3 + 0.6·0.5
        {"about z", 6, 40.0, 1.6, 30.0, 40.0},
        // central: the pair of the larger ratio, m of its plane (y): u1 = 1.3 + 0.15·2.25
        {"central, webs larger", 4, 40.0, 1.3 + 0.3375 * 0.4, 40.0, 30.0},
        // flanges at least as slender: m of z
        {"central, equal", 4, 30.0, 1.3 + 0.3375 * 0.5, 30.0, 30.0},
    };
    for (const auto& c : cases) {
        StrengthInput in = CompressedBox(c.state);
        // The flanges stay at 30, so 40 makes the webs the more slender pair and 30 is the tie,
        // which goes to the flanges.
        in.section.webRatio = c.webRatio;
        in.member.etaY = in.member.etaZ = -1.0;  // no partly tensioned web
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None) << c.name;
        EXPECT_NEAR(r.WebLimits[4], c.limit, 1e-12) << c.name;
        // Slot 0 takes the pair that the limit is for and slot 1 the other one, so about z they
        // change places: 30 for the flanges, then 40 for the webs.
        EXPECT_EQ(r.WebLimits[0], c.plate) << c.name;
        EXPECT_EQ(r.WebLimits[1], c.other) << c.name;
        // Slots 2 and 3 are the same two ratios times k, for example 40·0.0341328 = 1.3653, the
        // form in which they compare with the limits.
        EXPECT_NEAR(r.WebLimits[2], PlateK() * c.plate, 1e-12) << c.name;
        EXPECT_NEAR(r.WebLimits[3], PlateK() * c.other, 1e-12) << c.name;
        // The web function also leaves u0 in the flange slot; FlangeSlendernessLimit starts from
        // it for a box.
        EXPECT_NEAR(r.WebLimits[5], 1.3, 1e-12) << c.name;
    }
}

TEST(FlangeSlendernessLimit, BendingOnly)
{
    const double k = PlateK();
    // In the plastic cases the limit grows with uk, by 0.11·uk where a = L and 0.16·uk elsewhere:
    // 0.33 and 0.48 at 3. At 5 the caps are the elastic limits 0.5 and 0.75. At 2 the limits are
    // 0.3 and 0.45, not the 0.22 and 0.32 of the slopes, so there is a lower bound too.
    const struct {
        const char* name;
        bool plastic;
        double uk;  // h/tw times k
        bool atBase;
        double limit;
    } cases[] = {
        {"elastic, a = L", false, 3.0, true, 0.5},
        {"elastic, a != L", false, 3.0, false, 0.75},
        {"plastic, u = 3/k, a = L", true, 3.0, true, 0.33},
        {"plastic, u = 3/k, a != L", true, 3.0, false, 0.48},
        {"plastic, u = 5/k, a = L", true, 5.0, true, 0.5},     // 0.55 capped
        {"plastic, u = 5/k, a != L", true, 5.0, false, 0.75},  // 0.8 capped
        {"plastic, u = 2/k, a = L", true, 2.0, true, 0.3},
        {"plastic, u = 2/k, a != L", true, 2.0, false, 0.45},
    };
    for (const auto& c : cases) {
        StrengthInput in = RolledBeamInBending();
        in.plastic.allowed = c.plastic;
        // Turned round from uk = (h/tw)·k, so that the depth gives the wanted uk for the sample's
        // own web thickness.
        in.section.depth = c.uk / k * in.section.webThickness;
        // A panel of 6 m is the a = L case and 2 m is a shorter panel, which has the higher limit.
        in.member.panelLength = c.atBase ? 6.0 : 2.0;
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(FlangeSlendernessLimit(in, r), StrengthFault::None) << c.name;
        EXPECT_NEAR(r.WebLimits[5], c.limit, 1e-9) << c.name;
        EXPECT_EQ(r.WebLimits[1], 6.0) << c.name;
    }
}

TEST(FlangeSlendernessLimit, Compression)
{
    const struct {
        const char* name;
        int group;
        int shape;
        double lambdaBar;
        bool atBase;
        double limit;
    } cases[] = {
        {"I, a = L", 1, 10, 1.0, true, 0.46},
        {"I, a != L", 1, 10, 1.0, false, 0.69},
        {"I, lambda held to 0.8", 1, 10, 0.5, true, 0.44},
        {"I, lambda held to 4", 1, 10, 5.0, true, 0.76},
        {"tee 7", 7, 26, 1.0, true, 0.46},
        {"angle 1, a = L", 6, 1, 1.0, true, 0.47},
        {"angle 1, a != L", 6, 1, 1.0, false, 0.68},
        {"paired 71", 6, 71, 1.0, true, 0.47},
        {"angle 3", 6, 3, 1.0, true, 0.51},
        {"channel group 8, a != L", 8, 37, 1.0, false, 0.51},
        {"family 6 keeps its limit", 6, 32, 1.0, true, 0.0},
    };
    for (const auto& c : cases) {
        StrengthInput in = CompressedI(4, 0.0);
        // Only the group and the shape code change; the family in the input stays the girder's.
        // The rows are therefore told apart by these two.
        in.section.group = c.group;
        in.section.shapeCode = c.shape;
        in.member.lambdaBar = c.lambdaBar;
        in.member.panelLength = c.atBase ? 6.0 : 2.0;
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(FlangeSlendernessLimit(in, r), StrengthFault::None) << c.name;
        EXPECT_NEAR(r.WebLimits[5], c.limit, 1e-12) << c.name;
    }
}

// The welded I with unequal flanges (shape code 48): its flanges 8 (fibre 1) and 15 (fibre 2) as
// bef/tf; a flange is checked where either of its tips is compressed (a positive stress), the
// larger of two compressed ones, both where neither is found so.
TEST(FlangeSlendernessLimit, UnequalFlangesCheckTheirCompressedFlanges)
{
    // The stress at a tip is sigmaN plus the bending stress of its fibre. In the third case that
    // is 5e7 + 1e8 = 1.5e8 at fibre 1 and 5e7 - 2e8 = -1.5e8 at fibre 2, so only the flange of 8
    // counts. In the fourth it is 6e7 and 3e7, both compressed, and the larger ratio 15 is taken.
    const struct {
        const char* name;
        int state;
        double sigmaN, sigmaY1, sigmaY2;
        double checked;
    } cases[] = {
        {"bending, fibre 1 compressed", 1, 0.0, 1.0e8, -2.0e8, 8.0},
        {"bending, fibre 2 compressed", 1, 0.0, -1.0e8, 2.0e8, 15.0},
        {"compression with bending, only fibre 1 compressed", 5, 5.0e7, 1.0e8, -2.0e8, 8.0},
        {"compression with bending, both compressed", 5, 5.0e7, 1.0e7, -2.0e7, 15.0},
        {"central compression", 4, 5.0e7, 0.0, 0.0, 15.0},
    };
    for (const auto& c : cases) {
        StrengthInput in = CompressedI(c.state, 0.0);
        // CompressedI sets N to 1e6, which would contradict a state of pure bending and the sigmaN
        // of 0 in those cases.
        if (c.state == 1) in.forces.N = 0.0;
        in.section.group = 9;
        in.section.family = 18;
        in.section.shapeCode = 48;
        in.section.flangeRatio = 8.0;
        in.section.flangeRatio2 = 15.0;
        in.stresses.sigmaN = c.sigmaN;
        in.stresses.sigmaY1 = c.sigmaY1;
        in.stresses.sigmaY2 = c.sigmaY2;
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(FlangeSlendernessLimit(in, r), StrengthFault::None) << c.name;
        EXPECT_EQ(r.WebLimits[1], c.checked) << c.name;
    }
}

TEST(FlangeSlendernessLimit, NoneForTubesOrTension)
{
    StrengthInput in = Tube();
    in.forces.N = 1.0e5;
    in.member.stressState = 4;
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(FlangeSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_EQ(r.WebLimits[5], 0.0);

    in = CompressedI(5, 0.0);
    in.forces.N = -1.0e5;
    r = PreparedRecord(in);
    ASSERT_EQ(FlangeSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_EQ(r.WebLimits[5], 0.0);
    // In tension the flange ratio is not recorded either, unlike the web ratio, which is kept in
    // slot 0 even without a limit.
    EXPECT_EQ(r.WebLimits[1], 0.0);
}

TEST(FlangeSlendernessLimit, BoxFlangesOfEccentricMembers)
{
    // Up to m = 0.3 the flange keeps u0, and from there to m = 1 the limit moves in a straight
    // line: 1.3 - 0.3·(0.65 - 0.3)/0.7 = 1.15. The last case has m = 1 as well but is central
    // compression, so the state decides whether m is used.
    const struct {
        const char* name;
        int state;
        double m;
        double lambdaBar;
        double limit;
    } cases[] = {
        {"m 0.3 keeps u0", 5, 0.3, 1.5, 1.3},
        // t = 1.0 (lambdaBar 1.5 <= 2 + 0.04·0.65): halfway from 1.3 at m 0.3 to 1.0 at m 1
        {"m 0.65", 5, 0.65, 1.5, 1.15},
        // lambdaBar 3 > 2.04: (0.4 + 0.9)·(1 - 0.01) = 1.287
        {"m 1", 5, 1.0, 3.0, 1.287},
        {"central keeps u0", 4, 1.0, 3.0, 1.3},
    };
    for (const auto& c : cases) {
        StrengthInput in = CompressedBox(c.state);
        in.member.eccentricityY = c.m;
        in.member.lambdaBar = c.lambdaBar;
        CODE_Result r = PreparedRecord(in);
        // Box flanges read their starting value u0 from this slot, and in central compression it
        // is the result. It is set by hand because WebSlendernessLimit is not called here.
        r.WebLimits[5] = 1.3;  // as the web limit left it
        ASSERT_EQ(FlangeSlendernessLimit(in, r), StrengthFault::None) << c.name;
        EXPECT_NEAR(r.WebLimits[5], c.limit, 1e-12) << c.name;
    }
}

TEST(PlateRatios, WebAndFlangeAgainstTheirLimits)
{
    const double k = PlateK();
    const struct {
        const char* name;
        int group;
        int state;
        double web;
        double webLimit;
        double flange;
        double flangeLimit;
        double webRatio;
        double flangeRatio;
        bool fails;
    } cases[] = {
        // 120 / (1.45/k) = 2.824; an I web beyond its limit is taken by the reduced area
        {"I web in compression", 1, 4, 120.0, 1.45, 7.3, 0.46, 120.0 * k / 1.45, 7.3 * k / 0.46, false},
        // the beam web: 500 / (3.2/k) = 5.333 stays; 600 gives 6.400 and fails
        {"beam web 500", 1, 1, 500.0, 3.2, 6.0, 0.5, 500.0 * k / 3.2, 6.0 * k / 0.5, false},
        {"beam web 600", 1, 1, 600.0, 3.2, 6.0, 0.5, 600.0 * k / 3.2, 6.0 * k / 0.5, true},
        // a flange beyond its limit fails: 20 / (0.5/k) = 1.365
        {"flange 20", 1, 1, 40.0, 3.2, 20.0, 0.5, 40.0 * k / 3.2, 20.0 * k / 0.5, true},
        // not for boxes
        {"box flange 40", 3, 5, 40.0, 1.36, 40.0, 1.3, 40.0 * k / 1.36, 40.0 * k / 1.3, false},
        // no limits: no ratios
        {"no limits", 1, 1, 40.0, 0.0, 6.0, 0.0, 0.0, 0.0, false},
    };
    for (const auto& c : cases) {
        StrengthInput in = RolledBeamInBending();
        in.section.group = c.group;
        in.member.stressState = c.state;
        // The record starts empty and the four slots are filled by hand, so the ratios are tested
        // apart from the functions that work out the limits.
        CODE_Result r;
        r.WebLimits[0] = c.web;
        r.WebLimits[1] = c.flange;
        r.WebLimits[4] = c.webLimit;
        r.WebLimits[5] = c.flangeLimit;
        EXPECT_NEAR(WebLocalRatio(in, r).ratio, c.webRatio, 1e-9) << c.name;
        EXPECT_NEAR(FlangeLocalRatio(in, r).ratio, c.flangeRatio, 1e-9) << c.name;
        // Both ratio calls above work on the same record and either may raise the flag, so this is
        // read after the two of them.
        EXPECT_EQ((r.Flags & kFlagLocalStability) != 0, c.fails) << c.name;
    }
}

}  // namespace

namespace {

using namespace steelru;
using namespace steelru::strength_testing;

// A slenderness that is not a number gives no limit: the point is not checkable.
TEST(PlateLimits, SlendernessNotANumberIsAFault)
{
    StrengthInput in = WeldedGirder();
    in.forces.N = 1.0e6;
    in.member.stressState = 4;
    // NaN compares false with every bound, so holding a slenderness to a range does not catch it;
    // it has to be found on its own.
    in.member.lambdaBar = std::numeric_limits<double>::quiet_NaN();
    CODE_Result r = PreparedRecord(in);
    EXPECT_EQ(WebSlendernessLimit(in, r), StrengthFault::SectionValue);
    EXPECT_EQ(FlangeSlendernessLimit(in, r), StrengthFault::SectionValue);
    // The fault must not leave NaN behind in the record, whichever of the two functions met it.
    for (double v : r.WebLimits) EXPECT_TRUE(std::isfinite(v));

    // Without E there is no conditional slenderness.
    in = WeldedGirder();
    // The input is built again, so lambdaBar is a number once more and the fault can only come
    // from E = 0. It is a different fault, because k = sqrt(Ry/E) cannot be formed.
    in.forces.N = 1.0e6;
    in.member.stressState = 4;
    in.material.E = 0.0;
    r = PreparedRecord(in);
    EXPECT_EQ(WebSlendernessLimit(in, r), StrengthFault::DesignStrength);
    EXPECT_EQ(FlangeSlendernessLimit(in, r), StrengthFault::DesignStrength);
}

}  // namespace
