// The deflections of a timber member over the reference host's load cases: the governing final
// and instantaneous deflections with creep, the displacements, the checks against L / n and the
// largest deflection ratio. Expected values are worked by hand from the load cases of the
// member files in tests/data/defl_*.json; the arithmetic is beside each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_cause_cases.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "host/objects/load_cases.h"
#include "host/objects/member_host_objects.h"
#include "hostapi/memb_definition.h"

namespace {

using host::LoadCases;
using timberfw::EC5_Messages;
using timberfwtest::LoadTestMember;

constexpr double kTol = 1e-12;

// The creep combination's definition: every check on, L = 10 m, final limits L/200 = 0.05 m,
// instantaneous L/300, displacements L/500 = 0.02 m, initial deflections +5 mm in y and -2 mm
// in z, service class 1.
MEMB_Definition CheckedBeam()
{
    MEMB_Definition d;
    d.MemberLength = 10.0;
    d.DeflFlagsY = 0x7;
    d.DeflFlagsZ = 0x7;
    d.FinLimitY = 200.0;
    d.FinLimitZ = 200.0;
    d.InstLimitY = 300.0;
    d.InstLimitZ = 300.0;
    d.DispLimitX = 500.0;
    d.DispLimitY = 500.0;
    d.TimbClass = 1;
    d.CodeData.CheckSwitch = 1;
    d.CodeData.InitDeflY = 0.005;
    d.CodeData.InitDeflZ = -0.002;
    return d;
}

// The 4 m C24 floor beam of defl_part_unread.json: only the final deflection in y, against L/n,
// service class 1.
MEMB_Definition FinalYBeam(double n)
{
    MEMB_Definition d;
    d.MemberLength = 4.0;
    d.DeflFlagsY = 0x1;
    d.FinLimitY = n;
    d.TimbClass = 1;
    return d;
}

class EC5DeflectionsTest : public ::testing::Test {
protected:
    void SetUp() override { Bind(LoadTestMember("defl_creep_combination.json")); }

    // Binds the host objects of model to the engine as the member calculation object does.
    void Bind(std::shared_ptr<const host::MemberModel> model)
    {
        objects_ = host::CreateMemberHostObjects(std::move(model));
        timberfwtest::BindMemberObjects(engine_, objects_);
        engine_.BindMemberRecord(&definition_);
    }

    // The deflections of the set as the host asks for them after a new set: maxima and texts
    // cleared first.
    int RecalcNewSet()
    {
        engine_.ClearDeflectionMaxima();
        engine_.ClearMessages();
        return engine_.RecalcForCase();
    }

    const EC5_Messages& Messages() const { return engine_.GetResultsRecord().Messages; }

