// woodfr's bending line over a record filled by hand: every head of force cases 0 to 8, normal
// and in fire design, with woodfr's equation numbers and the column form entered above a
// relative slenderness of 0.3; a stopped run's line.
#include <gtest/gtest.h>

#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodfr/results/fr_verification_lines.h"
#include "modules/woodfr/results/tests/fr_lines_fixture.h"

namespace {

using woodfr::BendingAxialLines;

class FrBendingLine : public woodfr_test::FrLinesTest {};

// The fixture's record: N/A 6 MPa (8 in tension case 0), σm,y,d 12 at fibre 1 (governing 11),
// σm,z,d 3 (governing 2.5), ft,0,d 16, fc,0,d 20, fm,y,d 24, fm,z,d 25, km 0.75, kc,y 0.8,
// kc,z 0.6, axial ratio 0.3. Unless a row says otherwise the column combination governs (0.7 >
// 0.4) with the even equation 2, in the column form (λrel,y 0.8, λrel,z 0.9); the tail shows the
// largest ratio, 0.7.
using FrHeadCase = timberfwtest::BendingHeadCase;

constexpr SHORT kFrNoBuckling = timberfw::kFlagNoBuckling;

const FrHeadCase kFrHeads[] = {
    {.name = "tension", .forceCase = 0, .expected = "T21145 = 8/16 =   0.7   < 1  (6.1)"},
    {.name = "tension, fire", .forceCase = 0, .fire = true, .expected = "T21443 = 8/16 =   0.7   < 1  (6.1)"},
    // |-12|/24 = 0.5; fire: 11/24 = 0.458333
    {.name = "My", .forceCase = 1, .expected = "Sig_m,y,d/f m,y,d = 12/24 = 0.5 < 1   (6.11)"},
    {.name = "My, fire", .forceCase = 1, .fire = true,
     .expected = "Sig_m,y,d,fi/f m,y,d,fi = 11/24 = 0.4583 < 1   (6.11)"},
    {.name = "Mz", .forceCase = 2, .expected = "T21148 = 3/25 =   0.7   < 1  (6.12)"},
    {.name = "Mz, fire", .forceCase = 2, .fire = true, .expected = "T21446 = 2.5/25 =   0.7   < 1  (6.12)"},
    {.name = "My Mz, even", .forceCase = 3, .expected = "T21149 = 0.75*12/24 + 3/25 =   0.7   < 1  (6.12)"},
    {.name = "My Mz, odd", .forceCase = 3, .buckIndex = 1,
     .expected = "T21150 = 12/24 + 0.75*3/25 =   0.7   < 1  (6.11)"},
    // The cross-section combination governs with its index 3 (odd).
    {.name = "My Mz, fire odd", .forceCase = 3, .fire = true, .combined = 0.9,
     .expected = "T21448 = 11/24 + 0.75*2.5/25 =   0.9   < 1  (6.11)"},
    {.name = "My Mz, fire even", .forceCase = 3, .fire = true,
     .expected = "T21447 = 0.75*11/24 + 2.5/25 =   0.7   < 1  (6.12)"},
    // 6/20 = 0.3, no kc (the stability line shows it).
    {.name = "compression", .forceCase = 4, .expected = "T21153 = 6/20  = 0.3 < 1   (6.23-4)"},
    {.name = "compression, fire", .forceCase = 4, .fire = true, .expected = "T21451 = 6/20  = 0.3 < 1   (6.23-4)"},
    {.name = "N My, column even", .forceCase = 5,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 6/(0.6*20) + 0.75*11/24 =   0.7   < 1  (6.24)"},
    {.name = "N My, column odd", .forceCase = 5, .buckIndex = 1,
     .expected = "Sig_c,0,d/(kc,y*f c,0,d) + Sig_m,y,d/f m,y,d = 6/(0.8*20) + 11/24 =   0.7   < 1  (6.23)"},
    {.name = "N My, no column check", .forceCase = 5, .flags = kFrNoBuckling,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (6/20)^2 + 11/24 =   0.7   < 1  (6.19)"},
    {.name = "N My, cross-section governs", .forceCase = 5, .combined = 0.9,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (6/20)^2 + 11/24 =   0.9   < 1  (6.19)"},
    // λrel,y up to 0.3 and λrel,z below 0.3: the cross-section form.
    {.name = "N My, lamRel 0.3 and 0.2", .forceCase = 5, .lamRelY = 0.3, .lamRelZ = 0.2,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (6/20)^2 + 11/24 =   0.7   < 1  (6.19)"},
    {.name = "N My, lamRel 0.3 and 0.3", .forceCase = 5, .lamRelY = 0.3, .lamRelZ = 0.3,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 6/(0.6*20) + 0.75*11/24 =   0.7   < 1  (6.24)"},
    {.name = "N My, lamRel 0.31 and 0.2", .forceCase = 5, .buckIndex = 1, .lamRelY = 0.31, .lamRelZ = 0.2,
     .expected = "Sig_c,0,d/(kc,y*f c,0,d) + Sig_m,y,d/f m,y,d = 6/(0.8*20) + 11/24 =   0.7   < 1  (6.23)"},
    // woodeu's limit 0.5 would give the cross-section form here.
    {.name = "N My, lamRel 0.5 and 0.4", .forceCase = 5, .lamRelY = 0.5, .lamRelZ = 0.4,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 6/(0.6*20) + 0.75*11/24 =   0.7   < 1  (6.24)"},
    // The record's axial stress is already that of the net section.
    {.name = "N My, tension", .forceCase = 5, .n = -1000.0, .expected = "T21156 = 6/16 + 12/24 =   0.7   < 1  (6.17)"},
    // Compression is N above the zero tolerance, as the engine's checks take it.
    {.name = "N My, N at the tolerance", .forceCase = 5, .n = 1e-12,
     .expected = "T21156 = 6/16 + 12/24 =   0.7   < 1  (6.17)"},
    {.name = "N My, fire column odd", .forceCase = 5, .fire = true, .buckIndex = 1,
     .expected = "Sig_c,0,d,fi/(kc,y*f c,0,d,fi) + Sig_m,y,d,fi/f m,y,d,fi = 6/(0.8*20) + 11/24 =   0.7   < 1  (6.23)"},
    {.name = "N My, fire cross-section", .forceCase = 5, .fire = true, .flags = kFrNoBuckling,
     .expected = "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,y,d,fi/f m,y,d,fi = (6/20)^2 + 11/24 =   0.7   < 1  (6.19)"},
    {.name = "N My, fire tension", .forceCase = 5, .fire = true, .n = -1000.0,
     .expected = "T21454 = 6/16 + 11/24 =   0.7   < 1  (6.17)"},
    {.name = "N Mz, cross-section", .forceCase = 6, .flags = kFrNoBuckling,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,z,d/f m,z,d = (6/20)^2 + 2.5/25 =   0.7   < 1  (6.20)"},
    {.name = "N Mz, column odd", .forceCase = 6, .buckIndex = 1,
     .expected = "Sig_c,0,d/(kc,y*f c,0,d) + km*Sig_m,z,d/f m,z,d = 6/(0.8*20) + 0.75*2.5/25 =   0.7   < 1  (6.23)"},
    {.name = "N Mz, column even", .forceCase = 6,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + Sig_m,z,d/f m,z,d = 6/(0.6*20) + 2.5/25 =   0.7   < 1  (6.24)"},
    {.name = "N Mz, tension", .forceCase = 6, .n = -1000.0, .expected = "T21162 = 6/16 + 3/25 =   0.7   < 1  (6.18)"},
    {.name = "N Mz, fire column even", .forceCase = 6, .fire = true,
     .expected = "Sig_c,0,d,fi/(kc,z*f c,0,d,fi) + Sig_m,z,d,fi/f m,z,d,fi = 6/(0.6*20) + 2.5/25 =   0.7   < 1  (6.24)"},
    {.name = "N Mz, fire tension", .forceCase = 6, .fire = true, .n = -1000.0,
     .expected = "T21460 = 6/16 + 2.5/25 =   0.7   < 1  (6.18)"},
    // Three terms: the formula only, the values in the tail's ratio.
    {.name = "N My Mz, cross-section odd", .forceCase = 7, .combined = 0.9,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d =   0.9   < 1  (6.19)"},
    {.name = "N My Mz, column odd", .forceCase = 7, .buckIndex = 1,
     .expected = "(Sig_c,0,d/kc,y*f c,0,d) + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d =   0.7   < 1  (6.23)"},
    {.name = "N My Mz, cross-section even", .forceCase = 7, .flags = kFrNoBuckling,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d =   0.7   < 1  (6.20)"},
    {.name = "N My Mz, column even", .forceCase = 7,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d =   0.7   < 1  (6.24)"},
    {.name = "N My Mz, tension odd", .forceCase = 7, .n = -1000.0, .buckIndex = 1,
     .expected = "T21173 =   0.7   < 1  (6.17)"},
    {.name = "N My Mz, tension even", .forceCase = 7, .n = -1000.0, .expected = "T21172 =   0.7   < 1  (6.18)"},
    {.name = "N My Mz, fire column even", .forceCase = 7, .fire = true,
     .expected = "(Sig_c,0,d,fi/kc,z*f c,0,d,fi) + km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi =   0.7   < 1  "
                 "(6.24)"},
    {.name = "N My Mz, fire tension odd", .forceCase = 7, .fire = true, .n = -1000.0, .buckIndex = 1,
     .expected = "T21471 =   0.7   < 1  (6.17)"},
    {.name = "N My Mz, fire tension even", .forceCase = 7, .fire = true, .n = -1000.0,
     .expected = "T21470 =   0.7   < 1  (6.18)"},
    {.name = "no force", .forceCase = 8, .expected = ""},
    {.name = "no force, fire", .forceCase = 8, .fire = true, .expected = ""},
};

TEST_F(FrBendingLine, EveryHeadOfEveryForceCaseNormalAndInFire)
{
    for (const FrHeadCase& c : kFrHeads) {
        SCOPED_TRACE(c.name);
        SetHeadCase(c);
        EXPECT_EQ(Line(BendingAxialLines), c.expected);
    }
}

// The largest ratio negative: between bars; at the ratio limit the member passes, as its status
// does; beyond it '>'.
TEST_F(FrBendingLine, TailAtAndAroundTheLimit)
{
    struct FrTailCase {
        double largest;
        const char* tail;
    };
    const FrTailCase cases[] = {
        {1.0, " =   1   < 1  (6.12)"},
        {1.001, " =   1.001   > 1  (6.12)"},
        {-0.2, " = | -0.2 | < 1  (6.12)"},
    };
    record_.ForceCase = 2;
    for (const FrTailCase& c : cases) {
        SCOPED_TRACE(c.largest);
        record_.RatioAxial = c.largest;
        record_.RatioCombined = c.largest;
        record_.RatioCombinedBuck = c.largest;
        EXPECT_EQ(Line(BendingAxialLines), std::string("T21148 = 3/25") + c.tail);
    }
}

// A run that stopped shows the formula, "not checkable" and why, never its quotients.
TEST_F(FrBendingLine, StoppedRunIsNotCheckable)
{
    record_.ForceCase = 1;
    record_.CheckFlags = timberfw::kFlagDesignDataInvalid;
    EXPECT_EQ(Line(BendingAxialLines), "Sig_m,y,d/f m,y,d: not checkable (design data not valid)");
}

// A zero design strength leaves the quotient of case 1 empty and never '<'.
TEST_F(FrBendingLine, ZeroStrengthShowsNoQuotient)
{
    record_.ForceCase = 1;
    record_.FmYd = 0.0;
    EXPECT_EQ(Line(BendingAxialLines), "Sig_m,y,d/f m,y,d = 12/0 =  > 1   (6.11)");
}

}  // namespace
