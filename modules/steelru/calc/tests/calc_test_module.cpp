/*
 * Builds the module that the calc tests run as, joining steelru's own message lists, host values
 * and configuration to a check whose answer each test dictates. The calculation side gets its
 * definition from ThisModuleDefinition, creates the check through createCheck, and then reads
 * status and flags from the accessors' case integers. Record, stream and reason text still go
 * through a real SnipCheck on the same accessors.
 */
#include "modules/steelru/calc/tests/calc_test_module.h"

#include "common/codefw/code_module.h"
#include "common/codefw/testing/test_module_definition.h"
#include "common/moduleui/module_ui_identity.h"
#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/tables/host_tables.h"

namespace steelru::testing {
namespace {

// The SNiP record and stream; CheckMember answers what the case says.
class CaseDrivenCheck final : public codefw::CodeCheck {
public:
    explicit CaseDrivenCheck(codefw::CheckAccessors& in) : in_(in), snip_(in) {}
    // The SNiP calculation is not run, so snip_ holds no calculated results when WriteResults
    // streams it.
    int CheckMember() override
    {
        // Kept here because MessageFlags only returns the stored value; before the first
        // CheckMember it is 0.
        flags_ = in_.GetCaseInt1();
        return in_.GetCaseInt2();
    }
    // Fixed at 0.5 whatever status case integer 2 asks for, so a failing status can come with a
    // ratio below 1.
    double GoverningRatio() const override { return 0.5; }
    LONG MessageFlags() const override { return flags_; }
    LONG NotCheckableText() const override { return snip_.NotCheckableText(); }
    int MarkNotCheckable(LONG reason) override { return snip_.MarkNotCheckable(reason); }
    void SelectPoint(LONG a, LONG b, LONG c, LONG d) override { snip_.SelectPoint(a, b, c, d); }
    int WriteResults(HostDataStream* stream) const override { return snip_.WriteResults(stream); }

private:
    // Held by reference, so the accessors must outlive the check.
    codefw::CheckAccessors& in_;
    SnipCheck snip_;
    LONG flags_ = 0;
};

constexpr modulecore::ModuleIdentity kCalcTestIdentity{
    .classes = {},
    .groupName = "steelrucalctest",
    .codeName = "Test code",
    .groupId = 0,
    .codeClsid = &codefwtest::kNoClass,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = "steelrucalctest",
    .reportName = "steelrucalctest",
};

// Copies the module's tables, which are constant-initialised before it.
const codefw::ModuleDefinition kCalcTestModule{
    .server = {.identity = kCalcTestIdentity, .objectMap = {}, .ownResources = {}},
    .createCheck = &CreateCaseDrivenCheck,
    .messages = kMessageLists,
    .hostValues = kHostValues,
    .calcConfig = kCalcConfig,
};

constexpr moduleui::ModuleUiIdentity kCalcTestUi{
    .iconId = 0, .dllName = "", .codeName = "", .shortName = "steelrucalctest"};

}  // namespace

// Outside the unnamed namespace because the header declares it; that declaration also lets
// kCalcTestModule take its address above.
std::unique_ptr<codefw::CodeCheck> CreateCaseDrivenCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<CaseDrivenCheck>(accessors);
}

}  // namespace steelru::testing

// A program can hold just one definition of each of these two functions, so this file cannot be
// linked together with another module's definitions.
const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return steelru::testing::kCalcTestModule; }
const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity() { return steelru::testing::kCalcTestUi; }
