// steelno's code service as the host uses it: member definitions with the defaults of their
// member type, new member calculations, and no calculation-configuration dialog.
#include <array>

#include "modules/steelno/tests/code_service_fixture.h"
#include "platform/com/comptr.h"

namespace steelno_test {
namespace {

using platform::ComPtr;

class SteelnoCodeService : public CodeServiceTest {};

// A column (type 4) buckles about both axes (type 0) and checks deflections 1 and 2; a beam
// (type 3) checks no flexural buckling (type 11); an unknown type takes the member's (type 2).
TEST_F(SteelnoCodeService, DefinitionsCarryTheDefaultsOfTheirMemberType)
{
    const struct {
        LONG memberType;
        SHORT buckling;
        std::array<LONG, 4> deflChecks;
    } cases[] = {{4, 0, {1, 1, 0, 0}}, {3, 11, {0, 0, 1, 1}}, {7, 11, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memberType);
        ComPtr<IQDsnMembDef> def;
        ASSERT_EQ(service_->CreateMemberDefinition(c.memberType, def.Out()), S_OK);
        ASSERT_TRUE(def);
        const steelno::MembDefRecord r = SavedRecord(def.Get());
        EXPECT_EQ(r.params.SuppCondY, c.buckling);
        EXPECT_EQ(r.params.SuppCondZ, c.buckling);
        EXPECT_EQ(r.DeflCheck, c.deflChecks);
        EXPECT_EQ(r.DeflLimit, (std::array<double, 4>{150.0, 150.0, 200.0, 200.0}));
    }
    EXPECT_EQ(service_->CreateMemberDefinition(2, nullptr), E_POINTER);
}

TEST_F(SteelnoCodeService, CalcConfigurationAnswersNothingChanged)
{
    LONG written = 7;
    EXPECT_EQ(service_->EditCalcConfiguration(0, nullptr, &written), S_OK);
    EXPECT_EQ(written, 0);
}

TEST_F(SteelnoCodeService, EachCalculationIsANewObject)
{
    ComPtr<IQDsnMembCalc> calc, other;
    ASSERT_EQ(service_->CreateMemberCalc(calc.Out()), S_OK);
    ASSERT_EQ(service_->CreateMemberCalc(other.Out()), S_OK);
    ASSERT_TRUE(calc && other);
    EXPECT_NE(calc.Get(), other.Get());
}

}  // namespace
}  // namespace steelno_test
