// The verification line of bending, axial force and their combinations: every head by force
// case, sign of N, cross-section or column form and parity of the governing equation, normal
// and in fire design, and the tail with the largest ratio against the ratio limit.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/verif_lines_fixture.h"
#include "host/objects/unit_tables.h"
#include "platform/testing/test_paths.h"

namespace {

using timberfw::BendingAxialLines;
using timberfwtest::VerifLinesTest;

// Adds nothing to the base fixture and only gives these tests a suite name of their own.
// GoogleTest builds a new fixture object for each test, so changes to the record do not reach the
// next test, but the rows of a loop inside one test share the same record.
class BendingAxialLineTest : public VerifLinesTest {};

// The fixture's record: N/A 6 or 8 MPa (tension case 0), σm,y,d 12 (fire: governing 11), σm,z,d
// 3 (fire: governing 2.5), ft,0,d 16, fc,0,d 20, fm,y,d 24, fm,z,d 25, km 0.75, kc,y 0.8,
// kc,z 0.6, ratios: axial 0.3, combinations below. The largest ratio is the combinations' larger.
using HeadCase = timberfwtest::BendingHeadCase;

// In a row's flags this turns the column form into the cross-section form, although both
// slendernesses stay above 0.5 and the stability ratio 0.7 still governs: "N My, no buckling"
// expects (6/20)^2 where the same row without the flag expects 6/(0.6*20).
constexpr SHORT kNoBuckling = timberfw::kFlagNoBuckling;

// Unless a row says otherwise the stability combination governs (0.7 > 0.4) with the even
// equation 2, in the column form (both relative slendernesses above 0.5).
const HeadCase kHeads[] = {
    {.name = "tension", .forceCase = 0, .expected = "T21145 = 8/16 =   0.7   < 1  [5.1.2]"},
    {.name = "tension, fire", .forceCase = 0, .fire = true, .expected = "T21443 = 8/16 =   0.7   < 1  [5.1.2]"},
    // 12/24 = 0.5; fire 11/24 = 0.458333
    {.name = "My", .forceCase = 1, .expected = "Sig_m,y,d/f m,y,d = 12/24 = 0.5 < 1   [5.1.6b]"},
    {.name = "My, fire", .forceCase = 1, .fire = true,
     .expected = "Sig_m,y,d,fi/f m,y,d,fi = 11/24 = 0.4583 < 1   [5.1.6b]"},
    {.name = "Mz", .forceCase = 2, .expected = "T21148 = 3/25 =   0.7   < 1  [5.1.6a]"},
    {.name = "Mz, fire", .forceCase = 2, .fire = true, .expected = "T21446 = 2.5/25 =   0.7   < 1  [5.1.6a]"},
    {.name = "My Mz, even", .forceCase = 3, .expected = "T21149 = 0.75*12/24 + 3/25 =   0.7   < 1  [5.1.6a]"},
    {.name = "My Mz, odd stability equation", .forceCase = 3, .buckIndex = 1,
     .expected = "T21150 = 12/24 + 0.75*3/25 =   0.7   < 1  [5.1.6b]"},
    {.name = "My Mz, negative odd equation", .forceCase = 3, .buckIndex = -1,
     .expected = "T21150 = 12/24 + 0.75*3/25 =   0.7   < 1  [5.1.6b]"},
    // The strength combination governs: its index 3 (odd), not the stability one.
    {.name = "My Mz, strength governs odd", .forceCase = 3, .combined = 0.9,
     .expected = "T21150 = 12/24 + 0.75*3/25 =   0.9   < 1  [5.1.6b]"},
    {.name = "My Mz, strength governs even", .forceCase = 3, .combined = 0.9, .combinedIndex = 4, .buckIndex = 1,
     .expected = "T21149 = 0.75*12/24 + 3/25 =   0.9   < 1  [5.1.6a]"},
    // Equal ratios: the stability combination's equation.
    {.name = "My Mz, equal ratios", .forceCase = 3, .combined = 0.7, .combinedIndex = 4, .buckIndex = 1,
     .expected = "T21150 = 12/24 + 0.75*3/25 =   0.7   < 1  [5.1.6b]"},
    {.name = "My Mz, fire odd", .forceCase = 3, .fire = true, .combined = 0.9,
     .expected = "T21448 = 11/24 + 0.75*2.5/25 =   0.9   < 1  [5.1.6b]"},
    {.name = "My Mz, fire even", .forceCase = 3, .fire = true,
     .expected = "T21447 = 0.75*11/24 + 2.5/25 =   0.7   < 1  [5.1.6a]"},
    // 6/20 = 0.3
    {.name = "compression", .forceCase = 4, .expected = "T21153 = 6/20  = 0.3 < 1   [5.2.1]"},
    {.name = "compression, fire", .forceCase = 4, .fire = true, .expected = "T21451 = 6/20  = 0.3 < 1   [5.2.1]"},
    {.name = "N My, column even", .forceCase = 5,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 6/(0.6*20) + 0.75*11/24 =   0.7   < 1  [5.2.1e]"},
    {.name = "N My, column odd", .forceCase = 5, .buckIndex = 1,
     .expected = "Sig_c,0,d/(kc,y*f c,0,d) + Sig_m,y,d/f m,y,d = 6/(0.8*20) + 11/24 =   0.7   < 1  [5.2.1f]"},
    {.name = "N My, no buckling", .forceCase = 5, .flags = kNoBuckling,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (6/20)^2 + 11/24 =   0.7   < 1  [5.1.10a]"},
    {.name = "N My, strength governs", .forceCase = 5, .combined = 0.9,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (6/20)^2 + 11/24 =   0.9   < 1  [5.1.10a]"},
    // λrel,y at most 0.5 and λrel,z below 0.5: the cross-section form; λrel,z 0.5 is a column.
    {.name = "N My, stocky", .forceCase = 5, .lamRelY = 0.5, .lamRelZ = 0.4,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (6/20)^2 + 11/24 =   0.7   < 1  [5.1.10a]"},
    {.name = "N My, lamRelZ 0.5", .forceCase = 5, .lamRelY = 0.5, .lamRelZ = 0.5,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 6/(0.6*20) + 0.75*11/24 =   0.7   < 1  [5.2.1e]"},
    {.name = "N My, lamRelY above 0.5", .forceCase = 5, .lamRelY = 0.51, .lamRelZ = 0.4,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 6/(0.6*20) + 0.75*11/24 =   0.7   < 1  [5.2.1e]"},
    {.name = "N My, tension", .forceCase = 5, .n = -1000.0,
     .expected = "T21156 = 6/16 + 12/24 =   0.7   < 1  [5.1.9a]"},
    // Compression is N above the zero tolerance, as the engine takes it.
    {.name = "N My, N at the tolerance", .forceCase = 5, .n = 1e-12,
     .expected = "T21156 = 6/16 + 12/24 =   0.7   < 1  [5.1.9a]"},
    {.name = "N My, N above the tolerance", .forceCase = 5, .n = 2e-12,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 6/(0.6*20) + 0.75*11/24 =   0.7   < 1  [5.2.1e]"},
    {.name = "N My, fire no buckling", .forceCase = 5, .fire = true, .flags = kNoBuckling,
     .expected = "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,y,d,fi/f m,y,d,fi = (6/20)^2 + 11/24 =   0.7   < 1  [5.1.10a]"},
    {.name = "N My, fire column odd", .forceCase = 5, .fire = true, .buckIndex = 1,
     .expected = "Sig_c,0,d,fi/(kc,y*f c,0,d,fi) + Sig_m,y,d,fi/f m,y,d,fi = 6/(0.8*20) + 11/24 =   0.7   < 1  [5.2.1f]"},
    {.name = "N My, fire column even", .forceCase = 5, .fire = true,
     .expected = "Sig_c,0,d,fi/(kc,z*f c,0,d,fi) + km*Sig_m,y,d,fi/f m,y,d,fi = 6/(0.6*20) + 0.75*11/24 =   0.7   < 1  "
                 "[5.2.1e]"},
    {.name = "N My, fire tension", .forceCase = 5, .fire = true, .n = -1000.0,
     .expected = "T21454 = 6/16 + 11/24 =   0.7   < 1  [5.1.9a]"},
    {.name = "N Mz, no buckling", .forceCase = 6, .flags = kNoBuckling,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,z,d/f m,z,d = (6/20)^2 + 2.5/25 =   0.7   < 1  [5.1.10b]"},
    {.name = "N Mz, column odd", .forceCase = 6, .buckIndex = 1,
     .expected = "Sig_c,0,d/(kc,y*f c,0,d) + km*Sig_m,z,d/f m,z,d = 6/(0.8*20) + 0.75*2.5/25 =   0.7   < 1  [5.2.1f]"},
    {.name = "N Mz, column even", .forceCase = 6,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + Sig_m,z,d/f m,z,d = 6/(0.6*20) + 2.5/25 =   0.7   < 1  [5.2.1e]"},
    {.name = "N Mz, tension", .forceCase = 6, .n = -1000.0,
     .expected = "T21162 = 6/16 + 3/25 =   0.7   < 1  [5.1.9b]"},
    {.name = "N Mz, fire no buckling", .forceCase = 6, .fire = true, .flags = kNoBuckling,
     .expected = "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,z,d,fi/f m,z,d,fi = (6/20)^2 + 2.5/25 =   0.7   < 1  [5.1.10b]"},
    {.name = "N Mz, fire column odd", .forceCase = 6, .fire = true, .buckIndex = 1,
     .expected = "Sig_c,0,d,fi/(kc,y*f c,0,d,fi) + km*Sig_m,z,d,fi/f m,z,d,fi = 6/(0.8*20) + 0.75*2.5/25 =   0.7   < 1  "
                 "[5.2.1f]"},
    {.name = "N Mz, fire column even", .forceCase = 6, .fire = true,
     .expected = "Sig_c,0,d,fi/(kc,z*f c,0,d,fi) + Sig_m,z,d,fi/f m,z,d,fi = 6/(0.6*20) + 2.5/25 =   0.7   < 1  [5.2.1e]"},
    {.name = "N Mz, fire tension", .forceCase = 6, .fire = true, .n = -1000.0,
     .expected = "T21460 = 6/16 + 2.5/25 =   0.7   < 1  [5.1.9b]"},
    {.name = "N My Mz, cross-section odd", .forceCase = 7, .combined = 0.9,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d =   0.9   < 1  [5.1.10a]"},
    {.name = "N My Mz, column odd", .forceCase = 7, .buckIndex = 1,
     .expected = "(Sig_c,0,d/kc,y*f c,0,d) + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d =   0.7   < 1  [5.2.1f]"},
    {.name = "N My Mz, cross-section even", .forceCase = 7, .flags = kNoBuckling,
     .expected = "(Sig_c,0,d/f c,0,d)^2 + km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d =   0.7   < 1  [5.1.10b]"},
    {.name = "N My Mz, column even", .forceCase = 7,
     .expected = "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d =   0.7   < 1  [5.2.1e]"},
    {.name = "N My Mz, tension odd", .forceCase = 7, .n = -1000.0, .buckIndex = 1,
     .expected = "T21173 =   0.7   < 1  [5.1.9b]"},
    {.name = "N My Mz, tension even", .forceCase = 7, .n = -1000.0, .expected = "T21172 =   0.7   < 1  [5.1.9b]"},
    {.name = "N My Mz, fire cross-section odd", .forceCase = 7, .fire = true, .combined = 0.9,
     .expected = "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,y,d,fi/f m,y,d,fi + km*Sig_m,z,d,fi/f m,z,d,fi =   0.9   < 1  "
                 "[5.1.10a]"},
    {.name = "N My Mz, fire column odd", .forceCase = 7, .fire = true, .buckIndex = 1,
     .expected = "(Sig_c,0,d,fi/kc,y*f c,0,d,fi) + Sig_m,y,d,fi/f m,y,d,fi + km*Sig_m,z,d,fi/f m,z,d,fi =   0.7   < 1  "
                 "[5.2.1f]"},
    {.name = "N My Mz, fire cross-section even", .forceCase = 7, .fire = true, .flags = kNoBuckling,
     .expected = "(Sig_c,0,d,fi/f c,0,d,fi)^2 + km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi =   0.7   < 1  "
                 "[5.1.10b]"},
    {.name = "N My Mz, fire column even", .forceCase = 7, .fire = true,
     .expected = "(Sig_c,0,d,fi/kc,z*f c,0,d,fi) + km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi =   0.7   < 1  "
                 "[5.2.1e]"},
    {.name = "N My Mz, fire tension odd", .forceCase = 7, .fire = true, .n = -1000.0, .buckIndex = 1,
     .expected = "T21471 =   0.7   < 1  [5.1.9b]"},
    {.name = "N My Mz, fire tension even", .forceCase = 7, .fire = true, .n = -1000.0,
     .expected = "T21470 =   0.7   < 1  [5.1.9b]"},
    {.name = "no force", .forceCase = 8, .expected = ""},
    {.name = "no force, fire", .forceCase = 8, .fire = true, .expected = ""},
    {.name = "case beyond the table", .forceCase = 9, .expected = ""},
    {.name = "negative case", .forceCase = -1, .expected = ""},
};

// Compares the whole line, blanks included, so a row fixes the symbol, the numbers under it, the
// ratio and the clause together. A T with a number is a text of the language library, which shows
// which text was picked. In "My Mz, strength governs odd" 0.9 exceeds 0.7, so the strength index 3
// decides: it is odd, km goes to the z term and the clause is 5.1.6b.
TEST_F(BendingAxialLineTest, EveryHeadOfEveryForceCase)
{
    // The rows run on one record, and a cold row often follows a fire one: "My" comes after
    // "tension, fire" and must show 12/24, not 11/24. A field added to the rows therefore has to
    // be set for each of them, also where the row leaves it at its default.
    for (const HeadCase& c : kHeads) {
        // Puts the row's name into a failure message. With EXPECT instead of ASSERT below, the
        // loop goes on after a failing row and reports the others too.
        SCOPED_TRACE(c.name);
        SetHeadCase(c);
        EXPECT_EQ(Line(BendingAxialLines), c.expected);
    }
}

// The tail: the largest of the axial and combination ratios by signed value, between bars when
// negative, '<' up to the ratio limit inclusive.
TEST_F(BendingAxialLineTest, TailComparesTheLargestRatioWithTheLimit)
{
    // A NaN compares false with every number, so a plain maximum could pass over it and a bare
    // "ratio > limit" would read as satisfied. The rows using these two values demand '>' and a
    // blank in place of the number, whichever of the ratios carries the value.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct TailCase {
        const char* name;
        double axial;
        double combined;
        double combinedBuck;
        // Both compared and printed: a limit of 0.8 ends the line in "< 0.8", and 0.81 against it
        // in "> 0.8".
        double limit;
        // Only what follows the head. A ratio that is not negative stands between three blanks on
        // each side, a negative one between bars with single blanks, and the comparison needs
        // these blanks exactly.
        const char* tail;
    };
    // The choice goes by signed value, the comparison by magnitude. Of -0.2, -0.5 and -0.3 the
    // largest is -0.2, although -0.5 is larger in size. Of -1.5, -2 and -3 it is -1.5, and its
    // magnitude 1.5 is over the limit of 1, so the tail shows '>'.
    const TailCase cases[] = {
        {"stability governs", 0.0, 0.4, 0.7, 1.0, " =   0.7   < 1  [5.1.6a]"},
        {"axial governs", 0.95, 0.4, 0.7, 1.0, " =   0.95   < 1  [5.1.6a]"},
        {"strength governs", 0.3, 0.8, 0.7, 1.0, " =   0.8   < 1  [5.1.6a]"},
        {"at the limit", 0.3, 0.4, 1.0, 1.0, " =   1   < 1  [5.1.6a]"},
        {"just below the limit", 0.3, 0.4, 0.9999, 1.0, " =   0.9999   < 1  [5.1.6a]"},
        {"just above the limit", 0.3, 0.4, 1.001, 1.0, " =   1.001   > 1  [5.1.6a]"},
        {"at a limit of 0.8", 0.3, 0.4, 0.8, 0.8, " =   0.8   < 0.8  [5.1.6a]"},
        {"above a limit of 0.8", 0.3, 0.4, 0.81, 0.8, " =   0.81   > 0.8  [5.1.6a]"},
        {"all negative", -0.2, -0.5, -0.3, 1.0, " = | -0.2 | < 1  [5.1.6a]"},
        {"negative beyond the limit", -1.5, -2.0, -3.0, 1.0, " = | -1.5 | > 1  [5.1.6a]"},
        {"negative at the limit", -1.0, -2.0, -3.0, 1.0, " = | -1 | < 1  [5.1.6a]"},
        // A ratio that is not a number governs and never passes; it shows no number.
        {"not a number", 0.3, 0.4, kNaN, 1.0, " =      > 1  [5.1.6a]"},
        {"infinite", 0.3, kInf, 0.7, 1.0, " =      > 1  [5.1.6a]"},
        {"axial not a number", kNaN, 0.4, 0.7, 1.0, " =      > 1  [5.1.6a]"},
    };
    // Bending about z alone keeps the same head and the same clause 5.1.6a whichever ratio
    // governs, so only the tail differs between the rows. Force cases 1 and 4 would not do here,
    // since they end with a quotient of their own. The loop never changes the force case, so
    // setting it once is enough.
    record_.ForceCase = 2;
    for (const TailCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row writes all three ratios and the limit, so nothing stays behind from the row
        // before. The limit matters as much as the ratios: the rows at 0.8 are followed by rows at
        // 1.0.
        record_.RatioAxial = c.axial;
        record_.RatioCombined = c.combined;
        record_.RatioCombinedBuck = c.combinedBuck;
        record_.RatioLimit = c.limit;
        // The tail is not the quotient of the head: 3/25 is 0.12, while the line ends with the
        // largest of the record's ratios. That is why one fixed head can stand before all these
        // tails.
        EXPECT_EQ(Line(BendingAxialLines), std::string("T21148 = 3/25") + c.tail);
    }
}

// Force cases 1 and 4 end with a quotient of their own stresses: case 1 its magnitude, case 4
// signed; both compare the magnitude.
TEST_F(BendingAxialLineTest, OwnQuotientsAtAndAroundTheLimit)
{
    struct QuotientCase {
        const char* name;
        SHORT forceCase;
        // Signed, as the record holds it. The line shows its magnitude in MPa, so -24e6 appears as
        // 24.
        double demand;    // σm,y,d (case 1) or N/A (case 4), Pa
        double strength;  // fm,y,d or fc,0,d, Pa
        const char* expected;
    };
    // In case 4 the terms appear without sign but the quotient keeps it: -6 over 20 shows as 6/20
    // = -0.3 and passes, while -22 over 20 gives -1.1 and fails on its magnitude. With a strength
    // of 0, a stress leaves the ratio blank and shows '>', whereas no stress at all gives 0 and
    // '<'.
    const QuotientCase cases[] = {
        {"bending at the limit", 1, -24e6, 24e6, "Sig_m,y,d/f m,y,d = 24/24 = 1 < 1   [5.1.6b]"},
        // 23.9/24 = 0.995833, 24.1/24 = 1.004167
        {"bending below", 1, 23.9e6, 24e6, "Sig_m,y,d/f m,y,d = 23.9/24 = 0.9958 < 1   [5.1.6b]"},
        {"bending above", 1, -24.1e6, 24e6, "Sig_m,y,d/f m,y,d = 24.1/24 = 1.004 > 1   [5.1.6b]"},
        {"bending without strength", 1, -12e6, 0.0, "Sig_m,y,d/f m,y,d = 12/0 =  > 1   [5.1.6b]"},
        {"no bending, no strength", 1, 0.0, 0.0, "Sig_m,y,d/f m,y,d = 0/0 = 0 < 1   [5.1.6b]"},
        {"compression at the limit", 4, 20e6, 20e6, "T21153 = 20/20  = 1 < 1   [5.2.1]"},
        // 20.02/20 = 1.001
        {"compression above", 4, 20.02e6, 20e6, "T21153 = 20.02/20  = 1.001 > 1   [5.2.1]"},
        {"negative stress", 4, -6e6, 20e6, "T21153 = 6/20  = -0.3 < 1   [5.2.1]"},
        {"negative beyond the limit", 4, -22e6, 20e6, "T21153 = 22/20  = -1.1 > 1   [5.2.1]"},
        {"compression without strength", 4, 6e6, 0.0, "T21153 = 6/0  =  > 1   [5.2.1]"},
    };
    for (const QuotientCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The two force cases write different fields, so the record is filled afresh for each row.
        // It has to come before the assignments below, or it could overwrite the row's own values.
        FillRecord();
        // The force case also decides where the row's two numbers go: bending stress and strength
        // about y for case 1, axial stress and compressive strength for case 4. Each conditional
        // names the field itself, so the assignment changes the record and not a copy.
        record_.ForceCase = c.forceCase;
        (c.forceCase == 1 ? record_.SigMyd1 : record_.SigN0d) = c.demand;
        (c.forceCase == 1 ? record_.FmYd : record_.Fc0d) = c.strength;
        EXPECT_EQ(Line(BendingAxialLines), c.expected);
    }
}

// The record's axial stress is already that of the net section (the engine divides by the
// factor): the line shows it as stored, not divided again.
TEST_F(BendingAxialLineTest, TensionShowsTheStoredNetStress)
{
    // A factor other than 1 makes a second division visible: 8 MPa would turn into 8/0.8 = 10 and
    // the 6 MPa of the combination into 7.5, so the unchanged 8/16 and 6/16 below show that the
    // line leaves the stored stress alone.
    definition_.NetSectionFactor = 0.8;
    record_.ForceCase = 0;
    EXPECT_EQ(Line(BendingAxialLines), "T21145 = 8/16 =   0.7   < 1  [5.1.2]");
    record_.ForceCase = 5;
    // Only the sign of this force counts for the line: negative selects the tension form with the
    // tensile strength 16. The 6 in the line comes from the stress in the record, not from these
    // 1000 N.
    SetForces({.axial = -1000.0});
    EXPECT_EQ(Line(BendingAxialLines), "T21156 = 6/16 + 12/24 =   0.7   < 1  [5.1.9a]");
}

// Only the combinations with N read the axial force; one the host cannot give leaves their line
// empty rather than choosing a form on a stand-in value.
TEST_F(BendingAxialLineTest, AnAxialForceTheHostCannotGiveLeavesTheCombinationEmpty)
{
    // For N with My the sign of the axial force selects between the tension and the compression
    // form, so a failed read leaves no ground for either of them.
    forces_->Log().FailCall(host::ForcesData::SlotGetAxialForce, 0, E_FAIL);
    record_.ForceCase = 5;
    EXPECT_EQ(Line(BendingAxialLines), "");
    // The fault is still in place here. Bending about z alone has no form that depends on N, so
    // its line has to come out complete.
    record_.ForceCase = 2;
    EXPECT_EQ(Line(BendingAxialLines), "T21148 = 3/25 =   0.7   < 1  [5.1.6a]");

    // The fault is cleared first, so that the empty line below comes from the missing forces
    // object alone. This is a second way to have no axial force: nothing is bound that could be
    // asked.
    forces_->Log().ClearFaults();
    hostData_.BindForces(nullptr);
    record_.ForceCase = 6;
    EXPECT_EQ(Line(BendingAxialLines), "");
    // Force case 0 is tension by definition, so its line needs no sign of N and is written even
    // without a forces object.
    record_.ForceCase = 0;
    EXPECT_EQ(Line(BendingAxialLines), "T21145 = 8/16 =   0.7   < 1  [5.1.2]");
}

// Without the language library the symbol is empty; the numbers are still written.
TEST_F(BendingAxialLineTest, WithoutTheLanguageLibraryTheSymbolIsEmpty)
{
    // Unloading the library takes away only the symbol. The blank and the equals sign before the
    // numbers remain, so the expected line starts with a blank.
    timberfw::ThisModule().Language().FreeLibrary();
    record_.ForceCase = 0;
    EXPECT_EQ(Line(BendingAxialLines), " = 8/16 =   0.7   < 1  [5.1.2]");
}

// In the host's units: 1 Pa = 1e-7 kN/cm2, so 8 MPa is 0.8 and 16 MPa 1.6.
TEST_F(BendingAxialLineTest, StressesInTheHostsUnits)
{
    // Stops the test if the unit system cannot be set, since the numbers below would then say
    // nothing about the conversion.
    ASSERT_EQ(units_->Init(host::UNIT_SYSTEM_CM), S_OK);
    units_->SetUnitMode(1);
    record_.ForceCase = 0;
    // Only the two stresses change with the units. The ratio 0.7 and the limit 1 have no dimension
    // and stay as in the MPa line.
    EXPECT_EQ(Line(BendingAxialLines), "T21145 = 0.8/1.6 =   0.7   < 1  [5.1.2]");
}

TEST_F(BendingAxialLineTest, WithoutARecordTheLineIsEmpty)
{
    // Host data, language and definition are given again as valid objects, so the null record is
    // the only thing absent. The line function has to return an empty text in that case and must
    // not read through the pointer.
    context_.Init(&hostData_, &timberfw::ThisModule().Language(), nullptr, &definition_);
    EXPECT_EQ(Line(BendingAxialLines), "");
}

// The module's English library, its parts joined in name order as the build joins them.
std::string EnglishLibrary()
{
    namespace fs = std::filesystem;
    // The relative steps count directory levels up from the test members' directory, so moving
    // either that directory or the language sources means adjusting them.
    const fs::path dir = fs::path(test_paths::FromBin(TIMBERFW_TEST_MEMBERS_DIR)) / "../../../../host/lang/woodeu_001";
    std::vector<fs::path> parts;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".rc") parts.push_back(entry.path());
    // A directory iterator returns its entries in no specified order. Without the sort the joined
    // text could differ between machines or file systems.
    std::sort(parts.begin(), parts.end());
    std::ostringstream joined;
    // The temporary file stream lives until the end of the statement, so its buffer is still valid
    // while it is copied.
    for (const fs::path& part : parts) joined << std::ifstream(part).rdbuf();
    return joined.str();
}

// The English symbols put km on the term whose numbers the line shows with it.
TEST_F(BendingAxialLineTest, EnglishSymbolsMatchTheirNumbers)
{
    // Unloaded before the file is replaced, so that the symbols below come from the English text
    // written here and not from the library that served the other tests of this suite.
    timberfw::ThisModule().Language().FreeLibrary();
    Write("timberfw_001.dll", EnglishLibrary());
    ASSERT_TRUE(context_.BuildLangDllPath(1));
    struct EnglishCase {
        SHORT forceCase;
        bool fire;
        double n;
        SHORT buckIndex;
        const char* expected;
    };
    // These rows repeat heads that the large table knows only by text number: the first one is
    // T21150 there, the second T21447. An odd index puts km on the z term, as in 12/24 +
    // 0.75*3/25, and an even one on the y term, as in 0.75*11/24 + 2.5/25. Symbol and numbers come
    // from different places, so only a comparison with the real texts shows that they agree.
    const EnglishCase cases[] = {
        {3, false, 0.0, 1,
         "Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d = 12/24 + 0.75*3/25 =   0.7   < 1  [5.1.6b]"},
        {3, true, 0.0, 2,
         "km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi = 0.75*11/24 + 2.5/25 =   0.7   < 1  [5.1.6a]"},
        {0, false, 0.0, 2, "Sig_t,0,d/f t,0,d = 8/16 =   0.7   < 1  [5.1.2]"},
        {5, true, -1000.0, 2, "Sig_t,0,d,fi/f t,0,d,fi + Sig_m,y,d,fi/f m,y,d,fi = 6/16 + 11/24 =   0.7   < 1  [5.1.9a]"},
        {7, false, -1000.0, 1, "Sig_t,0,d/f t,0,d + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d =   0.7   < 1  [5.1.9b]"},
    };
    for (const EnglishCase& c : cases) {
        // These rows have no name, so the expected line identifies the row in a failure message.
        SCOPED_TRACE(c.expected);
        // Each row sets all four inputs directly, the fire flag and the force included, so the
        // rows can be reordered or extended without one influencing another.
        record_.ForceCase = c.forceCase;
        record_.IsFire = c.fire ? 1 : 0;
        record_.CombinedBuckIndex = c.buckIndex;
        // The zero in the bending rows only clears the force, as their lines do not read it. In
        // the rows with N the -1000 selects the tension symbols.
        SetForces({.axial = c.n});
        EXPECT_EQ(Line(BendingAxialLines), c.expected);
    }
    // Checks a different line function against the same English texts. The last row leaves its
    // force and index behind, and only the force case and the fire flag are set again. The symbol
    // must carry kcrit and the fi suffix to match the 0.9 and the fire stress 11 among the
    // numbers.
    record_.ForceCase = 1;
    record_.IsFire = 1;
    EXPECT_EQ(Line(timberfw::StabilityLines), "Sig_m,y,d,fi/(kcrit*f m,y,d,fi) = 11/(0.9*24) = 0.55 < 1   [5.2.2b]");
}

}  // namespace
