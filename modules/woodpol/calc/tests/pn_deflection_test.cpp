// The deflection search over a combination with kdef, the scaled check and the largest ratio,
// worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/woodpol/calc/pn_deflection.h"
#include "modules/woodpol/calc/tests/pn_deflection_fake_host.h"

namespace {

using woodpol::PN_DeflectionSettings;
using woodpol::PN_DeflectionTextBlock;
using woodpol::PN_DeflectionWork;
using woodpol_test::FakeDeflectionHost;
using woodpol_test::FakeLoadCase;

constexpr double mm = 1e-3;

// Case 11: permanent, load-duration class 1, uy peaking at 10 mm at point 6. Case 12: variable,
// class 3, uy peaking at 6 mm at point 6, uz at 4 mm at point 4 (1 mm at point 6). One
// combination step 1.35 x 11 + 1.5 x 12; two items, whose displacements are X -5 and 3 mm,
// Y 1 and -4 mm.
FakeDeflectionHost CombinationHost()
{
    FakeDeflectionHost host;
    FakeLoadCase permanent{1, 1, 11, {}, {}};
    FakeLoadCase variable{2, 3, 12, {}, {}};
    const double peak[11] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
    const double uz[11] = {0, 1, 2, 4, 2, 1, 0, 0, 0, 0, 0};
    for (std::size_t p = 0; p < 11; ++p) {
        permanent.y[p] = 2.0 * peak[p] * mm;
        variable.y[p] = 1.2 * peak[p] * mm;
        variable.z[p] = uz[p] * mm;
    }
    host.cases = {{11, permanent}, {12, variable}};
    host.steps = {{{11, 1.35}, {12, 1.5}}};
    host.items = 2;
    host.displacements = {{1, {-5 * mm, 1 * mm}}, {2, {3 * mm, -4 * mm}}};
    return host;
}

// Every check on, member 8 m long, service class 1, the default limits: L/200 = 40 mm,
// L/300 = 26.667 mm, L/150 = 53.333 mm.
PN_DeflectionSettings AllChecks()
{
    PN_DeflectionSettings s;
    s.DispXOn = s.DispYOn = s.DeflYOn = s.DeflZOn = s.DeflYZOn = s.DeflInstYOn = s.DeflInstZOn = true;
    s.MemberLength = 8.0;
    s.TimbClass = 1;
    return s;
}

struct Search {
    PN_DeflectionWork work;
    PN_DeflectionTextBlock block;
    int result = -1;
};

Search RunSearch(FakeDeflectionHost& host, const PN_DeflectionSettings& s)
{
    Search r;
    r.result = woodpol::FindGoverningDeflections(host, s, r.work, r.block);
    return r;
}

// Service class 1: kdef 0.6 for class 1, 0.25 for class 3.
// final y = 1.35 (1 + 0.6) uy11 + 1.5 (1 + 0.25) uy12, at point 6: 21.6 + 11.25 = 32.85 mm;
// final z = 1.875 uz12, at point 4: 7.5 mm; instantaneous y = 1.5 uy12 = 9 mm (point 6),
// instantaneous z = 1.5 uz12 = 6 mm (point 4); resultant at point 6: sqrt(32.85^2 + 1.875^2)
// = 32.903467 mm (point 5: 26.55, point 4: 21.09). Displacements: 5 mm (item 1), 4 mm (item 2).
TEST(PnDeflections, CombinationWithKdef)
{
    FakeDeflectionHost host = CombinationHost();
    const Search r = RunSearch(host, AllChecks());
    EXPECT_EQ(host.divisionCount, 11);
    EXPECT_NEAR(r.block.DeflFinY, 32.85 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflFinZ, 7.5 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflInstY, 9.0 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflInstZ, 6.0 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflFinYZ, 32.90346676 * mm, 1e-11);
    EXPECT_NEAR(r.block.DispX, 5.0 * mm, 1e-12);
    EXPECT_NEAR(r.block.DispY, 4.0 * mm, 1e-12);
    EXPECT_EQ(r.block.TextFinY, "1.35(1+0.6)*11 + 1.5(1+0.25)*12");
    EXPECT_EQ(r.block.TextFinZ, "1.35(1+0.6)*11 + 1.5(1+0.25)*12");
    EXPECT_EQ(r.block.TextFinYZ, "1.35(1+0.6)*11 + 1.5(1+0.25)*12");
    EXPECT_EQ(r.block.TextInstY, "1.5*12");
    EXPECT_EQ(r.block.TextInstZ, "1.5*12");
    EXPECT_EQ(r.block.TextDispX, "C100/1/1");
    EXPECT_EQ(r.block.TextDispY, "C100/2/1");
    EXPECT_EQ(r.block.States, woodpol::PnDeflectionStates{}) << "every check found its value";
    EXPECT_EQ(r.result, 1);
    EXPECT_FALSE(r.work.NotCheckable);
}

// Ratios against L / limit: final y 32.85 / 40 = 0.82125, instantaneous y 9 / 26.667 = 0.3375,
// resultant 32.903467 / 40 = 0.8225867 governs. Scaled by a = 2 (z) and b = 1 (y): the resultant
// keeps its case's components, sqrt(32.85^2 + (2 1.875)^2) = 33.063348 mm, ratio 0.8265837;
// final z 15 mm, instantaneous z 12 mm, all within. With b = 1.25 final y is 41.0625 > 40: fails.
TEST(PnDeflections, LargestRatioAndScaledCheck)
{
    FakeDeflectionHost host = CombinationHost();
    const PN_DeflectionSettings s = AllChecks();
    Search r = RunSearch(host, s);
    EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, r.block), 0.8225866691, 1e-9);
    EXPECT_EQ(woodpol::CheckDeflections(s, r.work, r.block, 2.0, 1.0), 1);
    EXPECT_NEAR(r.block.DeflFinYZ, 33.06334829 * mm, 1e-11);
    EXPECT_NEAR(r.block.DeflFinZ, 15.0 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflInstZ, 12.0 * mm, 1e-12);
    EXPECT_NEAR(r.block.DispX, 5.0 * mm, 1e-12) << "displacements are not scaled";
    EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, r.block), 0.8265837072, 1e-9);
    EXPECT_EQ(woodpol::CheckDeflections(s, r.work, r.block, 1.0, 1.25), 0);
    EXPECT_NEAR(r.block.DeflFinY, 41.0625 * mm, 1e-12);
}

