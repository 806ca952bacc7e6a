// The module-global state of one framework-B module and the constant data that defines it.
// Each module defines ThisModuleDefinition(); the framework defines ThisModule() on it.
#pragma once

#include "common/modulecore/module_server.h"
#include "common/moduleui/dialog_policy.h"
#include "common/timberfw/host_client.h"
#include "common/timberfw/lang_dll_holder.h"
#include "common/timberfw/ec5_record_layout.h"
#include "common/timberfw/member_def_shell_state.h"
#include "common/timberfw/module_catalogues.h"

namespace timberfw {

struct EngineProfile;

struct ModuleDefinition {
    modulecore::ServerDefinition server;  // identity, object map, own resources
    // The code object's class identifier as stored member definitions carry it (slot 50 of the
    // member definition): the text differs from the registered CLSID's in its case.
    const char* codeGuidText = "";
    // The code id written into a member record before it goes to a host dialog.
    SHORT codeId = 0;
    // The language libraries "<languageName>_%.3d.dll"; a module built again under another
    // identity keeps the libraries of the one it was built from.
    const char* languageName = "";
    const char* mainReportTemplate = "";
    const char* detailReportTemplate = "";
    // The module file by whose name the shared dialog layer finds icons and pictures.
    const char* bitmapModuleName = "";
    // How the module's dialogs run; null: the dialog layer's defaults.
    const moduleui::DialogPolicy* dialogPolicy = nullptr;
    // The module's results rows, report keys, short-results lines and parameter keys; null: none.
    const ModuleCatalogues* catalogues = nullptr;
    // The stream layout and start values of the module's results record; null: none.
    const RecordLayout* recordLayout = nullptr;
    // The thresholds, tables and steps of the module's check engine; null: the engine makes no run.
    const EngineProfile* engineProfile = nullptr;
};

class TimberModule : public modulecore::ModuleServer {
public:
    explicit TimberModule(const ModuleDefinition& definition)
        : ModuleServer(definition.server), definition_(definition), language_(definition.languageName)
    {
    }

    const ModuleDefinition& Definition() const { return definition_; }
    HostClient& Host() { return host_; }
    const HostClient& Host() const { return host_; }
    LangDllHolder& Language() { return language_; }
    MemberDefShellState& MemberDefShell() { return memberDefShell_; }

private:
    const ModuleDefinition& definition_;
    HostClient host_;
    LangDllHolder language_;
    MemberDefShellState memberDefShell_;
};

const ModuleDefinition& ThisModuleDefinition();
TimberModule& ThisModule();

}  // namespace timberfw
