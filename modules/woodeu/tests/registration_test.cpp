// Registration through the module's own exports, on a fresh registry file each: the registration
// contract of every module over the woodeu facts. The timber modules leave their type library
// registered when they are unregistered.
#include "common/modulecore/testing/registration_contract.h"

namespace woodeu_test {
namespace {

using moduletest::ClassKeys;

// In the order of the module's class table.
constexpr ClassKeys kClasses[] = {
    {"{8DD0B324-F193-11D2-999C-00201888053E}", "WoodEu.Code.1", "WoodEu.Code"},
    {"{8DD0B322-F193-11D2-999C-00201888053E}", "WoodEu.CodeService.1", "WoodEu.CodeService"},
    {"{4FD6AF55-F193-11D2-999C-00201888053E}", "WoodEu.MembDef.1", "WoodEu.MembDef"},
    {"{599FEF75-B423-11D9-869E-0050DA7675E2}", "WoodEu.MembCalc.1", "WoodEu.MembCalc"},
    {"{D21D5EC1-D296-11D3-86A1-0050DA7675E2}", "WoodEu.MembRes.1", "WoodEu.MembRes"},
};

constexpr moduletest::RegistrationFacts kWoodeuFacts{
    .entry = "SOFTWARE\\Kelvast\\COM Services\\Eurocode 5 - Kelvast 2000",
    .codeName = "EC5",
    .groupId = 2,
    .guid = "{8DD0B324-F193-11D2-999C-00201888053E}",
    .description = "EU5 code Data Dimensioning Object",
    .typeLibKey = "TypeLib\\{53A87BF9-08AE-4A48-AF25-AD3AC7E5C635}\\1.0",
    .typeLibName = "Eu5CodeLib",
    .keepsTypeLib = true,
    .classes = kClasses,
};

struct WoodeuRegistration {
    static constexpr const char* kName = "woodeu";
    static constexpr const moduletest::RegistrationFacts& kFacts = kWoodeuFacts;
};

}  // namespace
}  // namespace woodeu_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Woodeu, RegistrationContract, woodeu_test::WoodeuRegistration);
}  // namespace moduletest