// Service class 3, a permanent case of class 1, factor 1.35, 10 mm: 1.35 (1 + 2.0) 10 = 40.5 mm,
// the term "1.35(1+2)*7". A variable case of class 5 (kdef 0): instantaneous and final equal,
// both "1.5*8".
TEST(PnDeflections, TermsAndKdefByClass)
{
    FakeDeflectionHost host;
    FakeLoadCase permanent{1, 1, 7, {}, {}};
    FakeLoadCase instant{2, 5, 8, {}, {}};
    permanent.y[5] = 10 * mm;
    instant.y[2] = 2 * mm;
    host.cases = {{1, permanent}, {2, instant}};
    PN_DeflectionSettings s;
    s.DeflYOn = s.DeflInstYOn = true;
    s.MemberLength = 8.0;
    s.TimbClass = 3;
    host.steps = {{{1, 1.35}}};
    Search r = RunSearch(host, s);
    EXPECT_NEAR(r.block.DeflFinY, 40.5 * mm, 1e-12);
    EXPECT_EQ(r.block.TextFinY, "1.35(1+2)*7");

    host.steps = {{{2, 1.5}}};
    r = RunSearch(host, s);
    EXPECT_NEAR(r.block.DeflFinY, 3.0 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflInstY, 3.0 * mm, 1e-12);
    EXPECT_EQ(r.block.TextFinY, "1.5*8");
    EXPECT_EQ(r.block.TextInstY, "1.5*8");
}

