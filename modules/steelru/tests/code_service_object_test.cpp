// steelru's code service as the host uses it: member definitions with the defaults of their member
// type and new member calculations.
#include <array>
#include <map>
#include <string>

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

}  // namespace
}  // namespace steelru_test
