// The walk of one adjoining member: its class by the first direction, the runs of equal
// stiffness, the far-end factor F and the beam and column stiffness it adds at the node.
// The member is vertical, d = (0, 4), with E = 2e11; the node is the origin. Values by hand
// from beam = F·Sm/Lt, column = 4·Sm/Lt, and for oblique members the reduced length.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/testing/adjoin_type_cases.h"

namespace {

using codefw::ADJOIN_Service;
using codefw::AdjoinChain;
using codefw::AdjoinElement;
using codefw::Contribution;
using codefw::MemberFrame;

constexpr double kElasticModulus = 2e11;
const MemberFrame kMember{{0.0, 4.0}, 2e-5, kElasticModulus};

AdjoinElement Element(double x, double y, double inertia, double modulus = kElasticModulus)
{
    AdjoinElement e;
    e.x = x;
    e.y = y;
    e.inertia = inertia;
    e.modulus = modulus;
    return e;
}

// The last element of a chain, with its end mark and the support at its far point.
AdjoinElement End(AdjoinElement e, int sx, int sy, int sr)
{
    e.chainEnd = 1;
    e.supportX = sx;
    e.supportY = sy;
    e.supportRotation = sr;
    return e;
}

constexpr int AdjoinElement::*kStartRelease = &AdjoinElement::startRelease;
constexpr int AdjoinElement::*kEndRelease = &AdjoinElement::endRelease;
constexpr int AdjoinElement::*kEndFixity = &AdjoinElement::endFixity;

AdjoinElement With(AdjoinElement e, int AdjoinElement::*field, int value)
{
    e.*field = value;
    return e;
}

// 1e-6 of the value worked by hand, or 1e-6 where it is 0.
double RelativeTolerance(double expected)
{
    return expected == 0.0 ? 1e-6 : 1e-6 * std::fabs(expected);
}

struct ContributionCase {
    const char* name;
    AdjoinChain chain;
    double beam;
    double column;
};

void ExpectContribution(const ContributionCase& c, const MemberFrame& member = kMember)
{
    SCOPED_TRACE(c.name);
    const ADJOIN_Service s(adjointest::kTableFrom5);
    const Contribution got = s.MemberContribution(c.chain, {0.0, 0.0}, member);
    EXPECT_NEAR(got.beam, c.beam, RelativeTolerance(c.beam));
    EXPECT_NEAR(got.column, c.column, RelativeTolerance(c.column));
}

const AdjoinElement kBeam = Element(6.0, 0.0, 1.2e-4);  // I/L = 2e-5

TEST(AdjoinMemberContribution, FarEndOfASingleBeam)
{
    const ContributionCase cases[] = {
        // A perpendicular beam with nothing at its far end restrains nothing...
        {"free far end", {End(kBeam, 0, 0, 0)}, 0.0, 0.0},
        // ...unless the element's end condition is not 0: F = 4, 4·2e-5.
        {"free far end, end condition set", {With(End(kBeam, 0, 0, 0), kEndFixity, 1)}, 8e-5, 0.0},
        {"fixed far end condition", {With(End(kBeam, 0, 0, 0), kEndFixity, 2)}, 8e-5, 0.0},
        // Held in both directions: F = 3; with the rotation too: F = 4.
        {"pinned support", {End(kBeam, 1, 1, 0)}, 6e-5, 0.0},
        {"fixed support", {End(kBeam, 1, 1, 1)}, 8e-5, 0.0},
        {"rotation only", {End(kBeam, 0, 0, 1)}, 8e-5, 0.0},
        // Held across the beam (y on a horizontal beam): F = 3; along it (x): F = 0.
        {"held across", {End(kBeam, 0, 1, 0)}, 6e-5, 0.0},
        {"held along", {End(kBeam, 1, 0, 0)}, 0.0, 0.0},
        {"held along, rotation", {End(kBeam, 1, 0, 1)}, 8e-5, 0.0},
        // A hinge at the beam's far end gives F = 3, but the support at the chain's end decides.
        {"hinged far end, free", {With(End(kBeam, 0, 0, 0), kEndRelease, 1)}, 0.0, 0.0},
        {"hinged far end, pinned support", {With(End(kBeam, 1, 1, 0), kEndRelease, 1)}, 6e-5, 0.0},
        // A hinge at the node: the member adds nothing, whatever lies beyond.
        {"hinged at the node", {With(End(kBeam, 1, 1, 1), kStartRelease, 1)}, 0.0, 0.0},
    };
    for (const ContributionCase& c : cases) ExpectContribution(c);
}

TEST(AdjoinMemberContribution, ClassByFirstDirection)
{
    const ContributionCase cases[] = {
        // Parallel to the member: a column, 4·8e-5/4 = 8e-5, whatever its far end.
        {"column below", {End(Element(0.0, -4.0, 8e-5), 1, 1, 1)}, 0.0, 8e-5},
        {"column below, free end", {End(Element(0.0, -4.0, 8e-5), 0, 0, 0)}, 0.0, 8e-5},
        // Oblique at 45 degrees, pinned: Lt = 3·sqrt(2), sinA = cosA = 1/sqrt(2),
        // Lr = Lt·0.5/sqrt(2) = 1.5; column 1e-4/(1.5/sqrt(2)) = 9.42809e-5, beam 3 times that.
        {"oblique, pinned", {End(Element(3.0, 3.0, 1e-4), 1, 1, 0)}, 2.828427e-4, 9.42809e-5},
        // An oblique member free at its far end still counts as pinned there (F = 3).
        {"oblique, free", {End(Element(3.0, 3.0, 1e-4), 0, 0, 0)}, 2.828427e-4, 9.42809e-5},
        {"oblique, fixed", {End(Element(3.0, 3.0, 1e-4), 1, 1, 1)}, 3.771236e-4, 9.42809e-5},
    };
    for (const ContributionCase& c : cases) ExpectContribution(c);
}

// 15 degrees from the member's normal decides whether a further element continues a beam:
// at 14.9 degrees the run is 3 + 3/cos(14.9°) = 6.104381, beam 3·1.2e-4/6.104381 = 5.897403e-5;
// at 15.1 degrees the walk stops before it: Lt = 3, beam 3·1.2e-4/3 = 1.2e-4.
TEST(AdjoinMemberContribution, TurnAtTheAngleTolerance)
{
    auto chain = [](double degrees) {
        const double rise = 3.0 * std::tan(degrees * 3.14159265358979323846 / 180.0);
        return AdjoinChain{Element(3.0, 0.0, 1.2e-4), End(Element(6.0, rise, 1.2e-4), 1, 1, 0)};
    };
    ExpectContribution({"14.9 degrees", chain(14.9), 5.897403e-5, 0.0});
    ExpectContribution({"15.1 degrees", chain(15.1), 1.2e-4, 0.0});
}

// The first element's class changes 15 degrees off the normal and off the member's line, and
// the stiffness jumps there: the oblique split over the reduced length grows without bound
// towards either class. One pinned element, I = 1.2e-4, 6 along the nearer axis:
// 14.9 degrees off the normal: beam 3·1.2e-4/(6/cos 14.9°) = 5.798256e-5.
// 15.1 degrees off the normal: Lt = 6/cos 15.1° = 6.214573, sinA = sin 74.9° = 0.965473,
// cosA = 0.260505, Lr = Lt·sinA·cosA/(sinA + cosA) = 1.274923: beam 3·1.2e-4/(Lr·sinA) =
// 2.924680e-4, column 1.2e-4/(Lr·cosA) = 3.613116e-4.
// 14.9 degrees off the member's line: column 4·1.2e-4/6.208763 = 7.731009e-5.
// 15.1 degrees off it: sinA and cosA swap: beam 3·1.2e-4/(Lr·0.260505) = 1.083935e-3,
// column 1.2e-4/(Lr·0.965473) = 9.748935e-5.
TEST(AdjoinMemberContribution, ClassBoundaryOfTheFirstElement)
{
    const double rad = 3.14159265358979323846 / 180.0;
    auto offNormal = [rad](double degrees) {
        return AdjoinChain{End(Element(6.0, 6.0 * std::tan(degrees * rad), 1.2e-4), 1, 1, 0)};
    };
    auto offLine = [rad](double degrees) {
        return AdjoinChain{End(Element(6.0 * std::tan(degrees * rad), 6.0, 1.2e-4), 1, 1, 0)};
    };
    ExpectContribution({"14.9 off the normal", offNormal(14.9), 5.798256e-5, 0.0});
    ExpectContribution({"15.1 off the normal", offNormal(15.1), 2.924680e-4, 3.613116e-4});
    ExpectContribution({"14.9 off the line", offLine(14.9), 0.0, 7.731009e-5});
    ExpectContribution({"15.1 off the line", offLine(15.1), 1.083935e-3, 9.748935e-5});
}

TEST(AdjoinMemberContribution, WalkAlongTheChain)
{
    const AdjoinElement first = Element(3.0, 0.0, 1.2e-4);
    const ContributionCase cases[] = {
        // Two elements of one stiffness: one run of 6, as a single beam: 3·1.2e-4/6.
        {"one run", {first, End(Element(6.0, 0.0, 1.2e-4), 1, 1, 0)}, 6e-5, 0.0},
        // Two runs: Sm = (2·3e-4 + 4·1e-4)/6 = 1.6667e-4, beam 3·Sm/6 = 8.3333e-5.
        {"two runs", {Element(2.0, 0.0, 3e-4), End(Element(6.0, 0.0, 1e-4), 1, 1, 0)}, 8.333333e-5,
         0.0},
        // A run of half the modulus counts half: 3·0.5·1.2e-4/6 = 3e-5.
        {"half modulus", {End(Element(6.0, 0.0, 1.2e-4, 1e11), 1, 1, 0)}, 3e-5, 0.0},
        // The beam turns up at (3, 0) and the walk stops there; the turned element ends the chain
        // at a fixed support: F = 4, Lt = 3: 4·1.2e-4/3 = 1.6e-4.
        {"turn", {first, End(Element(3.0, 3.0, 1.2e-4), 1, 1, 1)}, 1.6e-4, 0.0},
        // A hinge at the start of the second element: F = 3 over the first: 3·1.2e-4/3.
        {"hinge at a further start",
         {first, With(Element(6.0, 0.0, 1.2e-4), kStartRelease, 1),
          End(Element(9.0, 0.0, 1.2e-4), 1, 1, 1)},
         1.2e-4, 0.0},
        // A hinge at the first element's far end: F = 3 over the first.
        {"hinge at a far end",
         {With(first, kEndRelease, 1), End(Element(6.0, 0.0, 1.2e-4), 1, 1, 1)},
         1.2e-4, 0.0},
        // A fixed far end condition mid-chain: F = 4 over the first: 4·1.2e-4/3.
        {"fixed far end mid-chain",
         {With(first, kEndFixity, 2), End(Element(6.0, 0.0, 1.2e-4), 0, 0, 0)},
         1.6e-4, 0.0},
        // Oblique members hold within 30 degrees of their first element: one run of 6·sqrt(2),
        // Lr = 3: column 1e-4/(3/sqrt(2)) = 4.714045e-5, beam 3 times that.
        {"oblique run", {Element(3.0, 3.0, 1e-4), End(Element(6.0, 6.0, 1e-4), 1, 1, 0)},
         1.4142136e-4, 4.714045e-5},
        // Turning 45 degrees stops at (3, 3): as the single oblique element.
        {"oblique turn", {Element(3.0, 3.0, 1e-4), End(Element(3.0, 6.0, 1e-4), 1, 1, 0)},
         2.828427e-4, 9.42809e-5},
    };
    for (const ContributionCase& c : cases) ExpectContribution(c);
}

// At most ten runs of equal stiffness: the eleventh element (I = 11e-5) stops the walk.
// Runs 1..10 of length 1 and I = k·1e-5: Lt = 10, Sm = 55e-5/10 = 5.5e-5, F = 3 at the chain's
// pinned end: 3·5.5e-5/10 = 1.65e-5 (all eleven would give 3·6e-5/11 = 1.6364e-5).
// When the eleventh repeats the tenth stiffness it joins its run: Lt = 11,
// Sm = 65e-5/11 = 5.90909e-5, beam 3·Sm/11 = 1.611570e-5.
TEST(AdjoinMemberContribution, AtMostTenStiffnessRuns)
{
    AdjoinChain chain;
    for (int k = 1; k <= 11; ++k) chain.push_back(Element(k, 0.0, k * 1e-5));
    chain.back() = End(chain.back(), 1, 1, 0);
    ExpectContribution({"eleven runs", chain, 1.65e-5, 0.0});
    chain.back().inertia = 10e-5;
    ExpectContribution({"ten runs", chain, 1.611570e-5, 0.0});
}

TEST(AdjoinMemberContribution, ChainWithoutEndMarkEndsAtItsLastElement)
{
    // The last element's far point counts as the chain's end: its pinned support gives F = 3
    // (not the 4 of a continuing beam): 6e-5; with nothing there, F = 0.
    AdjoinElement pinned = End(kBeam, 1, 1, 0);
    pinned.chainEnd = 0;
    ExpectContribution({"unmarked, pinned", {pinned}, 6e-5, 0.0});
    ExpectContribution({"unmarked, free", {Element(6.0, 0.0, 1.2e-4)}, 0.0, 0.0});
    AdjoinChain two{Element(3.0, 0.0, 1.2e-4), Element(6.0, 0.0, 1.2e-4)};
    two.back().supportX = two.back().supportY = 1;
    ExpectContribution({"unmarked, two elements", two, 6e-5, 0.0});
}

TEST(AdjoinMemberContribution, DegenerateMembersAddNothing)
{
    const ContributionCase cases[] = {
        {"no elements", {}, 0.0, 0.0},
        // No length: no stiffness can be formed.
        {"element of no length", {End(Element(0.0, 0.0, 1e-4), 1, 1, 1)}, 0.0, 0.0},
        // An oblique chain that comes back to the node has no direction to split by.
        {"back to the node", {Element(3.0, 3.0, 1e-4), End(Element(0.0, 0.0, 1e-4), 1, 1, 0)},
         0.0, 0.0},
    };
    for (const ContributionCase& c : cases) ExpectContribution(c);
}

// An oblique chain whose far point lies on the member's line: the reduced length vanishes and
// the member counts as the column it ends as: Lt = 3·sqrt(2) + sqrt(9 + 6.25) = 8.147766,
// column 4·1e-4/8.147766 = 4.909321e-5.
TEST(AdjoinMemberContribution, ObliqueEndingAlongTheMemberCountsAsAColumn)
{
    ExpectContribution({"ends along",
                        {Element(3.0, 3.0, 1e-4), End(Element(0.0, 0.5, 1e-4), 1, 1, 0)},
                        0.0, 4.909321e-5});
}

// Without a member modulus each element counts at its own inertia: 3·1.2e-4/6 whatever E.
TEST(AdjoinMemberContribution, NoMemberModulusTakesInertiaAsItIs)
{
    const MemberFrame noModulus{{0.0, 4.0}, 2e-5, 0.0};
    ExpectContribution(
        {"no member modulus", {End(Element(6.0, 0.0, 1.2e-4, 1e11), 1, 1, 0)}, 6e-5, 0.0},
        noModulus);
}

TEST(AdjoinMemberContribution, WeightedMeanOverTheEntriesToLast)
{
    const double lengths[] = {2.0, 4.0, 100.0};
    const double values[] = {3.0, 1.0, 50.0};
    // (2·3 + 4·1)/6 = 1.6667 over 6
    auto two = ADJOIN_Service::WeightedMean(lengths, values, 1);
    EXPECT_DOUBLE_EQ(two.total, 6.0);
    EXPECT_DOUBLE_EQ(two.mean, 10.0 / 6.0);
    auto one = ADJOIN_Service::WeightedMean(lengths, values, 0);
    EXPECT_DOUBLE_EQ(one.total, 2.0);
    EXPECT_DOUBLE_EQ(one.mean, 3.0);
    // No entries; and an index beyond the arrays stops at their end: (6 + 4 + 5000)/106.
    auto none = ADJOIN_Service::WeightedMean(lengths, values, -1);
    EXPECT_EQ(none.total, 0.0);
    EXPECT_EQ(none.mean, 0.0);
    auto all = ADJOIN_Service::WeightedMean(lengths, values, 99);
    EXPECT_DOUBLE_EQ(all.total, 106.0);
    EXPECT_DOUBLE_EQ(all.mean, 5010.0 / 106.0);
    // No length: no mean.
    const double zero[] = {0.0, 0.0};
    auto flat = ADJOIN_Service::WeightedMean(zero, values, 1);
    EXPECT_EQ(flat.total, 0.0);
    EXPECT_EQ(flat.mean, 0.0);
}

TEST(AdjoinMemberContribution, DirectionTests)
{
    const double rad = 3.14159265358979323846 / 180.0;
    struct DirectionCase {
        double bx, by;
        bool parallel15, perpendicular15;
    };
    // a = (1, 0); b at the given angle.
    const DirectionCase cases[] = {
        {1.0, 0.0, true, false},
        {-2.0, 0.0, true, false},                                     // opposite is parallel
        {std::cos(14.9 * rad), std::sin(14.9 * rad), true, false},
        {std::cos(15.1 * rad), std::sin(15.1 * rad), false, false},
        {std::cos(45.0 * rad), std::sin(45.0 * rad), false, false},
        {std::cos(75.1 * rad), std::sin(75.1 * rad), false, true},
        {std::cos(74.9 * rad), std::sin(74.9 * rad), false, false},
        {0.0, 3.0, false, true},
        {0.0, -1.0, false, true},
        {0.0, 0.0, false, false},                                     // a null vector
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bx << ", " << c.by);
        EXPECT_EQ(ADJOIN_Service::IsParallel(1.0, 0.0, c.bx, c.by, 15.0), c.parallel15);
        EXPECT_EQ(ADJOIN_Service::IsPerpendicular(1.0, 0.0, c.bx, c.by, 15.0), c.perpendicular15);
        EXPECT_EQ(ADJOIN_Service::IsParallel(c.bx, c.by, 1.0, 0.0, 15.0), c.parallel15);
    }
    // The wider tolerance of oblique members: 29.9 degrees holds, 30.1 does not.
    EXPECT_TRUE(
        ADJOIN_Service::IsParallel(1.0, 0.0, std::cos(29.9 * rad), std::sin(29.9 * rad), 30.0));
    EXPECT_FALSE(
        ADJOIN_Service::IsParallel(1.0, 0.0, std::cos(30.1 * rad), std::sin(30.1 * rad), 30.0));
}

}  // namespace