// A service class outside 1..3 reads the nearest row: class 7 as 3 (kdef 2.0 for load-duration
// class 1: 1 (1 + 2) 10 = 30 mm), class 0 as 1 (kdef 0.6: 16 mm).
TEST(PnDeflections, ServiceClassOutsideTheTable)
{
    FakeDeflectionHost host;
    FakeLoadCase permanent{1, 1, 2, {}, {}};
    permanent.y[5] = 10 * mm;
    host.cases = {{1, permanent}};
    host.steps = {{{1, 1.0}}};
    PN_DeflectionSettings s;
    s.DeflYOn = true;
    s.MemberLength = 8.0;
    const struct {
        int serviceClass;
        double final;
    } cases[] = {{7, 30.0 * mm}, {0, 16.0 * mm}, {-3, 16.0 * mm}};
    for (const auto& c : cases) {
        s.TimbClass = c.serviceClass;
        EXPECT_NEAR(RunSearch(host, s).block.DeflFinY, c.final, 1e-12) << c.serviceClass;
    }
}

// A later step whose point is larger governs with its own terms: step 1, 1.6 x 10 = 16 mm; step
// 2 of a case of load-duration class 5 (kdef 0), 2 x 10 = 20 mm.
TEST(PnDeflections, ALaterStepGovernsWithItsTerms)
{
    FakeDeflectionHost host;
    FakeLoadCase permanent{1, 1, 3, {}, {}};
    FakeLoadCase instant{2, 5, 4, {}, {}};
    permanent.y[5] = 10 * mm;
    instant.y[5] = 10 * mm;
    host.cases = {{1, permanent}, {2, instant}};
    host.steps = {{{1, 1.0}}, {{2, 2.0}}};
    PN_DeflectionSettings s;
    s.DeflYOn = true;
    s.MemberLength = 8.0;
    const Search r = RunSearch(host, s);
    EXPECT_NEAR(r.block.DeflFinY, 20.0 * mm, 1e-12);
    EXPECT_EQ(r.block.TextFinY, "2*4");
}

