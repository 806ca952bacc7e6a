// The final and instantaneous deflections of a load combination with a leading variable action,
// psi0 and psi2, and their texts. Each component's case deflects the same at every point unless
// a test says otherwise.
#include "modules/woodfr/calc/fr_final_deflection.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "modules/woodfr/calc/tests/fr_engine_fixture.h"

namespace {

using woodfr::FrCombinationComponent;
using woodfr::FrCombinationSettings;

constexpr LONG kPermanent = 1;
constexpr LONG kImposed = 2;
constexpr LONG kSnow = 3;

FrCombinationComponent Component(LONG nature, double factor, int caseNumber, double kdef, double psi0, double psi2,
                                 double uy, double uz = 0.0)
{
    FrCombinationComponent c{.nature = nature, .factor = factor, .caseNumber = caseNumber, .kdef = kdef,
                             .psi0 = psi0, .psi2 = psi2};
    c.uy.fill(uy);
    c.uz.fill(uz);
    return c;
}

constexpr FrCombinationSettings kAllSums{.finalY = true, .finalZ = true, .instantY = true, .instantZ = true};

// 1.0 G (case 1, u 10 mm) + 1.0 Q (case 2, leading, psi2 0.3, u 5 mm), service class 2 (kdef 0.8):
//   u_fin = 1.8 * 10 + (1 + 0.3 * 0.8) * 5 = 18 + 6.2 = 24.2 mm; u_inst = 5 mm (Q alone).
// A second variable action (case 3, factor 1, psi0 0.7, psi2 0.2, service class 1, kdef 0.6, u 4 mm)
//   adds (0.7 + 0.2 * 0.6) * 4 = 3.28 mm: 27.48 mm; u_inst 5 + 4 = 9 mm.
TEST(FrCombineDeflections, LeadingAndAccompanyingVariableActions)
{
    const std::vector<FrCombinationComponent> components = {
        Component(kPermanent, 1.0, 1, 0.8, 0.0, 0.0, 0.010, 0.001),
        Component(kImposed, 1.0, 2, 0.8, 0.7, 0.3, 0.005),
        Component(kSnow, 1.0, 3, 0.6, 0.7, 0.2, 0.004),
    };
    timberfw::EC5_DeflectionPoints points{};
    woodfr::FrCombineDeflections(components, kAllSums, points);
    for (const timbercommon::DeflectionPoint& p : points) {
        EXPECT_NEAR(p.FinalY, 0.02748, 1e-15);
        EXPECT_NEAR(p.InstantY, 0.009, 1e-15);
        // z: G alone, 1.8 * 1 mm; no variable deflection about z.
        EXPECT_NEAR(p.FinalZ, 0.0018, 1e-15);
        EXPECT_EQ(p.InstantZ, 0.0);
        EXPECT_EQ(p.FinalTexts.First, "1(1+0.8)*1 + 1(1+0.3*0.8)*2 + 1(0.7+0.2*0.6)*3");
        EXPECT_EQ(p.InstantTexts.First, "1*2 + 1*3");
    }
}

// Factors 1.35 G + 1.5 Q: the variable terms take r_i, or 1.0 when the host counts each variable
// action once (kind 5); the text always shows r_i.
//   r_i: 1.35 * 1.8 * 10 + 1.5 * 1.24 * 5 = 24.3 + 9.3 = 33.6 mm; h = 1: 24.3 + 6.2 = 30.5 mm.
TEST(FrCombineDeflections, FactorsOfTheCombination)
{
    const std::vector<FrCombinationComponent> components = {
        Component(kPermanent, 1.35, 1, 0.8, 0.0, 0.0, 0.010),
        Component(kImposed, 1.5, 2, 0.8, 0.7, 0.3, 0.005),
    };
    timberfw::EC5_DeflectionPoints points{};
    FrCombinationSettings settings{.finalY = true};
    woodfr::FrCombineDeflections(components, settings, points);
    EXPECT_NEAR(points[0].FinalY, 0.0336, 1e-15);
    EXPECT_EQ(points[0].FinalTexts.First, "1.35(1+0.8)*1 + 1.5(1+0.3*0.8)*2");
    EXPECT_EQ(points[0].InstantY, 0.0);
    EXPECT_TRUE(points[0].InstantTexts.First.empty());

    timberfw::EC5_DeflectionPoints unit{};
    settings.unitVariableFactor = true;
    woodfr::FrCombineDeflections(components, settings, unit);
    EXPECT_NEAR(unit[0].FinalY, 0.0305, 1e-15);
    EXPECT_EQ(unit[0].FinalTexts.First, "1.35(1+0.8)*1 + 1.5(1+0.3*0.8)*2");
}

TEST(FrLeadingVariableAction, LargestFactorFirstOfEqualsNeverZero)
{
    const std::vector<FrCombinationComponent> equal = {
        Component(kPermanent, 2.0, 1, 0.6, 0.0, 0.0, 0.0),
        Component(kImposed, 1.5, 2, 0.6, 0.7, 0.3, 0.0),
        Component(kSnow, 1.5, 3, 0.6, 0.5, 0.2, 0.0),
    };
    EXPECT_EQ(woodfr::FrLeadingVariableAction(equal), std::optional<std::size_t>(1));
    const std::vector<FrCombinationComponent> larger = {
        Component(kImposed, 1.05, 2, 0.6, 0.7, 0.3, 0.0),
        Component(kSnow, 1.5, 3, 0.6, 0.5, 0.2, 0.0),
    };
    EXPECT_EQ(woodfr::FrLeadingVariableAction(larger), std::optional<std::size_t>(1));
    const std::vector<FrCombinationComponent> zero = {
        Component(kPermanent, 1.0, 1, 0.6, 0.0, 0.0, 0.0),
        Component(kImposed, 0.0, 2, 0.6, 0.7, 0.3, 0.0),
    };
    EXPECT_FALSE(woodfr::FrLeadingVariableAction(zero).has_value());
}

// A variable action of factor 0 is never leading: it counts (psi0 + psi2 kdef) * 0. A nature
// outside 1 to 7 adds nothing; psi factors below 0 count as 0 ("1(0+0*0.6)*2": kept form).
// kdef 0 writes the plain term.
TEST(FrCombineDeflections, NaturesPsiBelowZeroAndNoCreep)
{
    const std::vector<FrCombinationComponent> components = {
        Component(kPermanent, 1.0, 1, 0.0, 0.0, 0.0, 0.010),
        Component(kImposed, 1.0, 2, 0.6, -1.0, -1.0, 0.005),
        Component(0, 1.0, 3, 0.6, 0.7, 0.3, 1.0),
        Component(8, 1.0, 4, 0.6, 0.7, 0.3, 1.0),
    };
    timberfw::EC5_DeflectionPoints points{};
    woodfr::FrCombineDeflections(components, kAllSums, points);
    // 1.0 * 10 (kdef 0) + leading (1 + 0 * 0.6) * 5 = 15 mm.
    EXPECT_NEAR(points[5].FinalY, 0.015, 1e-15);
    EXPECT_EQ(points[5].FinalTexts.First, "1*1 + 1(1+0*0.6)*2");
    EXPECT_NEAR(points[5].InstantY, 0.005, 1e-15);
}

// Each point takes its own deflection of each case: mid-span 12 mm, the ends 0.
TEST(FrCombineDeflections, PointByPoint)
{
    FrCombinationComponent g = Component(kPermanent, 1.0, 1, 0.6, 0.0, 0.0, 0.0);
    g.uy[5] = 0.012;
    timberfw::EC5_DeflectionPoints points{};
    woodfr::FrCombineDeflections(std::vector<FrCombinationComponent>{g}, {.finalY = true}, points);
    EXPECT_EQ(points[0].FinalY, 0.0);
    EXPECT_NEAR(points[5].FinalY, 1.6 * 0.012, 1e-15);
    EXPECT_EQ(points[10].FinalY, 0.0);
}

// Permanent actions alone give the final sums a term and the instantaneous ones none.
TEST(FrSumsGiven, TermsOfEachSum)
{
    const std::vector<FrCombinationComponent> permanent = {Component(kPermanent, 1.0, 1, 0.6, 0.0, 0.0, 0.01)};
    EXPECT_EQ(woodfr::FrSumsGiven(permanent, kAllSums), 0x3u);
    const std::vector<FrCombinationComponent> both = {Component(kPermanent, 1.0, 1, 0.6, 0.0, 0.0, 0.01),
                                                      Component(kSnow, 1.5, 3, 0.6, 0.5, 0.2, 0.01)};
    EXPECT_EQ(woodfr::FrSumsGiven(both, kAllSums), 0xFu);
    EXPECT_EQ(woodfr::FrSumsGiven(both, {.finalZ = true, .instantY = true}), 0x6u);
    const std::vector<FrCombinationComponent> none = {Component(0, 1.0, 1, 0.6, 0.0, 0.0, 0.01)};
    EXPECT_EQ(woodfr::FrSumsGiven(none, kAllSums), 0u);
}

TEST(FrCombinationSettingsOf, FlagsOfTheDefinition)
{
    MEMB_Definition d;
    d.DeflFlagsY = 0x1 | 0x2;
    d.DeflFlagsZ = 0x4;
    const FrCombinationSettings s = woodfr::FrCombinationSettingsOf(d, true);
    EXPECT_TRUE(s.finalY);
    EXPECT_FALSE(s.instantY);
    EXPECT_FALSE(s.finalZ);
    EXPECT_TRUE(s.instantZ);
    EXPECT_TRUE(s.unitVariableFactor);
}

}  // namespace

