// The module-global state of one framework-A module and the constant data that defines it.
// Each module defines ThisModuleDefinition(); the framework's entry object defines ThisModule().
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "common/codefw/code_check.h"
#include "common/codefw/member_results.h"
#include "common/codefw/module_context.h"
#include "common/modulecore/module_identity.h"
#include "common/modulecore/unit_table.h"
#include "platform/com/module.h"

namespace codefw {

class AdjoinComputation;
struct CodeServiceDialogs;

// The module's buckling-length computation from adjoining members, owned by its adjoin service.
using CreateAdjoinComputationFn = std::unique_ptr<AdjoinComputation> (*)();

struct ModuleDefinition {
    const modulecore::ModuleIdentity& identity;
    std::span<const platform::ObjectMapEntry> objectMap;
    const CLSID& codeServiceClsid;
    std::string_view ownResources;  // resource script compiled into the module
    CreateCodeCheckFn createCheck = nullptr;  // the module's checks; none: nothing is checkable
    CreateMemberResultsFn createResults = nullptr;  // the module's results; none: no results object
    CreateAdjoinComputationFn createAdjoin = nullptr;  // none: the adjoin service is not creatable
    const CodeServiceDialogs* dialogs = nullptr;       // none: the code-level dialogs fail
};

class CodeModule {
public:
    explicit CodeModule(const ModuleDefinition& definition) : definition_(definition) {}
    CodeModule(const CodeModule&) = delete;
    CodeModule& operator=(const CodeModule&) = delete;
    ~CodeModule();  // ends the COM server and drops the module's own resources

    // Process attach: the module's own resources and the object map.
    void Attach(HMODULE instance);

    const ModuleDefinition& Definition() const { return definition_; }
    const modulecore::ModuleIdentity& Identity() const { return definition_.identity; }
    platform::ComModule& Com() { return com_; }
    ModuleContext& Context() { return context_; }
    HMODULE Instance() const { return com_.Instance(); }
    // The language library named from the host's language, loaded unless one is held.
    bool EnsureLanguage();

private:
    const ModuleDefinition& definition_;
    platform::ComModule com_;
    ModuleContext context_;
};

const ModuleDefinition& ThisModuleDefinition();
CodeModule& ThisModule();

}  // namespace codefw