// What the load cases give each check alone, over 1.0 x case 11 (permanent, class 1, 10 mm in y
// at point 6, nothing in z) + 1.5 x case 12 (variable, class 3), every check on, 8 m:
// - case 12 permanent: no variable load case, so both instantaneous checks are 0 without a term;
//   the final z, 0 in every combination, is none as well; the final y 1.6 x 10 + 1.5 x 1.25 x 6
//   = 27.25 mm stands, and the search passes.
// - case 12 variable without deflection in z: the instantaneous z is none (no load case adds to
//   it), the instantaneous y found.
// - a load-duration class of case 11 outside 1 to 5 (0, -3, 6): the final checks have no kdef,
//   so no value, and are not checkable; the instantaneous ones stand.
// - a nature outside the host's codes (0, 8): neither sum has its value.
// - a simple case: the instantaneous checks have no value; its final y, 0 (below the noise of its
//   limit, 1e-6 x 8 m / 200 = 4e-8 m), is none, as a combination's 0 is; 12 mm is found.
// A check not checkable leaves the ratio of the others (no ratio lacking); the search fails.
TEST(PnDeflections, WhatTheLoadCasesGiveEachCheck)
{
    using B = woodpol::PnDeflectionBasis;
    const auto floor = [](int natureOf12, int classOf11, int natureOf11) {
        FakeDeflectionHost host = CombinationHost();
        host.cases.at(11).y = {};
        host.cases.at(11).y[5] = 10 * mm;
        host.cases.at(11).durationClass = classOf11;
        host.cases.at(11).nature = natureOf11;
        host.cases.at(12).z = {};
        host.cases.at(12).nature = natureOf12;
        host.steps = {{{11, 1.0}, {12, 1.5}}};
        host.items = 1;
        return host;
    };
    const struct {
        const char* name;
        FakeDeflectionHost host;
        B finY, finZ, finYZ, instY, instZ;
        int result;
    } rows[] = {
        {"no variable case", floor(1, 1, 1), B::Found, B::NoLoadCase, B::Found, B::NoVariableCase, B::NoVariableCase, 1},
        {"variable, nothing in z", floor(2, 1, 1), B::Found, B::NoLoadCase, B::Found, B::Found, B::NoLoadCase, 1},
        {"class 0", floor(2, 0, 1), B::DurationClassOutside, B::DurationClassOutside, B::DurationClassOutside,
         B::Found, B::NoLoadCase, 0},
        {"class -3", floor(2, -3, 1), B::DurationClassOutside, B::DurationClassOutside, B::DurationClassOutside,
         B::Found, B::NoLoadCase, 0},
        {"class 6", floor(2, 6, 1), B::DurationClassOutside, B::DurationClassOutside, B::DurationClassOutside,
         B::Found, B::NoLoadCase, 0},
        {"nature 0", floor(2, 1, 0), B::NatureOutside, B::NatureOutside, B::NatureOutside, B::NatureOutside,
         B::NatureOutside, 0},
        {"nature 8", floor(8, 1, 1), B::NatureOutside, B::NatureOutside, B::NatureOutside, B::NatureOutside,
         B::NatureOutside, 0},
    };
    PN_DeflectionSettings s = AllChecks();
    s.DispXOn = s.DispYOn = false;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeDeflectionHost host = row.host;
        const Search r = RunSearch(host, s);
        const woodpol::PnDeflectionStates expected{B::Found, B::Found, row.finY, row.finZ, row.finYZ, row.instY, row.instZ};
        EXPECT_EQ(r.block.States, expected);
        EXPECT_EQ(r.result, row.result);
        EXPECT_EQ(r.work.NotCheckable, row.result == 0);
        EXPECT_FALSE(r.work.NoRatio);
    }
    FakeDeflectionHost host = floor(1, 1, 1);
    const Search none = RunSearch(host, s);
    EXPECT_NEAR(none.block.DeflFinY, 27.25 * mm, 1e-12);
    EXPECT_EQ(none.block.DeflInstY, 0.0);
    EXPECT_EQ(none.block.TextInstY, "");
    // 27.25 / 40: the checks without terms weigh 0.
    EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, none.block), 0.68125, 1e-12);

    // Class 0: the instantaneous y 1.5 x 6 = 9 mm over L/300 = 26.667 mm, 0.3375, is the ratio left.
    host = floor(2, 0, 1);
    const Search unfounded = RunSearch(host, s);
    EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, unfounded.block), 0.3375, 1e-12);

    host.simple = true;
    const Search simple = RunSearch(host, s);
    EXPECT_EQ(simple.block.States[woodpol::kPnCheckInstY], B::SimpleCase);
    EXPECT_EQ(simple.block.States[woodpol::kPnCheckFinY], B::NoLoadCase);
    host.caseY = 12 * mm;
    EXPECT_EQ(RunSearch(host, s).block.States[woodpol::kPnCheckFinY], B::Found);
}