namespace {

// The combination CO2 of defl_creep_combination.json read from the reference host: 1.35 G
// (case 1, permanent) + 1.5 S (case 3, host nature 2, leading, psi0 0.5, psi2 0.2), service
// class 1 (kdef 0.6). At mid-span (point 6) G gives y 10 mm, S 8 mm:
//   final y = 1.35 * 1.6 * 0.010 + 1.5 * (1 + 0.2 * 0.6) * 0.008 = 0.0216 + 0.01344 = 0.03504
//   inst  y = 1.5 * 0.008 = 0.012
class FrFinalDeflectionTest : public woodfrtest::FrEngineFixture {
protected:
    void SetUp() override
    {
        FrEngineFixture::SetUp();
        objects_ = host::CreateMemberHostObjects(timberfwtest::LoadTestMember("defl_creep_combination.json"));
        timberfwtest::BindMemberObjects(engine_, objects_);
        definition_.TimbClass = 1;
        definition_.DeflFlagsY = 0x1 | 0x4;
        engine_.SelectCaseSet(engine_.GetCaseSet());
        engine_.SelectCombination(2);
        engine_.SetPointCount(timberfw::kDeflectionPoints);
    }

    host::MemberHostObjects objects_;
};

TEST_F(FrFinalDeflectionTest, CombinationReadFromTheHost)
{
    const woodfr::FrPsiSource snow = [](LONG) { return std::optional<woodfr::FrPsiFactors>({0.5, 0.2}); };
    timberfw::EC5_DeflectionPoints points{};
    const timberfw::DeflectionSumsGiven given = woodfr::FrFinalDeflection(engine_, points, snow, false);
    EXPECT_EQ(given.unfounded, 0u);
    EXPECT_EQ(given.causes, 0u);
    // Final and instantaneous about y asked and given (bits 0 and 2); nothing about z.
    EXPECT_EQ(given.sums, 0x5u);
    EXPECT_NEAR(points[5].FinalY, 0.03504, 1e-12);
    EXPECT_NEAR(points[5].InstantY, 0.012, 1e-12);
    EXPECT_EQ(points[5].FinalTexts.First, "1.35(1+0.6)*1 + 1.5(1+0.2*0.6)*3");
    EXPECT_EQ(points[5].InstantTexts.First, "1.5*3");
    EXPECT_EQ(points[5].FinalZ, 0.0);
}

// psi factors the host does not give leave the final sums without their value (bits 0 and 1),
// and say so; the instantaneous ones take no psi factor and stand: 1.5 * 0.008 at mid-span.
TEST_F(FrFinalDeflectionTest, WithoutPsiFactorsTheFinalSumsHaveNoValue)
{
    const woodfr::FrPsiSource none = [](LONG) { return std::optional<woodfr::FrPsiFactors>(); };
    for (const woodfr::FrPsiSource& source : {woodfr::FrPsiSource{}, none}) {
        timberfw::EC5_DeflectionPoints points{};
        const timberfw::DeflectionSumsGiven given = woodfr::FrFinalDeflection(engine_, points, source, false);
        EXPECT_EQ(given.unfounded, 0x3u);
        EXPECT_EQ(given.causes, timberfw::kCauseCombinationFactors);
        EXPECT_NEAR(points[5].InstantY, 0.012, 1e-12);
    }
}

// A host that holds no psi factors fails the call for them: the cause is the factors, and the
// instantaneous sum stands (1.5 * 0.008 at mid-span), the host's error flag cleared behind it.
TEST_F(FrFinalDeflectionTest, AHostWithoutPsiFactorsNamesThemAsTheCause)
{
    timberfw::EC5_DeflectionPoints points{};
    const timberfw::DeflectionSumsGiven given = woodfr::FrHostFinalDeflection(engine_, points);
    EXPECT_EQ(given.unfounded, 0x3u);
    EXPECT_EQ(given.causes, timberfw::kCauseCombinationFactors);
    EXPECT_EQ(engine_.GetError(), 0);
    EXPECT_NEAR(points[5].InstantY, 0.012, 1e-12);
}

// Only the instantaneous sum asked: no psi factor is asked of the source, and the combination is
// read whole: 1.5 * 0.008 at mid-span.
TEST_F(FrFinalDeflectionTest, WithoutAFinalSumNoPsiFactorIsAsked)
{
    definition_.DeflFlagsY = 0x4;
    int asked = 0;
    const woodfr::FrPsiSource counted = [&asked](LONG) {
        ++asked;
        return std::optional<woodfr::FrPsiFactors>();
    };
    timberfw::EC5_DeflectionPoints points{};
    const timberfw::DeflectionSumsGiven given = woodfr::FrFinalDeflection(engine_, points, counted, false);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(given.unfounded, 0u);
    EXPECT_EQ(given.sums, 0x4u);
    EXPECT_NEAR(points[5].InstantY, 0.012, 1e-12);
}

}  // namespace
