// The member calculation object's definition, read from the bound definition object, and its
// deflection checks over the host's load cases (slots 21 to 24), and its results object.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/memb_calc_object_fixture.h"
#include "platform/com/bstr.h"

namespace {

using timberfwtest::MembCalcObjectTest;

constexpr double kTol = 1e-12;

HRESULT SelectGroupValues(IQDsnMembCalc& calc, double first, double second)
{
    const auto a = std::bit_cast<std::uint64_t>(first);
    const auto b = std::bit_cast<std::uint64_t>(second);
    return calc.SelectPoint(static_cast<LONG>(a & 0xFFFFFFFFu), static_cast<LONG>(a >> 32),
                            static_cast<LONG>(b & 0xFFFFFFFFu), static_cast<LONG>(b >> 32));
}

// A definition object whose member length cannot be read.
class LengthFailsDef : public timberfw::CoEu5MembDef {
public:
    HRESULT GetMemberLength(double*) override { return E_FAIL; }
};

// A negative length factor is a multiple of the member length: -0.5 * 6 = 3, -1 * 6 = 6; 0 and
// positive factors stay.
TEST_F(MembCalcObjectTest, NegativeLengthFactorsAreMultiplesOfTheLength)
{
    HeldDefinition().LengthFactor = {-0.5, 0.0, 2.5, -1.0};
    ASSERT_EQ(def_->PutMemberLength(6.0), S_OK);
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    Object().LoadMemberDefinition();
    EXPECT_EQ(Object().Definition().MemberLength, 6.0);
    const std::array<double, 4> expected{3.0, 0.0, 2.5, 6.0};
    EXPECT_EQ(Object().Definition().LengthFactor, expected);
}

// Without a definition object nothing is read.
TEST_F(MembCalcObjectTest, NoDefinitionObjectNothingRead)
{
    Object().LoadMemberDefinition();
    EXPECT_EQ(Object().Definition().MemberLength, 0.0);
    ASSERT_EQ(calc_->SetDefinition(nullptr), S_OK);
    Object().LoadMemberDefinition();
    EXPECT_EQ(Object().Definition().MemberLength, 0.0);
}

// The slot holds a reference: the definition object outlives the host's own.
TEST_F(MembCalcObjectTest, BoundDefinitionIsHeld)
{
    HeldDefinition().Name = "held";
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    def_.Reset();
    Object().LoadMemberDefinition();
    EXPECT_EQ(Object().Definition().Name, "held");
}

// The module's own definition object is read again (through a host stream) only when its record
// or member length changed, or when it is bound again; each change arrives whole.
TEST_F(MembCalcObjectTest, TheDefinitionIsReadAgainOnlyWhenItChanged)
{
    HeldDefinition().Name = "first";
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    Object().LoadMemberDefinition();
    ASSERT_EQ(Object().Definition().Name, "first");
    const std::size_t afterFirstRead = classes_.StreamsCreated();
    Object().LoadMemberDefinition();
    EXPECT_EQ(classes_.StreamsCreated(), afterFirstRead) << "an unchanged definition was read again";

    const platform::BStr renamed("renamed");
    const struct {
        const char* change;
        std::function<void()> make;
        std::function<bool(const MEMB_Definition&)> arrived;
    } changes[] = {
        {"a name put", [&] { ASSERT_EQ(def_->PutName(renamed.Get()), S_OK); },
         [](const MEMB_Definition& d) { return d.Name == "renamed"; }},
        {"a relative length factor, -0.5 of 4 m", [&] { ASSERT_EQ(def_->PutLengthFactor(1, -0.5), S_OK); },
         [](const MEMB_Definition& d) { return d.LengthFactor[0] == 2.0; }},
        {"the member length, 8 m: the factor -0.5 is 4 m", [&] { ASSERT_EQ(def_->PutMemberLength(8.0), S_OK); },
         [](const MEMB_Definition& d) { return d.MemberLength == 8.0 && d.LengthFactor[0] == 4.0; }},
        {"the record edited in place", [&] { HeldDefinition().gammaM0 = 1.25; },
         [](const MEMB_Definition& d) { return d.gammaM0 == 1.25; }},
        {"the same object bound again", [&] { ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK); },
         [](const MEMB_Definition& d) { return d.gammaM0 == 1.25; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const std::size_t before = classes_.StreamsCreated();
        c.make();
        Object().LoadMemberDefinition();
        EXPECT_EQ(classes_.StreamsCreated(), before + 1);
        EXPECT_TRUE(c.arrived(Object().Definition()));
    }
}

// Slot 21 between two calculations of an unchanged definition moves the initial deflections
// without a read.
TEST_F(MembCalcObjectTest, GroupValuesFollowSlot21WithoutARead)
{
    HeldDefinition().CodeData.CheckSwitch = 1;
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    ASSERT_EQ(SelectGroupValues(Calc(), 0.01, -0.03), S_OK);
    Object().LoadMemberDefinition();
    const std::size_t streams = classes_.StreamsCreated();
    ASSERT_EQ(SelectGroupValues(Calc(), 0.02, 0.04), S_OK);
    Object().LoadMemberDefinition();
    EXPECT_EQ(classes_.StreamsCreated(), streams);
    EXPECT_EQ(Object().Definition().CodeData.InitDeflY, 0.02);
    EXPECT_EQ(Object().Definition().CodeData.InitDeflZ, 0.04);
}

// A read that fails part-way keeps the definition held before: the stream read succeeded but
// the member length could not be had.
TEST_F(MembCalcObjectTest, FailedReadKeepsTheHeldDefinition)
{
    HeldDefinition().Name = "first";
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    Object().LoadMemberDefinition();
    ASSERT_EQ(Object().Definition().Name, "first");

    platform::ComPtr<IQDsnMembDef> failing;
    ASSERT_EQ(platform::ComObject<LengthFailsDef>::Create(nullptr, failing.Out()), S_OK);
    static_cast<timberfw::CoEu5MembDef*>(failing.Get())->Definition().Name = "second";
    static_cast<timberfw::CoEu5MembDef*>(failing.Get())->Definition().LengthFactor = {-1.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(calc_->SetDefinition(failing.Get()), S_OK);
    Object().LoadMemberDefinition();
    EXPECT_EQ(Object().Definition().Name, "first");
    EXPECT_EQ(Object().Definition().MemberLength, 4.0);
    EXPECT_EQ(Object().Definition().LengthFactor[0], 4.0);
}

// A default definition the host cannot give (its library throws) fails the read: the held
// definition stays and the calculation still answers.
TEST_F(MembCalcObjectTest, ThrowingHostLibraryKeepsTheHeldDefinition)
{
    HeldDefinition().Name = "first";
    Bind("core_beam.json");
    EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
    ASSERT_EQ(Object().Definition().Name, "first");

    timberfw::ScopedHostDefaultSource throwing{[](SHORT, MEMB_Definition&) { throw std::runtime_error("no library"); }};
    HeldDefinition().Name = "second";
    EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
    EXPECT_EQ(Object().Definition().Name, "first");
}

// The initial deflections take the group values once slot 21 gave them, while the definition
// has them on; before, and with them off, the definition's own stand.
TEST_F(MembCalcObjectTest, GroupValuesAsInitialDeflections)
{
    const struct {
        const char* name;
        LONG checkSwitch;
        bool select;
        double y, z;
    } cases[] = {
        {"before slot 21", 1, false, 0.005, -0.002},
        {"after slot 21", 1, true, 0.01, -0.03},
        {"switched off", 0, true, 0.005, -0.002},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(platform::ComObject<timberfw::CoEu5MembCalc>::Create(nullptr, calc_.Out()), S_OK);
        HeldDefinition().CodeData.CheckSwitch = c.checkSwitch;
        HeldDefinition().CodeData.InitDeflY = 0.005;
        HeldDefinition().CodeData.InitDeflZ = -0.002;
        ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
        if (c.select) {
            ASSERT_EQ(SelectGroupValues(Calc(), 0.01, -0.03), S_OK);
        }
        Object().LoadMemberDefinition();
        EXPECT_EQ(Object().Definition().CodeData.InitDeflY, c.y) << c.name;
        EXPECT_EQ(Object().Definition().CodeData.InitDeflZ, c.z) << c.name;
    }
}

// The simple case G deflects y -0.003 as a whole; with the initial +0.005 the final deflection
// is |-0.003 + 0.005| = 0.002 against L / n = 10 / 4750: ratio 0.002 * 4750 / 10 = 0.95.
class MembCalcDeflectionTest : public MembCalcObjectTest {
protected:
    void SetUp() override
    {
        MembCalcObjectTest::SetUp();
        MEMB_Definition& d = HeldDefinition();
        d.DeflFlagsY = 0x1;
        d.DeflFlagsZ = 0;
        d.FinLimitY = 4750.0;
        d.TimbClass = 1;
        d.CodeData.CheckSwitch = 1;
        d.CodeData.InitDeflY = 0.005;
        ASSERT_EQ(def_->PutMemberLength(10.0), S_OK);
        Bind("defl_simple_case.json");
    }
};

// The first factor of slot 23 scales z, the second y: y doubled gives 0.004 above the limit
// 0.0021 (ratio 1.9); z doubled leaves y at 0.95.
TEST_F(MembCalcDeflectionTest, DeflectionsThroughTheSlots)
{
    EXPECT_EQ(CheckSection(), 1);
    EXPECT_NEAR(DeflectionRatio(), 0.95, kTol);
    const struct {
        double first, second;
        LONG passes;
        double ratio;
    } cases[] = {{2.0, 1.0, 1, 0.95}, {1.0, 2.0, 0, 1.9}, {1.0, 1.0, 1, 0.95}};
    for (const auto& c : cases) {
        LONG result = 99;
        ASSERT_EQ(calc_->CheckDeflections(c.first, c.second, &result), S_OK);
        EXPECT_EQ(result, c.passes) << c.first << " " << c.second;
        EXPECT_NEAR(DeflectionRatio(), c.ratio, kTol) << c.first << " " << c.second;
    }
}

// The first call loads the definition even when the host's set identifier is 0, the
// identifier a fresh object starts from.
TEST_F(MembCalcDeflectionTest, FirstCallLoadsWhateverTheIdentifier)
{
    model_->loadCases->id = 0;
    Rebind();
    EXPECT_EQ(CheckSection(), 1);
    EXPECT_NEAR(DeflectionRatio(), 0.95, kTol);
}

// The same set again neither reads the definition again (a limit changed to n = 2375 would give
// 0.002 * 2375 / 10 = 0.475) nor clears the maxima (G's smaller -0.001 alone would give
// |-0.001 + 0.005| * 4750 / 10 = 1.9); another set does both.
TEST_F(MembCalcDeflectionTest, SameSetKeepsDefinitionAndMaxima)
{
    EXPECT_EQ(CheckSection(), 1);
    HeldDefinition().FinLimitY = 2375.0;
    model_->loadCases->cases[0].deflections.wholeY = -0.001;
    Rebind();
    EXPECT_EQ(CheckSection(), 1);
    EXPECT_NEAR(DeflectionRatio(), 0.95, kTol);

    // -0.001 + 0.005 = 0.004 against 10 / 2375: 0.004 * 237.5 = 0.95.
    model_->loadCases->id = 2;
    Rebind();
    EXPECT_EQ(CheckSection(), 1);
    EXPECT_NEAR(DeflectionRatio(), 0.95, kTol);
    HeldDefinition().FinLimitY = 4750.0;
    model_->loadCases->id = 3;
    Rebind();
    EXPECT_EQ(CheckSection(), 0);
    EXPECT_NEAR(DeflectionRatio(), 1.9, kTol);
}

// A host read that fails in slot 22 leaves the set's deflections unread: slots 22 and 23 do not
// pass, and slot 24 answers E_FAIL with the largest finite ratio, both on a new set (where the
// ratio read 0, nothing being read) and on the set read before (its 0.95 is not what this call
// found). The record says the deflections have no foundation. The next call that reads them
// answers 0.95 again.
TEST_F(MembCalcDeflectionTest, AFailedHostReadGivesNoDeflectionRatio)
{
    using host::LoadCases;
    const struct {
        int slot;
        int nth;
    } failures[] = {{LoadCases::SlotGetCaseSet, 1}, {LoadCases::SlotGetSetSize, 1}, {LoadCases::SlotGetValue, 1}};
    LONG set = 10;
    for (const auto& f : failures) {
        model_->loadCases->id = ++set;
        Rebind();
        for (const bool readBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << "slot " << f.slot << (readBefore ? ", set read before" : ", new set"));
            objects_.loadCases->Log().Clear();
            objects_.loadCases->Log().FailCall(f.slot, f.nth, E_FAIL);
            EXPECT_EQ(CheckSection(), 0);
            EXPECT_EQ(CheckDeflections(1.0, 1.0), 0);
            double ratio = -1.0;
            EXPECT_EQ(calc_->GetDeflectionRatio(&ratio), E_FAIL);
            EXPECT_EQ(ratio, timberfw::kDeflectionRatioUnread);
            EXPECT_EQ(calc_->GetDeflectionRatio(nullptr), E_POINTER);
            EXPECT_TRUE(timberfw::HasFlag(Object().Engine().GetResultsRecord().CheckFlags,
                                          timberfw::kFlagDeflectionsUnfounded));

            objects_.loadCases->Log().ClearFaults();
            EXPECT_EQ(CheckSection(), 1);
            EXPECT_NEAR(DeflectionRatio(), 0.95, kTol);
            EXPECT_EQ(CheckDeflections(1.0, 1.0), 1);
            EXPECT_FALSE(timberfw::HasFlag(Object().Engine().GetResultsRecord().CheckFlags,
                                           timberfw::kFlagDeflectionsUnfounded));
        }
    }
}

TEST_F(MembCalcDeflectionTest, LoadCasesOfNoneAnswerFail)
{
    LONG result = 99;
    EXPECT_EQ(calc_->CheckSection(nullptr, &result), E_FAIL);
    EXPECT_EQ(calc_->CheckSection(objects_.forces.Get(), &result), E_FAIL);
    EXPECT_EQ(result, 99);
}

// Without its results class registered the results object cannot be had, and the out value
// stays null.
TEST_F(MembCalcObjectTest, ResultsObjectNotCreatableAnswersFail)
{
    Bind("core_beam.json");
    EXPECT_EQ(Calculate(), timberfw::kStatusPassed);
    const std::size_t streams = classes_.StreamsCreated();
    IQDsnMembRes* results = reinterpret_cast<IQDsnMembRes*>(1);
    EXPECT_EQ(calc_->CreateResults(&results), E_FAIL);
    EXPECT_EQ(results, nullptr);
    EXPECT_EQ(classes_.StreamsCreated(), streams + 1);
}

}  // namespace