// Step 1 = 1.0 x 11 (permanent, class 1, 10 mm at point 6) + 1.0 x 12 (variable, class 4: kdef 0
// in service class 1); step 2 = 1.0 x 11 + 1.0 x 13, a case of no nature of the host, first met
// in step 2. Only the final y is asked, L/200 = 40 mm of the 8 m member. Step 1 is read whole:
// 1.6 x 10 + 34 = 50 mm, ratio 1.25, fails whatever step 2 would add: the check fails by it, the
// block marks the part that decides it, and the search fails. With 12 at 14 mm, 16 + 14 = 30 mm,
// 0.75, which step 2 could still fail: the check is not checkable and the block unmarked. Scaled
// by 0.5 (25 mm), the failing part decides no more. The case of the cause is named by its step.
TEST(PnDeflections, ACombinationReadWholeDecidesACheckBesideOneNotRead)
{
    const auto host = [](double uy12) {
        FakeDeflectionHost h;
        FakeLoadCase permanent{1, 1, 11, {}, {}};
        FakeLoadCase variable{2, 4, 12, {}, {}};
        FakeLoadCase other{0, 4, 13, {}, {}};
        permanent.y[5] = 10 * mm;
        variable.y[5] = uy12;
        other.y[5] = 4 * mm;
        h.cases = {{11, permanent}, {12, variable}, {13, other}};
        h.steps = {{{11, 1.0}, {12, 1.0}}, {{11, 1.0}, {13, 1.0}}};
        return h;
    };
    PN_DeflectionSettings s;
    s.DeflYOn = true;
    s.MemberLength = 8.0;
    s.TimbClass = 1;
    FakeDeflectionHost failing = host(34 * mm);
    Search r = RunSearch(failing, s);
    EXPECT_EQ(r.block.States[woodpol::kPnCheckFinY], woodpol::PnDeflectionBasis::NatureOutside);
    EXPECT_NEAR(r.block.DeflFinY, 50 * mm, 1e-12);
    EXPECT_EQ(r.block.TextFinY, "1(1+0.6)*11 + 1*12");
    EXPECT_TRUE(r.block.ReadPart);
    EXPECT_EQ(r.result, 0);
    EXPECT_FALSE(r.work.NotCheckable);
    EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, r.block), 1.25, 1e-12);
    const timbercommon::CauseCase* behind = r.work.Causes.Of(timbercommon::CaseCause::Nature);
    ASSERT_NE(behind, nullptr);
    EXPECT_EQ(*behind, (timbercommon::CauseCase{13, 2, "C100/2/1"}));
    EXPECT_EQ(woodpol::CheckDeflections(s, r.work, r.block, 1.0, 0.5), 0);
    EXPECT_NEAR(r.block.DeflFinY, 25 * mm, 1e-12);
    EXPECT_FALSE(r.block.ReadPart);
    EXPECT_TRUE(r.work.NotCheckable);

    FakeDeflectionHost passing = host(14 * mm);
    r = RunSearch(passing, s);
    EXPECT_NEAR(r.block.DeflFinY, 30 * mm, 1e-12);
    EXPECT_FALSE(r.block.ReadPart);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.work.NotCheckable);
    EXPECT_EQ(woodpol::MaxDeflectionRatio(s, r.block), 0.0);
}

// A simple case: its deflections without creep, the resultant from the two final values with the
// final-y text; the instantaneous checks asked of it get no term, so the search is not checkable
// (never a pass at ratio 0); without them it passes.
TEST(PnDeflections, SimpleCase)
{
    FakeDeflectionHost host;
    host.simple = true;
    host.caseY = -12 * mm;
    host.caseZ = 5 * mm;
    PN_DeflectionSettings s = AllChecks();
    s.DispXOn = s.DispYOn = false;
    const Search r = RunSearch(host, s);
    EXPECT_NEAR(r.block.DeflFinY, 12 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflFinYNoCamber, -12 * mm, 1e-12) << "before camber the sign is kept";
    EXPECT_NEAR(r.block.DeflFinYZ, 13 * mm, 1e-12);
    EXPECT_EQ(r.block.DeflInstY, 0.0);
    EXPECT_EQ(r.block.DeflInstZ, 0.0);
    EXPECT_EQ(r.block.TextFinY, "C100/1/1");
    EXPECT_EQ(r.block.TextFinYZ, "C100/1/1");
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.work.NotCheckable);

    s.DeflInstYOn = s.DeflInstZOn = false;
    const Search final = RunSearch(host, s);
    EXPECT_EQ(final.result, 1);
    EXPECT_FALSE(final.work.NotCheckable);
}

// A combination of the permanent case 11 alone (10 mm at point 6, load-duration class 1, kdef
// 0.6), 1.0 x 11, with the instantaneous and the final deflection in y asked, 8 m long: no
// variable action, so the instantaneous deflection is 0 and is checked; the final one, 1.6 x 10 =
// 16 mm, passes L/200 = 40 mm and fails L/2500 = 3.2 mm at 5 times it, never "not checkable".
// A case of none of the host's natures in place of the variable action leaves the instantaneous
// deflection without a value.
TEST(PnDeflections, InstantaneousDeflectionOfPermanentActionsAlone)
{
    FakeDeflectionHost host = CombinationHost();
    host.steps = {{{11, 1.0}}};
    host.items = 1;
    PN_DeflectionSettings s;
    s.DeflYOn = s.DeflInstYOn = true;
    s.MemberLength = 8.0;
    const struct {
        double finalLimit;
        int result;
    } cases[] = {{200.0, 1}, {2500.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finalLimit);
        s.DeflYLimit = c.finalLimit;
        FakeDeflectionHost fresh = host;
        const Search r = RunSearch(fresh, s);
        EXPECT_EQ(r.result, c.result);
        EXPECT_FALSE(r.work.NotCheckable);
        EXPECT_TRUE(r.work.TakenInstY);
        EXPECT_EQ(r.block.DeflInstY, 0.0);
        EXPECT_NEAR(r.block.DeflFinY, 16.0 * mm, 1e-12);
        EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, r.block), 16.0 / (8000.0 / c.finalLimit), 1e-9);
    }
    host.cases[12].nature = 0;
    host.steps = {{{11, 1.0}, {12, 1.5}}};
    const Search other = RunSearch(host, s);
    EXPECT_EQ(other.result, 0);
    EXPECT_TRUE(other.work.NotCheckable);
}

