// Registration through the module's own exports, on a fresh registry file each: the registration
// contract of every module over the steelru facts.
#include "common/modulecore/testing/registration_contract.h"

namespace steelru_test {
namespace {

using moduletest::ClassKeys;

// Supplies the steelru values to the shared registration tests: the classes with their ids and
// names, the facts of the registry entry and type library, and a type that carries them into the
// typed suite. The test bodies come from RegistrationContract.
constexpr ClassKeys kClasses[] = {
    {"{ED255D50-C06F-467E-9940-1DABE64BF608}", "SNiP.Code.1", "SNiP.Code"},
    {"{699F0169-F41A-4A0B-9CB9-D4957D585774}", "SNiP.CodeService.1", "SNiP.CodeService"},
    {"{6F80F897-F84E-4F80-AC4D-0B98483121E8}", "SNiP.MembDef.1", "SNiP.MembDef"},
    {"{F1190941-EEDE-4C90-B827-04158DDE2E7F}", "SNiP.MembCalc.1", "SNiP.MembCalc"},
    {"{7A81D653-4620-4F6B-A49B-43378848F8C6}", "SNiP.MembRes.1", "SNiP.MembRes"},
    {"{FC6A9946-F38A-4FE3-ADE0-C58843F07084}", "SNiP.AdjoinService.1", "SNiP.AdjoinService"},
    {"{59DBECAA-2F88-4298-B39C-C4092D558BF8}", "SNiP.IntPsEditService.1", "SNiP.IntPsEditService"},
};

// The guid repeats the class id of the first row above, so the two have to change together.
constexpr moduletest::RegistrationFacts kSteelruFacts{
    .entry = "SOFTWARE\\Kelvast\\COM Services\\SNiP-II-23-81 - Kelvast 2002",
    .codeName = "SNiP II-23-81",
    .groupId = 0,
    .guid = "{ED255D50-C06F-467E-9940-1DABE64BF608}",
    .description = "SNiP II-23-81 code Data Dimensioning Object",
    .typeLibKey = "TypeLib\\{559CEB27-ED97-4726-B5E8-1E5E88CA0575}\\1.0",
    .typeLibName = "NormCodeLib",
    .keepsTypeLib = false,
    .classes = kClasses,
};

struct SteelruRegistration {
    static constexpr const char* kName = "steelru";
    static constexpr const moduletest::RegistrationFacts& kFacts = kSteelruFacts;
};

}  // namespace
}  // namespace steelru_test

namespace moduletest {
// Stands in namespace moduletest because the macro uses the suite's generated names unqualified,
// so it has to be in the namespace where the suite was defined.
INSTANTIATE_TYPED_TEST_SUITE_P(Steelru, RegistrationContract, steelru_test::SteelruRegistration);
}  // namespace moduletest
