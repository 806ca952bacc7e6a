// Registration through the module's own exports, on a fresh registry file each: the registration
// contract of every module over the woodpol facts (six classes, no adjoin service, timber group).
#include "common/modulecore/testing/registration_contract.h"

namespace woodpol_test {
namespace {

using moduletest::ClassKeys;

constexpr ClassKeys kClasses[] = {
    {"{C06DAEF3-28AC-4CA4-AF20-C5F9293B386E}", "Pnb3.Code.1", "Pnb3.Code"},
    {"{BFD88129-0DCF-4817-A2B7-116F91951DA3}", "Pnb3.CodeService.1", "Pnb3.CodeService"},
    {"{21B666AA-BD97-4D3B-939B-E7D08D85B49E}", "Pnb3.MembDef.1", "Pnb3.MembDef"},
    {"{55274FA6-2CE0-46F1-9001-349E0EF6AD0F}", "Pnb3.MembCalc.1", "Pnb3.MembCalc"},
    {"{FD7999A9-8DFF-455D-85FF-08507A11E86C}", "Pnb3.MembRes.1", "Pnb3.MembRes"},
    {"{EB2EEE6E-4E59-4F91-879E-D29D2372C46D}", "Pnb3.IntPsEditService.1", "Pnb3.IntPsEditService"},
};

constexpr moduletest::RegistrationFacts kWoodpolFacts{
    .entry = "SOFTWARE\\Kelvast\\COM Services\\PN-B-03150 - Kelvast 2002",
    .codeName = "PN-B-03150",
    .groupId = 2,
    .guid = "{C06DAEF3-28AC-4CA4-AF20-C5F9293B386E}",
    .description = "PN-B-03150 code Data Dimensioning Object",
    .typeLibKey = "TypeLib\\{CB26F096-6137-4170-9FEA-8D1C685BE70F}\\1.0",
    .typeLibName = "NormCodeLib",
    .keepsTypeLib = false,
    .classes = kClasses,
};

struct WoodpolRegistration {
    static constexpr const char* kName = "woodpol";
    static constexpr const moduletest::RegistrationFacts& kFacts = kWoodpolFacts;
};

}  // namespace
}  // namespace woodpol_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Woodpol, RegistrationContract, woodpol_test::WoodpolRegistration);
}  // namespace moduletest