    MEMB_Definition definition_ = CheckedBeam();
    host::MemberHostObjects objects_;
    timberfw::EC5_CalcEngine engine_;
};

// CO2 = 1.35 G (case 1, permanent, kdef 0.6) + 1.5 S (case 3, medium-term, kdef 0.2 in service
// class 1), largest at mid-span (point 6), where G gives y 10 mm, z 2 mm and S y 8 mm, z 4 mm:
//   final y = 1.35*1.6*0.010 + 1.5*1.2*0.008 = 0.0216 + 0.0144 = 0.036
//   inst  y = 1.5*0.008 = 0.012
//   final z = 1.35*1.6*0.002 + 1.5*1.2*0.004 = 0.00432 + 0.0072 = 0.01152
//   inst  z = 1.5*0.004 = 0.006
// CO1 = 1.0 G (final y 0.016, z 0.0032, no instantaneous part) governs nothing.
// With the initial deflections: |0.036 + 0.005| = 0.041, |0.012 + 0.005| = 0.017,
// |0.01152 - 0.002| = 0.00952, |0.006 - 0.002| = 0.004.
// Displacements of CO2 itself (not of its last component S): X 0.004, |Y| = 0.005.
// Ratios: 0.041/0.05 = 0.82, 0.017/(10/300) = 0.51, 0.00952/0.05 = 0.1904, 0.004/(10/300) = 0.12,
// 0.004/0.02 = 0.2, 0.005/0.02 = 0.25: the largest is 0.82.
TEST_F(EC5DeflectionsTest, CombinationWithCreepWorkedByHand)
{
    EXPECT_EQ(engine_.RecalcForCase(), 1);
    const EC5_Messages& m = Messages();
    EXPECT_NEAR(m.DeflFinY, 0.041, kTol);
    EXPECT_NEAR(m.DeflFinYLoad, 0.036, kTol);
    EXPECT_NEAR(m.DeflInstY, 0.017, kTol);
    EXPECT_NEAR(m.DeflInstYLoad, 0.012, kTol);
    EXPECT_NEAR(m.DeflFinZ, 0.00952, kTol);
    EXPECT_NEAR(m.DeflFinZLoad, 0.01152, kTol);
    EXPECT_NEAR(m.DeflInstZ, 0.004, kTol);
    EXPECT_NEAR(m.DeflInstZLoad, 0.006, kTol);
    EXPECT_NEAR(m.DispX, 0.004, kTol);
    EXPECT_NEAR(m.DispY, 0.005, kTol);
    EXPECT_EQ(m.CaseTextFinY, "1.35(1+0.6)*1 + 1.5(1+0.2)*3");
    EXPECT_EQ(m.CaseTextInstY, "1.5*3");
    EXPECT_EQ(m.CaseTextFinZ, "1.35(1+0.6)*1 + 1.5(1+0.2)*3");
    EXPECT_EQ(m.CaseTextInstZ, "1.5*3");
    EXPECT_EQ(m.CaseTextDispX, "CO2");
    EXPECT_EQ(m.CaseTextDispY, "CO2");
    EXPECT_NEAR(engine_.MaxDeflectionRatio(), 0.82, kTol);

    const timberfw::EC5_DeflectionMaxima& maxima = engine_.DeflectionMaxima();
    EXPECT_NEAR(maxima.FinalY, 0.036, kTol);
    EXPECT_NEAR(maxima.InstY, 0.012, kTol);
    EXPECT_NEAR(maxima.FinalZ, 0.01152, kTol);
    EXPECT_NEAR(maxima.InstZ, 0.006, kTol);
    EXPECT_NEAR(maxima.BaseFinalY, 0.041, kTol);
    EXPECT_NEAR(maxima.BaseInstY, 0.017, kTol);
    EXPECT_NEAR(maxima.BaseFinalZ, 0.00952, kTol);
    EXPECT_NEAR(maxima.BaseInstZ, 0.004, kTol);

    // The governing values run over the set: asking again finds the same, not a sum.
    EXPECT_EQ(engine_.RecalcForCase(), 1);
    EXPECT_NEAR(Messages().DeflFinY, 0.041, kTol);
    EXPECT_EQ(Messages().CaseTextFinY, "1.35(1+0.6)*1 + 1.5(1+0.2)*3");
}

// The deflections are read at eleven points of each component case.
TEST_F(EC5DeflectionsTest, ElevenPointsAlongTheMember)
{
    objects_.loadCases->Log().StartLogging();
    engine_.RecalcForCase();
    EXPECT_EQ(objects_.loadCases->Log().ArgsOf(LoadCases::SlotSetPointCount),
              (std::vector<std::string>{"11", "11"}));
    // CO1: G at 11 points; CO2: G and S at 11 points each; y and z at each.
    EXPECT_EQ(objects_.loadCases->Log().CountOf(LoadCases::SlotSelectPoint), 2 * (11 + 22));
}

// What the second component S of CO2 adds, by its host nature and load-duration class (G as
// above: final y 0.0216 at mid-span, text 1.35(1+0.6)*1). Initial deflection +0.005 in y. What
// the set gives each check decides it alone: S made permanent leaves no variable case, so the
// instantaneous sums have no term and are 0, without the initial 0.005 (ratio 0, passed); a
// nature outside the host's codes leaves every sum without its value, a case without a
// load-duration class the final ones (no kdef): those are not checkable and the run never passes.
// A sum without its value holds what the combinations read whole give it, CO1 = 1.0 G alone:
// final y 1.0*1.6*0.010 = 0.016, no instantaneous term; with the initial deflection 0.021, ratio
// 0.021/0.05 = 0.42, which decides nothing. The case of the cause is S, case 3, first met in CO2;
// the engine keeps it beside the record, whose texts hold no mark of it.
TEST_F(EC5DeflectionsTest, WhatAComponentAddsByItsNatureAndDuration)
{
    using timberfw::DeflectionBasis;
    struct Case {
        const char* what;
        LONG hostNature;
        LONG durationClass;
        double finalY;  // without the initial deflection
        const char* finalText;
        double instY;
        const char* instText;
        double instYWithInitial;
        DeflectionBasis finalBasis;
        DeflectionBasis instBasis;
        double maxRatio;     // of the checks with a value
        unsigned cause = 0;  // of the sums without their value
    };
    constexpr DeflectionBasis kFound = DeflectionBasis::Found;
    constexpr DeflectionBasis kNone = DeflectionBasis::Unfounded;
    const Case cases[] = {
        // Variable, medium-term: 0.0216 + 1.5*1.2*0.008 = 0.036; instantaneous 1.5*0.008.
        {"variable, medium-term", 2, 3, 0.036, "1.35(1+0.6)*1 + 1.5(1+0.2)*3", 0.012, "1.5*3", 0.017, kFound, kFound,
         0.82},
        // The last variable nature of the host (6, read as 7) is still variable.
        {"last variable nature", 6, 3, 0.036, "1.35(1+0.6)*1 + 1.5(1+0.2)*3", 0.012, "1.5*3", 0.017, kFound, kFound,
         0.82},
        // Short-term, kdef 0: 0.0216 + 1.5*0.008 = 0.0336, written without creep; (0.0336 + 0.005)
        // / 0.05 = 0.772.
        {"short-term", 2, 4, 0.0336, "1.35(1+0.6)*1 + 1.5*3", 0.012, "1.5*3", 0.017, kFound, kFound, 0.772},
        // Permanent: S still adds to the final sum with its creep; no instantaneous term at all,
        // so no initial deflection either.
        {"all permanent", 0, 3, 0.036, "1.35(1+0.6)*1 + 1.5(1+0.2)*3", 0.0, "", 0.0, kFound,
         DeflectionBasis::NoTerms, 0.82},
        // Host nature 7 is none of the natures (0): S adds to neither sum, and CO2 gives neither;
        // of the displacements, CO2's in y governs: 0.005/0.02 = 0.25. No combination gave the
        // instantaneous sum a term: it holds 0, not the initial deflection of 5 mm alone.
        {"nature 0", 7, 3, 0.016, "1(1+0.6)*1", 0.0, "", 0.0, kNone, kNone, 0.25, timberfw::kCauseNature},
        {"negative nature", -1, 3, 0.016, "1(1+0.6)*1", 0.0, "", 0.0, kNone, kNone, 0.25, timberfw::kCauseNature},
        // Load-duration class 7 has no kdef: CO2 gives no final sum, only its instantaneous 1.5*0.008.
        {"no load-duration class", 2, 7, 0.016, "1(1+0.6)*1", 0.012, "1.5*3", 0.017, kNone, kFound, 0.51,
         timberfw::kCauseDurationClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = LoadTestMember("defl_creep_combination.json");
        model->loadCases->cases[1].nature = c.hostNature;
        model->loadCases->cases[1].durationClass = c.durationClass;
        Bind(model);
        // Every ratio found is within its limit: 0.82 at most.
        const bool founded = c.finalBasis != kNone && c.instBasis != kNone;
        EXPECT_EQ(RecalcNewSet(), founded ? 1 : 0);
        const timberfw::EC5_CalcRecord& record = engine_.GetResultsRecord();
        EXPECT_EQ(timberfw::HasFlag(record.CheckFlags, timberfw::kFlagDeflectionsUnfounded), !founded);
        EXPECT_EQ(timberfw::DeflectionBasisOf(record, timberfw::kCheckFinalY), c.finalBasis);
        EXPECT_EQ(timberfw::DeflectionBasisOf(record, timberfw::kCheckInstY), c.instBasis);
        EXPECT_TRUE(timberfw::HoldsReadPart(record));
        EXPECT_NEAR(Messages().DeflFinYLoad, c.finalY, kTol);
        EXPECT_EQ(Messages().CaseTextFinY, c.finalText);
        EXPECT_NEAR(Messages().DeflInstYLoad, c.instY, kTol);
        EXPECT_EQ(Messages().CaseTextInstY, c.instText);
        EXPECT_NEAR(Messages().DeflInstY, c.instYWithInitial, kTol);
        // The largest ratio is that of the checks with a value: a part read whole that passes
        // gives none.
        EXPECT_NEAR(engine_.MaxDeflectionRatio(), c.maxRatio, kTol);
        if (c.cause == 0) {
            EXPECT_TRUE(engine_.CauseCases().Empty());
            continue;
        }
        const timberfw::EC5_CauseCase* behind = engine_.CauseCases().Of(*timberfw::CaseCauseOf(c.cause));
        ASSERT_NE(behind, nullptr);
        EXPECT_EQ(*behind, (timberfw::EC5_CauseCase{3, 2, "CO2"}));
    }
}

// A combination of a case the host codes no nature for (W of G+W) gives the final deflection
// nothing; G+Q, read whole, gives it 1.0*(1+0.6)*20 mm + 1.0*32 mm (short-term, kdef 0) = 64 mm
// against L/125 = 4 m / 125 = 32 mm: ratio 2.0, which fails whatever G+W would add. The check
// has no value of the whole set, so the search does not pass; its largest ratio is 2.0 and it
// keeps G+Q's sum and the case of W, and no text of the record holds anything but a case. With G
// at 10 mm and Q at 8 mm, G+Q gives 1.6*10 + 8 = 24 mm, ratio 0.75, which G+W could still fail:
// no ratio to give.
TEST_F(EC5DeflectionsTest, ACombinationReadWholeFailsTheCheckBesideOneThatWasNot)
{
    const struct {
        const char* what;
        double g;
        double q;
        double finalY;
        double ratio;
    } cases[] = {
        {"G+Q fails", 0.020, 0.032, 0.064, 2.0},
        {"G+Q passes", 0.010, 0.008, 0.024, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = LoadTestMember("defl_part_unread.json");
        model->loadCases->cases[0].deflections.alongY = {0.0, c.g, 0.0};
        model->loadCases->cases[1].deflections.alongY = {0.0, c.q, 0.0};
        Bind(model);
        definition_ = FinalYBeam(125.0);
        EXPECT_EQ(RecalcNewSet(), 0);
        const timberfw::EC5_CalcRecord& record = engine_.GetResultsRecord();
        EXPECT_EQ(timberfw::DeflectionBasisOf(record, timberfw::kCheckFinalY), timberfw::DeflectionBasis::Unfounded);
        EXPECT_EQ(timberfw::UnfoundedCausesOf(record, timberfw::kCheckFinalY), timberfw::kCauseNature);
        EXPECT_TRUE(timberfw::HoldsReadPart(record));
        EXPECT_NEAR(Messages().DeflFinY, c.finalY, kTol);
        EXPECT_EQ(Messages().CaseTextFinY, "1(1+0.6)*1 + 1*2");
        EXPECT_NEAR(engine_.MaxDeflectionRatio(), c.ratio, kTol);
        EXPECT_EQ(engine_.CheckDeflections(1.0, 1.0), 0);
        const timberfw::EC5_CauseCase* behind = engine_.CauseCases().Of(timbercommon::CaseCause::Nature);
        ASSERT_NE(behind, nullptr);
        EXPECT_EQ(*behind, (timberfw::EC5_CauseCase{3, 2, "G+W"}));
        for (const std::string* text : {&Messages().CaseTextFinY, &Messages().CaseTextInstY, &Messages().CaseTextDispX,
                                        &Messages().CaseTextFinZ, &Messages().CaseTextInstZ, &Messages().CaseTextDispY})
            EXPECT_TRUE(std::ranges::none_of(*text, [](unsigned char ch) { return std::iscntrl(ch) != 0; })) << *text;
    }
}

// A precamber alone is no deflection. The C24 beam of 4 m with a precamber of -16 mm and one load
// case G of 16 mm at mid-span, alone in its combination: read (permanent, class 1, kdef 0.6),
// ut,fin = 1.6 * 16 = 25.6 mm and u,fin = 25.6 - 16 = 9.6 mm against L/300 = 13.3333 mm, 0.72. Of
// a load-duration class without kdef, or a nature outside the host's codes, no combination gave
// the final sum a term: it holds 0 and no case, not the 16 mm of the precamber, and has no ratio.
// The instantaneous check in y beside it (L/300) has no variable case to read: its sum, read whole
// or not, holds 0 too, never the precamber alone (16 / 13.3333 = 1.2).
TEST_F(EC5DeflectionsTest, APrecamberAloneIsNoDeflection)
{
    using timberfw::DeflectionBasis;
    const struct {
        const char* what;
        LONG hostNature;
        LONG durationClass;
        double finalY;
        double finalYLoad;
        const char* text;
        double ratio;
        DeflectionBasis instBasis;
    } cases[] = {
        {"read", 0, 1, 0.0096, 0.0256, "1(1+0.6)*1", 0.72, DeflectionBasis::NoTerms},
        {"load-duration class 7", 0, 7, 0.0, 0.0, "", 0.0, DeflectionBasis::NoTerms},
        {"nature outside the codes", 9, 1, 0.0, 0.0, "", 0.0, DeflectionBasis::Unfounded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = LoadTestMember("defl_part_unread.json");
        host::LoadCaseSetValues& set = *model->loadCases;
        set.cases.resize(1);
        set.cases[0].nature = c.hostNature;
        set.cases[0].durationClass = c.durationClass;
        set.cases[0].deflections.alongY = {0.0, 0.016, 0.0};
        set.combinations = {{"G", 0, {{0, 1.0}}, {}}};
        Bind(model);
        definition_ = FinalYBeam(300.0);
        definition_.DeflFlagsY |= 0x4;
        definition_.InstLimitY = 300.0;
        definition_.CodeData.CheckSwitch = 1;
        definition_.CodeData.InitDeflY = -0.016;
        EXPECT_EQ(RecalcNewSet(), c.ratio > 0.0 ? 1 : 0);
        EXPECT_EQ(timberfw::DeflectionBasisOf(engine_.GetResultsRecord(), timberfw::kCheckInstY), c.instBasis);
        EXPECT_EQ(Messages().DeflInstY, 0.0);
        EXPECT_EQ(Messages().CaseTextInstY, "");
        EXPECT_NEAR(Messages().DeflFinY, c.finalY, kTol);
        EXPECT_NEAR(Messages().DeflFinYLoad, c.finalYLoad, kTol);
        EXPECT_EQ(Messages().CaseTextFinY, c.text);
        EXPECT_NEAR(engine_.MaxDeflectionRatio(), c.ratio, kTol);
        // The scaled check starts from the same value: 0 stays 0.
        EXPECT_EQ(engine_.CheckDeflections(1.0, 1.0), c.ratio > 0.0 ? 1 : 0);
        EXPECT_NEAR(Messages().DeflFinY, c.finalY, kTol);
    }
}

// kdef by service class, G permanent and S medium-term; a class outside 1 to 3 reads the nearest
// row (decision 5). Class 1 keeps kdef 0.2 for medium term (the published table has 0.25).
//   1: 1.35*1.6*0.010 + 1.5*1.2*0.008  = 0.0216 + 0.0144 = 0.036
//   2: 1.35*1.8*0.010 + 1.5*1.25*0.008 = 0.0243 + 0.015  = 0.0393
//   3: 1.35*3.0*0.010 + 1.5*1.75*0.008 = 0.0405 + 0.021  = 0.0615
TEST_F(EC5DeflectionsTest, CreepByServiceClass)
{
    const struct {
        SHORT serviceClass;
        double finalY;
        const char* text;
    } cases[] = {
        {1, 0.036, "1.35(1+0.6)*1 + 1.5(1+0.2)*3"},   {2, 0.0393, "1.35(1+0.8)*1 + 1.5(1+0.25)*3"},
        {3, 0.0615, "1.35(1+2)*1 + 1.5(1+0.75)*3"},    {0, 0.036, "1.35(1+0.6)*1 + 1.5(1+0.2)*3"},
        {-3, 0.036, "1.35(1+0.6)*1 + 1.5(1+0.2)*3"},   {4, 0.0615, "1.35(1+2)*1 + 1.5(1+0.75)*3"},
    };
    for (const auto& c : cases) {
        definition_.TimbClass = c.serviceClass;
        RecalcNewSet();
        EXPECT_NEAR(engine_.DeflectionMaxima().FinalY, c.finalY, kTol) << c.serviceClass;
        EXPECT_EQ(Messages().CaseTextFinY, c.text) << c.serviceClass;
    }
}

// A simple load case gives its whole deflection (-0.003 in y, 0.001 in z) as the final
// deflection only, also when only the instantaneous check is on (kept as the module has always
// read it). With the initial +0.005: |-0.003 + 0.005| = 0.002 while the load part stays -0.003.
// The instantaneous sum, which a simple case cannot give, holds 0, not the initial deflection alone;
// so does the final sum where only the instantaneous check is on, which reads no case into it.
TEST_F(EC5DeflectionsTest, SimpleLoadCaseGivesFinalDeflectionsOnly)
{
    const struct {
        SHORT flags;
        double finLoad;
        const char* finText;
        double finWithInitial;
        double instWithInitial;
    } cases[] = {
        {0x1, -0.003, "G", 0.002, 0.0},
        {0x4, 0.0, "", 0.0, 0.0},
        {0x5, -0.003, "G", 0.002, 0.0},
    };
    Bind(LoadTestMember("defl_simple_case.json"));
    definition_.DeflFlagsZ = 0x1;
    for (const auto& c : cases) {
        definition_.DeflFlagsY = c.flags;
        RecalcNewSet();
        const EC5_Messages& m = Messages();
        EXPECT_NEAR(m.DeflFinYLoad, c.finLoad, kTol) << c.flags;
        EXPECT_EQ(m.CaseTextFinY, c.finText) << c.flags;
        EXPECT_NEAR(m.DeflFinY, c.finWithInitial, kTol) << c.flags;
        EXPECT_NEAR(m.DeflInstYLoad, 0.0, kTol) << c.flags;
        EXPECT_EQ(m.CaseTextInstY, "") << c.flags;
        EXPECT_NEAR(m.DeflInstY, c.instWithInitial, kTol) << c.flags;
        // z: |0.001 - 0.002| = 0.001.
        EXPECT_NEAR(m.DeflFinZLoad, 0.001, kTol) << c.flags;
        EXPECT_NEAR(m.DeflFinZ, 0.001, kTol) << c.flags;
        EXPECT_EQ(m.CaseTextFinZ, "G") << c.flags;
    }
}

// G deflects +10 mm at the start and -10 mm at the end. UP = 1.0 G: +0.016 at point 1 and -0.016
// at point 11, the earlier point wins: +0.016. DOWN = -1.0 G: -0.016 at point 1 wins in it; equal
// in magnitude to UP's, so DOWN, the later case, governs with its sign and text.
TEST_F(EC5DeflectionsTest, EqualMagnitudesLaterCaseEarlierPoint)
{
    Bind(LoadTestMember("defl_equal_magnitudes.json"));
    definition_.DeflFlagsY = 0x1;
    definition_.DeflFlagsZ = 0;
    definition_.CodeData.CheckSwitch = 0;
    engine_.RecalcForCase();
    EXPECT_NEAR(Messages().DeflFinYLoad, -0.016, kTol);
    EXPECT_NEAR(Messages().DeflFinY, 0.016, kTol);
    EXPECT_EQ(Messages().CaseTextFinY, "-1(1+0.6)*1");

    // UP alone: its earlier point.
    EXPECT_NEAR(engine_.CaseDeflections(1).DeflFinY, 0.016, kTol);
    EXPECT_EQ(engine_.CaseDeflections(1).CaseTextFinY, "1(1+0.6)*1");
    EXPECT_NEAR(engine_.CaseDeflections(2).DeflFinY, -0.016, kTol);
}

// The simple case gives y -0.003 with the initial +0.005: 0.002. L / n = 10/4750, so the ratio is
// 0.002*4750/10 = 0.95: above a ratio limit of 0.9, while the check against L / n itself passes.
TEST_F(EC5DeflectionsTest, RatioLimitAgainstTheCheckOfTheLimit)
{
    Bind(LoadTestMember("defl_simple_case.json"));
    definition_.DeflFlagsY = 0x1;
    definition_.DeflFlagsZ = 0;
    definition_.FinLimitY = 4750.0;
    const struct {
        double ratioLimit;
        int recalc;
    } cases[] = {{0.9, 0}, {0.95 + 1e-9, 1}, {1.0, 1}};
    for (const auto& c : cases) {
        engine_.GetResultsRecord().RatioLimit = c.ratioLimit;
        EXPECT_EQ(engine_.RecalcForCase(), c.recalc) << c.ratioLimit;
        EXPECT_NEAR(engine_.MaxDeflectionRatio(), 0.95, kTol);
        EXPECT_EQ(engine_.CheckDeflections(1.0, 1.0), 1) << c.ratioLimit;
    }
}

// Only DeflFlagsZ's displacement bit: DispY of CO2 (|-0.005|) is tracked and checked against
// L / n, DispX stays 0 with no text.
TEST_F(EC5DeflectionsTest, OnlyTheDisplacementInY)
{
    definition_.DeflFlagsY = 0;
    definition_.DeflFlagsZ = 0x2;
    const struct {
        double divisor;
        double ratio;  // 0.005 / (10 / n)
        int passes;
    } cases[] = {{500.0, 0.25, 1}, {2000.0, 1.0, 1}, {5000.0, 2.5, 0}};
    for (const auto& c : cases) {
        definition_.DispLimitY = c.divisor;
        EXPECT_EQ(engine_.RecalcForCase(), c.passes) << c.divisor;
        EXPECT_NEAR(Messages().DispY, 0.005, kTol);
        EXPECT_EQ(Messages().CaseTextDispY, "CO2");
        EXPECT_EQ(Messages().DispX, 0.0);
        EXPECT_EQ(Messages().CaseTextDispX, "");
        EXPECT_NEAR(engine_.MaxDeflectionRatio(), c.ratio, kTol) << c.divisor;
        EXPECT_EQ(engine_.CheckDeflections(1.0, 1.0), c.passes) << c.divisor;
    }
}

// The displacement in X of CO1 against CO2's -0.004: the larger magnitude governs, as a
// magnitude; on equal magnitudes the later combination.
TEST_F(EC5DeflectionsTest, GoverningDisplacementOverTheCombinations)
{
    const struct {
        double firstX;
        double dispX;
        const char* text;
    } cases[] = {{0.001, 0.004, "CO2"}, {0.004, 0.004, "CO2"}, {-0.0045, 0.0045, "CO1"}};
    for (const auto& c : cases) {
        auto model = LoadTestMember("defl_creep_combination.json");
        model->loadCases->combinations[0].deflections.displacementX = c.firstX;
        model->loadCases->combinations[1].deflections.displacementX = -0.004;
        Bind(model);
        definition_.DeflFlagsY = 0x2;
        RecalcNewSet();
        EXPECT_NEAR(Messages().DispX, c.dispX, kTol) << c.firstX;
        EXPECT_EQ(Messages().CaseTextDispX, c.text) << c.firstX;
    }
}

TEST_F(EC5DeflectionsTest, NoFlagsNoRatio)
{
    definition_.DeflFlagsY = 0;
    definition_.DeflFlagsZ = 0;
    const struct {
        double ratioLimit;
        int recalc;
    } cases[] = {{1.0, 1}, {0.0, 1}, {-0.1, 0}};
    for (const auto& c : cases) {
        engine_.GetResultsRecord().RatioLimit = c.ratioLimit;
        EXPECT_EQ(engine_.RecalcForCase(), c.recalc) << c.ratioLimit;
        EXPECT_EQ(engine_.MaxDeflectionRatio(), 0.0);
        EXPECT_EQ(engine_.CheckDeflections(1.0, 1.0), 1);
    }
    EXPECT_EQ(Messages().CaseTextFinY, "");
    EXPECT_EQ(Messages().DispX, 0.0);
}

// The host's factors scale the governing bases (0.041 final y, 0.017 instantaneous y, 0.00952
// final z, 0.004 instantaneous z), z by the first, y by the second; the scaled values stay for
// the next ratio. Displacements (X 0.004, Y 0.005) are not scaled. A value equal to its limit
// passes (X at L/2500 = 0.004).
TEST_F(EC5DeflectionsTest, ScaledCheckOfTheDeflections)
{
    ASSERT_EQ(engine_.RecalcForCase(), 1);
    const struct {
        double factorZ, factorY, dispDivisorX;
        int passes;
        double ratio;
    } cases[] = {
        {1.0, 1.0, 500.0, 1, 0.82},
        // z: 5*0.00952 = 0.0476 <= 0.05 (0.952); swapped, y 5*0.041 would fail.
        {5.0, 1.0, 500.0, 1, 0.952},
        // z: 6*0.00952 = 0.05712 > 0.05 (1.1424).
        {6.0, 1.0, 500.0, 0, 1.1424},
        // y: 1.25*0.041 = 0.05125 > 0.05 (1.025); swapped, z 1.25*0.00952 would pass.
        {1.0, 1.25, 500.0, 0, 1.025},
        // No deflection left, but X 0.004 > 10/5000 = 0.002 (2.0).
        {0.0, 0.0, 5000.0, 0, 2.0},
        {1.0, 1.0, 2500.0, 1, 1.0},
    };
    for (const auto& c : cases) {
        definition_.DispLimitX = c.dispDivisorX;
        EXPECT_EQ(engine_.CheckDeflections(c.factorZ, c.factorY), c.passes) << c.factorZ << " " << c.factorY;
        EXPECT_NEAR(Messages().DeflFinY, c.factorY * 0.041, kTol);
        EXPECT_NEAR(Messages().DeflFinZ, c.factorZ * 0.00952, kTol);
        EXPECT_NEAR(Messages().DeflInstY, c.factorY * 0.017, kTol);
        EXPECT_NEAR(Messages().DeflInstZ, c.factorZ * 0.004, kTol);
        EXPECT_NEAR(Messages().DispX, 0.004, kTol);
        EXPECT_NEAR(engine_.MaxDeflectionRatio(), c.ratio, kTol) << c.factorZ << " " << c.factorY;
    }
}

// A check switched on whose limit cannot be formed (n or L at or below 1e-12, or beyond 1e12, as
// 1e20 gives L / n = 1e-19) cannot be evaluated: no ratio (0), never a pass, and the strength run's
// bits are left alone. L = 10, the governing final y deflection 0.041.
TEST_F(EC5DeflectionsTest, LimitsWithoutALengthOrADivisorAreNotCheckable)
{
    definition_.DeflFlagsY = 0x1;
    definition_.DeflFlagsZ = 0;
    ASSERT_EQ(engine_.RecalcForCase(), 1);
    const struct {
        double divisor, length;
        double ratio;
        int passes;
    } cases[] = {
        {200.0, 10.0, 0.82, 1},   // 0.041 / 0.05
        {200.0, 2.0, 4.1, 0},     // 0.041 / 0.01
        {0.0, 10.0, 0.0, 0},      {-200.0, 10.0, 0.0, 0}, {1e-13, 10.0, 0.0, 0}, {1e20, 10.0, 0.0, 0},
        {200.0, 0.0, 0.0, 0},     {200.0, 1e-12, 0.0, 0}, {200.0, -10.0, 0.0, 0}, {-200.0, -10.0, 0.0, 0},
    };
    for (const auto& c : cases) {
        definition_.FinLimitY = c.divisor;
        definition_.MemberLength = c.length;
        const double ratio = engine_.MaxDeflectionRatio();
        EXPECT_TRUE(std::isfinite(ratio));
        EXPECT_NEAR(ratio, c.ratio, kTol) << c.divisor << " " << c.length;
        EXPECT_EQ(engine_.CheckDeflections(1.0, 1.0), c.passes) << c.divisor << " " << c.length;
        EXPECT_EQ(engine_.RecalcForCase(), c.passes) << c.divisor << " " << c.length;
    }
    EXPECT_EQ(engine_.GetResultsRecord().CheckFlags, 0);
}

// The deflections decide on what their own run found: a strength run that stopped on its design
// data (bit 0x400 in the record) does not fail deflections that pass, nor one with no check asked.
TEST_F(EC5DeflectionsTest, TheStrengthRunsBitsAreNotTheDeflections)
{
    engine_.GetResultsRecord().CheckFlags = timberfw::kFlagDesignDataInvalid;
    definition_.DeflFlagsY = 0x1;
    definition_.DeflFlagsZ = 0;
    EXPECT_EQ(engine_.RecalcForCase(), 1);  // 0.041 / (10 / 200) = 0.82
    definition_.DeflFlagsY = 0;
    EXPECT_EQ(engine_.RecalcForCase(), 1);
    EXPECT_EQ(engine_.GetResultsRecord().CheckFlags, timberfw::kFlagDesignDataInvalid);
}

// Decision 11: a host read that fails makes the deflections not pass, and nothing read in that
// call is kept; a later call starts with the flag cleared.
TEST_F(EC5DeflectionsTest, AFailedHostReadIsNoPassAndKeepsNothing)
{
    const struct {
        int slot;
        int nth;
    } failures[] = {
        {LoadCases::SlotGetCaseSet, 1},      {LoadCases::SlotGetSetSize, 1},     {LoadCases::SlotSelect, 3},
        {LoadCases::SlotSelectCombination, 2}, {LoadCases::SlotGetComponentCount, 2}, {LoadCases::SlotGetComponent, 2},
        {LoadCases::SlotGetCaseNature, 3},   {LoadCases::SlotGetCaseNumber, 1},  {LoadCases::SlotGetDurationClass, 2},
        {LoadCases::SlotSetPointCount, 2},   {LoadCases::SlotSelectPoint, 40},   {LoadCases::SlotGetValue, 50},
        {LoadCases::SlotGetName, 2},
    };
    for (const auto& f : failures) {
        Bind(LoadTestMember("defl_creep_combination.json"));
        objects_.loadCases->Log().FailCall(f.slot, f.nth, E_FAIL);
        EXPECT_EQ(RecalcNewSet(), 0) << f.slot;
        EXPECT_EQ(engine_.GetError(), 1) << f.slot;
        EXPECT_EQ(Messages().DeflFinY, 0.0) << f.slot;
        EXPECT_EQ(Messages().DispX, 0.0) << f.slot;
        EXPECT_EQ(Messages().CaseTextFinY, "") << f.slot;
        EXPECT_EQ(engine_.DeflectionMaxima().FinalY, 0.0) << f.slot;
        EXPECT_EQ(engine_.DeflectionMaxima().BaseFinalY, 0.0) << f.slot;

        objects_.loadCases->Log().ClearFaults();
        EXPECT_EQ(engine_.RecalcForCase(), 1) << f.slot;
        EXPECT_EQ(engine_.GetError(), 0) << f.slot;
        EXPECT_NEAR(Messages().DeflFinY, 0.041, kTol) << f.slot;
    }
}

// A flag left from an earlier host read does not fail the deflections.
TEST_F(EC5DeflectionsTest, TheErrorFlagIsClearedFirst)
{
    engine_.SetError(timberfw::kErrForces, 7);
    EXPECT_EQ(engine_.RecalcForCase(), 1);
    EXPECT_EQ(engine_.GetError(), 0);
}

// Without a member definition there is nothing to check against: never a pass.
TEST(EC5DeflectionsWithoutDefinition, NothingPasses)
{
    timberfw::EC5_CalcEngine engine;
    EXPECT_EQ(engine.RecalcForCase(), 0);
    EXPECT_EQ(engine.CheckDeflections(1.0, 1.0), 0);
    EXPECT_EQ(engine.MaxDeflectionRatio(), 0.0);
}

}  // namespace