// No check switched on: the search passes and the ratio is 0.
TEST(PnDeflections, NoCheckAsked)
{
    FakeDeflectionHost host = CombinationHost();
    const PN_DeflectionSettings s;
    const Search r = RunSearch(host, s);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(woodpol::MaxDeflectionRatio(s, r.block), 0.0);
}

// A value exactly L / limit passes: 6 m / 200 = 30 mm.
TEST(PnDeflections, ValueEqualToLimitPasses)
{
    PN_DeflectionSettings s;
    s.DeflYOn = true;
    s.MemberLength = 6.0;
    PN_DeflectionWork work;
    work.TakenFinY = true;
    work.KeptFinY = 0.03;
    PN_DeflectionTextBlock block;
    EXPECT_EQ(woodpol::CheckDeflections(s, work, block, 1.0, 1.0), 1);
    EXPECT_EQ(woodpol::CheckDeflections(s, work, block, 1.0, 1.0 + 1e-9), 0);
}

// The given camber is added before the magnitudes: |32.85 - 5| = 27.85 mm, instantaneous
// |9 - 5| = 4 mm; the values before camber stay. With another camber mode nothing is added.
TEST(PnDeflections, CamberOfTheGivenValues)
{
    PN_DeflectionSettings s = AllChecks();
    s.CamberOn = true;
    s.CamberY = -5 * mm;
    FakeDeflectionHost host = CombinationHost();
    Search r = RunSearch(host, s);
    EXPECT_NEAR(r.block.DeflFinY, 27.85 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflInstY, 4.0 * mm, 1e-12);
    EXPECT_NEAR(r.block.DeflFinYNoCamber, 32.85 * mm, 1e-12);
    s.CamberMode = 1;
    host = CombinationHost();
    r = RunSearch(host, s);
    EXPECT_NEAR(r.block.DeflFinY, 32.85 * mm, 1e-12);
}

// A camber alone is no deflection. The 4 m C24 beam with a camber of -16 mm, its one case 11 of 16
// mm at mid-span (point 6) alone in its step, the final y against L/300 = 13.3333 mm: read
// (permanent, class 1, kdef 0.6) 1.6 x 16 = 25.6 mm, |25.6 - 16| = 9.6 mm, 0.72. Of a class
// without kdef (7), or of no nature of the host, no step gave the sum a term: the block holds 0
// and no case, not the 16 mm of the camber, and the check is not checkable. The instantaneous check
// in y beside it (L/300) has no variable case to read: its sum holds 0, read whole or not, never
// the camber alone (16 / 13.3333 = 1.2).
TEST(PnDeflections, ACamberAloneIsNoDeflection)
{
    using B = woodpol::PnDeflectionBasis;
    const struct {
        const char* name;
        int nature, durationClass;
        B basis;
        double finY;
        const char* text;
        double ratio;
        int result;
        B instBasis;
    } rows[] = {
        {"read", 1, 1, B::Found, 9.6 * mm, "1(1+0.6)*11", 0.72, 1, B::NoVariableCase},
        {"class 7", 1, 7, B::DurationClassOutside, 0.0, "", 0.0, 0, B::NoVariableCase},
        {"nature 9", 9, 1, B::NatureOutside, 0.0, "", 0.0, 0, B::NatureOutside},
    };
    PN_DeflectionSettings s;
    s.DeflYOn = s.DeflInstYOn = true;
    s.DeflYLimit = s.DeflInstYLimit = 300.0;
    s.MemberLength = 4.0;
    s.CamberOn = true;
    s.CamberY = -16 * mm;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeDeflectionHost host;
        FakeLoadCase only{row.nature, row.durationClass, 11, {}, {}};
        only.y[5] = 16 * mm;
        host.cases = {{11, only}};
        host.steps = {{{11, 1.0}}};
        const Search r = RunSearch(host, s);
        EXPECT_EQ(r.block.States[woodpol::kPnCheckFinY], row.basis);
        EXPECT_EQ(r.block.States[woodpol::kPnCheckInstY], row.instBasis);
        EXPECT_EQ(r.block.DeflInstY, 0.0);
        EXPECT_EQ(r.block.TextInstY, "");
        EXPECT_NEAR(r.block.DeflFinY, row.finY, 1e-12);
        EXPECT_EQ(r.block.TextFinY, row.text);
        EXPECT_FALSE(r.block.ReadPart);
        EXPECT_EQ(r.result, row.result);
        EXPECT_EQ(r.work.NotCheckable, row.result == 0);
        EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, r.block), row.ratio, 1e-12);
    }
}

