// Registration through the module's own exports, on a fresh registry file each: the registration
// contract of every module over the steelno facts (its points-editor service under one ProgID).
#include "common/modulecore/testing/registration_contract.h"

namespace steelno_test {
namespace {

using moduletest::ClassKeys;

constexpr ClassKeys kClasses[] = {
    {"{E747F369-10C1-4262-8EC4-EA942B4390B9}", "Ns34.Code.1", "Ns34.Code"},
    {"{3357E94E-761D-4D94-BCC4-7B0DD94FB02D}", "Ns34.CodeService.1", "Ns34.CodeService"},
    {"{892789B1-A41E-4E12-BACF-A716885FA2EF}", "Ns34.MembDef.1", "Ns34.MembDef"},
    {"{1E883558-E67B-4AC0-BC3B-013D94A10FC2}", "Ns34.MembCalc.1", "Ns34.MembCalc"},
    {"{F97421B1-A3EB-4410-99E8-B66CAF026930}", "Ns34.MembRes.1", "Ns34.MembRes"},
    {"{E1BC00E0-0541-404F-A630-ABD6D83AC38E}", "Ns34.AdjoinService.1", "Ns34.AdjoinService"},
    {"{179B20EB-417C-40A2-A48E-B9C551042CE8}", "Ns34.IntPsEditService", "Ns34.IntPsEditService"},
};

constexpr moduletest::RegistrationFacts kSteelnoFacts{
    .entry = "SOFTWARE\\Kelvast\\COM Services\\NS34:2001 - Kelvast 2002",
    .codeName = "NS 3472:2001",
    .groupId = 0,
    .guid = "{E747F369-10C1-4262-8EC4-EA942B4390B9}",
    .description = "NS 3472:2001 code Data Dimensioning Object",
    .typeLibKey = "TypeLib\\{5131D2D5-DDDF-437B-A098-ED7E233BAEDD}\\1.0",
    .typeLibName = "NormCodeLib",
    .keepsTypeLib = false,
    .classes = kClasses,
};

struct SteelnoRegistration {
    static constexpr const char* kName = "steelno";
    static constexpr const moduletest::RegistrationFacts& kFacts = kSteelnoFacts;
};

}  // namespace
}  // namespace steelno_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Steelno, RegistrationContract, steelno_test::SteelnoRegistration);
}  // namespace moduletest
