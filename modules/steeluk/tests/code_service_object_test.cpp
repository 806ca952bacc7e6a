// steeluk's code service as the host uses it: member definitions with the defaults of their
// member type, new member calculations, no calculation configuration, and the code-level dialogs
// over data they cannot show.
#include <array>
#include <cstddef>

#include "host/objects/manual_verification.h"
#include "modules/steeluk/tests/code_service_fixture.h"
#include "platform/com/comptr.h"
#include "platform/ui/ui_records.h"

namespace steeluk_test {
namespace {

using platform::ComPtr;

class SteelukCodeService : public CodeServiceTest {};

// A column (type 4) buckles about both axes (condition 0, factor 1.0) and checks the two
// displacements; a beam (type 3) the two deflections; any other type is a "Member" checking none.
// The name is the language string of the type (30 "Member", 31 "Column", 32 "Beam").
TEST_F(SteelukCodeService, DefinitionsCarryTheDefaultsOfTheirMemberType)
{
    const struct {
        LONG memberType;
        const char* name;
        std::array<LONG, 4> serviceOn;  // DispX, DispY, DeflY, DeflZ
    } cases[] = {{4, "Column", {1, 1, 0, 0}}, {3, "Beam", {0, 0, 1, 1}}, {7, "Member", {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memberType);
        ComPtr<IQDsnMembDef> def;
        ASSERT_EQ(service_->CreateMemberDefinition(c.memberType, def.Out()), S_OK);
        ASSERT_TRUE(def);
        const steeluk::MembDefRecord r = SavedRecord(def.Get());
        EXPECT_EQ(r.Name, c.name);
        EXPECT_EQ(r.ServiceOn, c.serviceOn);
        EXPECT_EQ(r.ServiceLimit, (std::array<double, 4>{150.0, 150.0, 200.0, 200.0}));
        if (c.memberType == 4) {
            EXPECT_EQ(r.params.SuppCondY, 0);
            EXPECT_EQ(r.params.SuppCondZ, 0);
        }
    }
    EXPECT_EQ(service_->CreateMemberDefinition(4, nullptr), E_POINTER);
}

// The module keeps no calculation configuration: nothing is read or written, out 0, S_OK.
TEST_F(SteelukCodeService, CalcConfigurationAnswersNothingWritten)
{
    LONG written = 7;
    EXPECT_EQ(service_->EditCalcConfiguration(0, nullptr, &written), S_OK);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(service_->EditCalcConfiguration(0, nullptr, nullptr), E_POINTER);
}

// Slot 8 without a definition fails; slot 10 over a verification that gives no definition data
// shows no dialog, and the verification reads as not run (2), never as confirmed.
TEST_F(SteelukCodeService, DialogsWithoutTheirDataAreNotShown)
{
    EXPECT_EQ(service_->EditMemberDefinition(0, 1, 0, nullptr), E_FAIL);

    auto verification = host::CreateHostObject<host::ManualVerification>();
    const std::size_t windows = platform::ui::WindowCount();
    LONG result = 7;
    EXPECT_EQ(service_->ManualVerification(0, verification.Get(), &result), S_OK);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(platform::ui::WindowCount(), windows);
    EXPECT_EQ(service_->ManualVerification(0, nullptr, &result), E_FAIL);
    EXPECT_EQ(service_->ManualVerification(0, verification.Get(), nullptr), E_POINTER);
}

TEST_F(SteelukCodeService, EachCalculationIsANewObject)
{
    ComPtr<IQDsnMembCalc> calc, other;
    ASSERT_EQ(service_->CreateMemberCalc(calc.Out()), S_OK);
    ASSERT_EQ(service_->CreateMemberCalc(other.Out()), S_OK);
    ASSERT_TRUE(calc && other);
    EXPECT_NE(calc.Get(), other.Get());
    EXPECT_EQ(service_->CreateMemberCalc(nullptr), E_POINTER);
}

}  // namespace
}  // namespace steeluk_test
