// steelru's code service as the host uses it: member definitions with the defaults of their member
// type, new member calculations, and the calculation configuration, which steelru does not edit
// until its configuration dialog comes.
#include <array>
#include <map>
#include <string>

#include "host/objects/calc_config.h"
#include "host/objects/host_object.h"
#include "modules/steelru/definition/tests/member_type_defaults.h"
#include "modules/steelru/tests/code_service_fixture.h"
#include "platform/com/comptr.h"

namespace steelru_test {
namespace {

using platform::ComPtr;

class SteelruCodeService : public CodeServiceTest {};

// The record a new definition saves, by member type, named in the host's language; every type
// keeps the limits 150, 150, 200, 200, the base code 3 and the factors 1.0.
TEST_F(SteelruCodeService, DefinitionsCarryTheDefaultsOfTheirMemberType)
{
    const std::map<UINT, std::string> names = {{21026, "Member"}, {21027, "Beam"}, {21028, "Column"}};
    for (const MemberTypeDefaults& c : kMemberTypeDefaults) {
        SCOPED_TRACE(c.memberType);
        ComPtr<IQDsnMembDef> def;
        ASSERT_EQ(service_->CreateMemberDefinition(c.memberType, def.Out()), S_OK);
        ASSERT_TRUE(def);
        const steelru::MembDefRecord r = SavedRecord(def.Get());
        EXPECT_EQ(r, ExpectedRecord(c, names.at(c.nameText)));
        EXPECT_EQ(r.DeflectionLimits, (std::array<double, 4>{150.0, 150.0, 200.0, 200.0}));
        EXPECT_EQ(r.BaseCode, 3);
        EXPECT_EQ(r.CoefY, 1.0);
        EXPECT_EQ(r.CoefZ, 1.0);
        EXPECT_EQ(r.BuckLengthY, -1.0);
        EXPECT_EQ(r.BuckLengthZ, -1.0);
    }
    EXPECT_EQ(service_->CreateMemberDefinition(2, nullptr), E_POINTER);
}

TEST_F(SteelruCodeService, EachCalculationIsANewObject)
{
    ComPtr<IQDsnMembCalc> calc, other;
    ASSERT_EQ(service_->CreateMemberCalc(calc.Out()), S_OK);
    ASSERT_EQ(service_->CreateMemberCalc(other.Out()), S_OK);
    ASSERT_TRUE(calc && other);
    EXPECT_NE(calc.Get(), other.Get());
    EXPECT_EQ(service_->CreateMemberCalc(nullptr), E_POINTER);
}

// Without its configuration dialog steelru gives nothing back: S_OK, changed 0, and the host's
// configuration neither read nor written.
TEST_F(SteelruCodeService, ConfigurationIsLeftAsTheHostHasIt)
{
    auto config = host::CreateHostObject<host::CalcConfig>();
    host::CalcConfig::State& state = config->Data();
    state.longs[0] = 3;
    state.longs[19] = 7;
    state.doubles = {1.05, 2.5};
    state.points = {0.25, 0.5};
    state.pointCount = 2;
    state.own.longs = {9, 0, 1, 1};
    state.own.doubles = {180.0, 300.0, 1.1};
    const host::CalcConfig::State before = state;
    LONG changed = 5;
    EXPECT_EQ(service_->EditCalcConfiguration(0, config.Get(), &changed), S_OK);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(config->Log().Calls().empty());
    EXPECT_EQ(state.longs, before.longs);
    EXPECT_EQ(state.doubles, before.doubles);
    EXPECT_EQ(state.points, before.points);
    EXPECT_EQ(state.pointCount, before.pointCount);
    EXPECT_EQ(state.own.longs, before.own.longs);
    EXPECT_EQ(state.own.doubles, before.own.doubles);

    changed = 5;
    EXPECT_EQ(service_->EditCalcConfiguration(0, nullptr, &changed), S_OK);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(service_->EditCalcConfiguration(0, config.Get(), nullptr), E_POINTER);
}

}  // namespace
}  // namespace steelru_test
