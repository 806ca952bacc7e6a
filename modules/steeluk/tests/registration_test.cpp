// Registration through the module's own exports, on a fresh registry file each: the registration
// contract of every module over the steeluk facts (eight classes, the BS parameter object fourth).
#include "common/modulecore/testing/registration_contract.h"

namespace steeluk_test {
namespace {

using moduletest::ClassKeys;

// Each row pairs a class id with its versioned ProgID and the same ProgID without the version. The
// first row's id appears again as guid in kSteelukFacts, so the two must change together.
constexpr ClassKeys kClasses[] = {
    {"{A8C7D4FF-9285-4E54-9951-E4695EFD6F43}", "Bs59_2000.Code.1", "Bs59_2000.Code"},
    {"{8983A32A-AFDE-4A0E-AA3D-FDD6B4EE30BC}", "Bs59_2000.CodeService.1", "Bs59_2000.CodeService"},
    {"{1F66D81E-114B-4838-BDA3-DD27AF199CEC}", "Bs59_2000.MembDef.1", "Bs59_2000.MembDef"},
    {"{00ED7B0D-476A-4983-87E2-D87C45D38B74}", "Bs59_2000.MembParams.1", "Bs59_2000.MembParams"},
    {"{46A71559-EEFE-490A-A2A4-7FC492A766DD}", "Bs59_2000.MembCalc.1", "Bs59_2000.MembCalc"},
    {"{9FF722A9-BE2E-40E8-A9D9-09309056A9D6}", "Bs59_2000.MembRes.1", "Bs59_2000.MembRes"},
    {"{70E3C1EC-E05F-4AB8-AC58-E2E5721E63D6}", "Bs59_2000.AdjoinService.1", "Bs59_2000.AdjoinService"},
    {"{616013BA-1594-4699-972D-A532FC5C4432}", "Bs59_2000.IntPsEditService.1", "Bs59_2000.IntPsEditService"},
};

// The designated initialisers must stay in the order in which RegistrationFacts declares its
// members, or this does not compile.
constexpr moduletest::RegistrationFacts kSteelukFacts{
    .entry = "SOFTWARE\\Kelvast\\COM Services\\BS59_2000 - Kelvast 2002",
    .codeName = "BS 5950:2000",
    .groupId = 0,
    .guid = "{A8C7D4FF-9285-4E54-9951-E4695EFD6F43}",
    .description = "Norm code Data Dimensioning Object",
    .typeLibKey = "TypeLib\\{77C898DD-C9D5-4327-A9A3-7F69DA719498}\\1.0",
    .typeLibName = "NormCodeLib",
    .keepsTypeLib = false,
    .classes = kClasses,
};

// A typed suite is parameterised by a type, not a value, so the facts travel as static members.
struct SteelukRegistration {
    static constexpr const char* kName = "steeluk";
    // A constexpr reference can bind here because kSteelukFacts has static storage; a local object
    // would not do.
    static constexpr const moduletest::RegistrationFacts& kFacts = kSteelukFacts;
};

}  // namespace
}  // namespace steeluk_test

namespace moduletest {
// googletest needs the instantiation in the suite's own namespace, hence the reopened moduletest.
// The prefix Steeluk keeps these test names apart from other instantiations of the same suite.
INSTANTIATE_TYPED_TEST_SUITE_P(Steeluk, RegistrationContract, steeluk_test::SteelukRegistration);
}  // namespace moduletest