// The governing values persist from one search to the next until they are reset.
TEST(PnDeflections, GoverningValuesPersistUntilReset)
{
    FakeDeflectionHost host = CombinationHost();
    const PN_DeflectionSettings s = AllChecks();
    Search r = RunSearch(host, s);
    host.steps = {{{12, 1.0}}};  // final y now 1.25 x 6 = 7.5 mm
    woodpol::FindGoverningDeflections(host, s, r.work, r.block);
    EXPECT_NEAR(r.block.DeflFinY, 32.85 * mm, 1e-12);
    woodpol::ResetDeflectionResults(r.work);
    woodpol::FindGoverningDeflections(host, s, r.work, r.block);
    EXPECT_NEAR(r.block.DeflFinY, 7.5 * mm, 1e-12);
}

// Checks that cannot be evaluated are neither passed nor failed: no member length or limit above
// 0, a resultant asked without both final checks (never searched), no item at all, a failed host
// read, or a scale that is no number. The ratio never takes them.
TEST(PnDeflections, ChecksThatCannotBeEvaluated)
{
    const auto notCheckable = [](FakeDeflectionHost host, const PN_DeflectionSettings& s) {
        const Search r = RunSearch(host, s);
        EXPECT_EQ(r.result, 0);
        EXPECT_TRUE(r.work.NotCheckable);
        EXPECT_TRUE(std::isfinite(woodpol::MaxDeflectionRatio(s, r.block)));
    };
    PN_DeflectionSettings s = AllChecks();
    s.MemberLength = 0.0;
    notCheckable(CombinationHost(), s);
    s = AllChecks();
    s.DeflInstYLimit = -300.0;
    notCheckable(CombinationHost(), s);
    s = PN_DeflectionSettings{};
    s.MemberLength = 8.0;
    s.DeflYZOn = true;
    notCheckable(CombinationHost(), s);
    FakeDeflectionHost empty = CombinationHost();
    empty.items = 0;
    notCheckable(empty, AllChecks());
    FakeDeflectionHost failing = CombinationHost();
    failing.failed = true;
    notCheckable(failing, AllChecks());

    // A deflection that is no number at one point is not dropped by the larger values around it.
    FakeDeflectionHost nan = CombinationHost();
    nan.cases.at(11).y[2] = std::numeric_limits<double>::quiet_NaN();
    notCheckable(nan, AllChecks());

    s = AllChecks();
    s.DeflYLimit = 0.0;
    FakeDeflectionHost host = CombinationHost();
    Search r = RunSearch(host, s);
    // Without final y the resultant's 0.8225867 governs.
    EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, r.block), 0.8225866691, 1e-9);
    s = AllChecks();
    host = CombinationHost();
    r = RunSearch(host, s);
    EXPECT_EQ(woodpol::CheckDeflections(s, r.work, r.block, std::numeric_limits<double>::quiet_NaN(), 1.0), 0);
    EXPECT_TRUE(r.work.NotCheckable);

    // A divisor n above 1e12 or not above 1e-12 forms no limit to weigh against (8 m / 1e300 would
    // fail 9 mm at an infinite ratio, 8 m / 1e-13 pass any deflection).
    for (double n : {1e300, 1e-13}) {
        s = AllChecks();
        s.DeflInstYLimit = n;
        notCheckable(CombinationHost(), s);
    }
    // The resultant without a limit beside final deflections that can be weighed: no ratio to
    // answer while they pass (final y 32.85 / 40 = 0.82125), a ratio when one fails (final y
    // against L/1000 = 8 mm: 32.85 / 8 = 4.10625), so that the deflections fail.
    s = AllChecks();
    s.DeflYZLimit = 0.0;
    host = CombinationHost();
    r = RunSearch(host, s);
    EXPECT_TRUE(r.work.NotCheckable);
    EXPECT_TRUE(r.work.NoRatio);
    s.DeflYLimit = 1000.0;
    host = CombinationHost();
    r = RunSearch(host, s);
    EXPECT_TRUE(r.work.NotCheckable);
    EXPECT_FALSE(r.work.NoRatio);
    EXPECT_NEAR(woodpol::MaxDeflectionRatio(s, r.block), 4.10625, 1e-9);
}

