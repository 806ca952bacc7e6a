// Registration through the module's own exports, on a fresh registry file each: the registration
// contract of every module over the steelru facts, and the order in which the classes are written.
#include <string>
#include <vector>

#include "common/modulecore/testing/registration_contract.h"
#include "modules/steelru/tests/module_fixture.h"

namespace steelru_test {
namespace {

using moduletest::ClassKeys;

constexpr ClassKeys kClasses[] = {
    {"{ED255D50-C06F-467E-9940-1DABE64BF608}", "SNiP.Code.1", "SNiP.Code"},
    {"{699F0169-F41A-4A0B-9CB9-D4957D585774}", "SNiP.CodeService.1", "SNiP.CodeService"},
    {"{6F80F897-F84E-4F80-AC4D-0B98483121E8}", "SNiP.MembDef.1", "SNiP.MembDef"},
    {"{F1190941-EEDE-4C90-B827-04158DDE2E7F}", "SNiP.MembCalc.1", "SNiP.MembCalc"},
    {"{7A81D653-4620-4F6B-A49B-43378848F8C6}", "SNiP.MembRes.1", "SNiP.MembRes"},
    {"{FC6A9946-F38A-4FE3-ADE0-C58843F07084}", "SNiP.AdjoinService.1", "SNiP.AdjoinService"},
    {"{59DBECAA-2F88-4298-B39C-C4092D558BF8}", "SNiP.IntPsEditService.1", "SNiP.IntPsEditService"},
};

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

class RegistrationOrder : public ModuleTest {};

// A fresh registry keeps its keys in the order they were made: the classes in table order, each
// ProgID before its version-independent one.
TEST_F(RegistrationOrder, ClassesAreWrittenInTableOrder)
{
    ASSERT_EQ(registerServer_(), S_OK);
    std::vector<std::string> clsids, progIds;
    for (const ClassKeys& c : kClasses) {
        clsids.push_back(c.clsid);
        progIds.push_back(c.progId);
        progIds.push_back(c.viProgId);
    }
    EXPECT_EQ(moduletest::SubkeyNames(HKEY_CLASSES_ROOT, "CLSID"), clsids);
    std::vector<std::string> rootKeys = moduletest::SubkeyNames(HKEY_CLASSES_ROOT, "");
    std::erase_if(rootKeys, [](const std::string& name) { return name == "CLSID" || name == "TypeLib"; });
    EXPECT_EQ(rootKeys, progIds);
}

}  // namespace
}  // namespace steelru_test

namespace moduletest {
INSTANTIATE_TYPED_TEST_SUITE_P(Steelru, RegistrationContract, steelru_test::SteelruRegistration);
}  // namespace moduletest
