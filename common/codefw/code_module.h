// The module-global state of one framework-A module and the constant data that defines it.
// Each module defines ThisModuleDefinition(); the framework defines ThisModule() on it.
#pragma once

#include <memory>

#include "common/codefw/adjoining_types.h"
#include "common/codefw/calc_config_table.h"
#include "common/codefw/code_check.h"
#include "common/codefw/definition_hooks.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/dialog_profiles.h"
#include "common/codefw/driver_hooks.h"
#include "common/codefw/int_value_table.h"
#include "common/codefw/member_results.h"
#include "common/codefw/message_list_table.h"
#include "common/codefw/object_answers.h"
#include "common/codefw/picture_coefficients.h"
#include "common/codefw/results_object_hooks.h"
#include "common/codefw/module_context.h"
#include "common/modulecore/module_server.h"
#include "common/modulecore/unit_table.h"

namespace codefw {

class AdjoinComputation;
struct CodeServiceDialogs;

// The module's buckling-length computation from adjoining members, owned by its adjoin service.
using CreateAdjoinComputationFn = std::unique_ptr<AdjoinComputation> (*)();

struct ModuleDefinition {
    modulecore::ServerDefinition server;      // identity, object map, own resources
    CreateCodeCheckFn createCheck = nullptr;  // the module's checks; none: nothing is checkable
    CreateMemberResultsFn createResults = nullptr;  // the module's results; none: no results object
    CreateAdjoinComputationFn createAdjoin = nullptr;  // none: the adjoin service is not creatable
    CreateDefinitionRecordFn createRecord = nullptr;   // the module's record; none: no definition object
    const CodeServiceDialogs* dialogs = nullptr;       // none: the code-level dialogs fail
    DialogProfiles dialogProfiles{};                   // none: the shared dialogs are not offered
    MessageListTable messages{};  // none: points not checked are the only messages
    HostValueTables hostValues{};  // none: every value, property and material item is 0.0
    ObjectAnswers answers{};     // the fixed slot answers
    CalcConfigTable calcConfig{};  // none: double item 1 starts at 0.0, no own data
    AdjoiningTypes adjoining{};  // none: no buckling type takes the adjoining members
    PictureCoefficients pictureCoefficients{};  // none: every choice's coefficient is 1.0
    DriverHooks driver{};        // where the calculation object departs from the framework's course
    ResultsObjectHooks resultsObject{};  // where the results object departs from the framework's answers
    DefinitionHooks definitionObject{};  // where the member definition object departs from the framework's
};

class CodeModule : public modulecore::ModuleServer {
public:
    explicit CodeModule(const ModuleDefinition& definition)
        : ModuleServer(definition.server), definition_(definition)
    {
    }

    const ModuleDefinition& Definition() const { return definition_; }
    ModuleContext& Context() { return context_; }
    // The language library named from the host's language, loaded unless one is held.
    bool EnsureLanguage();

private:
    const ModuleDefinition& definition_;
    ModuleContext context_;
};

const ModuleDefinition& ThisModuleDefinition();
CodeModule& ThisModule();

}  // namespace codefw