// The states travel as one whole number, three bits a check; a stored value that is no such word
// (negative, not whole, beyond the seven checks, no number) reads as every check found, so its
// lines read as before the states were kept. The word 1 << 21, just above the seven checks' bits,
// is a block no search has written: every check not searched. 1 << 22 above the states marks a
// block whose checks without a value hold what the combinations read whole gave them.
TEST(PnDeflections, StatesInTheRecord)
{
    using B = woodpol::PnDeflectionBasis;
    const woodpol::PnDeflectionStates states{B::Found,          B::NoValue,    B::DurationClassOutside,
                                             B::NoLoadCase,     B::ResultantWithoutAxes, B::NoVariableCase,
                                             B::SimpleCase};
    // 6 << 3 | 5 << 6 | 1 << 9 | 7 << 12 | 2 << 15 | 3 << 18 = 48 + 320 + 512 + 28672 + 65536 + 786432
    EXPECT_EQ(woodpol::EncodeDeflectionStates(states, false), 881520.0);
    EXPECT_EQ(woodpol::DecodeDeflectionStates(881520.0), states);
    EXPECT_FALSE(woodpol::HoldsReadPart(881520.0));
    // 881520 + 4194304
    EXPECT_EQ(woodpol::EncodeDeflectionStates(states, true), 5075824.0);
    EXPECT_EQ(woodpol::DecodeDeflectionStates(5075824.0), states);
    EXPECT_TRUE(woodpol::HoldsReadPart(5075824.0));
    // 2097153: beyond the checks; 6291456: the mark beside a block not searched, which no search
    // writes; 8388608: above the mark.
    for (double foreign :
         {-1.0, 0.5, 2097153.0, 6291456.0, 8388608.0, 4194304.5, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(woodpol::DecodeDeflectionStates(foreign), woodpol::PnDeflectionStates{}) << foreign;
        EXPECT_FALSE(woodpol::HoldsReadPart(foreign)) << foreign;
    }
    woodpol::PnDeflectionStates unsearched{};
    unsearched.fill(B::NotSearched);
    EXPECT_EQ(woodpol::DecodeDeflectionStates(2097152.0), unsearched);
    EXPECT_EQ(woodpol::EncodeDeflectionStates(unsearched, false), 2097152.0);
    EXPECT_EQ(woodpol::EncodeDeflectionStates(unsearched, true), 2097152.0) << "nothing searched: no part read";
    woodpol::PnDeflectionStates partly = states;
    partly[3] = B::NotSearched;
    EXPECT_EQ(woodpol::EncodeDeflectionStates(partly, false), 2097152.0) << "one check not searched: none was";
}

}  // namespace
