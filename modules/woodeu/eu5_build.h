// The Eurocode 5 module of framework B as one build makes it: the class identifiers, discovery
// entry, code GUID text and code id of the build, and everything else the woodeu module's own
// (ProgIDs, description, resources, language libraries, report templates, bitmap module,
// dialogs) unless the build names its own files and data. woodeu and woodfi are two builds of
// it; woodfr is a third with its own files, engine profile and results-record layout.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/timberfw/timber_module.h"
#include "platform/com/module.h"

namespace woodeu {

struct Eu5Classes {
    CLSID code;
    CLSID codeService;
    CLSID membDef;
    CLSID membCalc;
    CLSID membRes;
};

// The files and names a build registers and loads; a build without its own takes woodeu's.
struct Eu5Files {
    const char* progIdStem;            // "<stem>.Code.1", "<stem>.Code", ...
    const char* languageName;          // language libraries "<languageName>_%.3d.dll"
    const char* mainReportTemplate;
    const char* detailReportTemplate;
    const char* dllName;               // the module file the dialog layer finds pictures by
    bool keepTypeLibOnUnregister;      // woodeu's builds leave theirs registered
    std::string_view (*ownResources)() = nullptr;  // the resources compiled in; null: woodeu's
};

// The framework data of a build; a null entry takes woodeu's.
struct Eu5Data {
    const timberfw::ModuleCatalogues* catalogues = nullptr;
    const timberfw::RecordLayout* recordLayout = nullptr;
    const timberfw::EngineProfile* engineProfile = nullptr;
    const moduleui::DialogPolicy* dialogPolicy = nullptr;
};

// What one build differs in.
struct Eu5Identity {
    const char* groupName;     // the key under "COM Services"
    const char* codeName;      // its "Code Name"
    const char* shortName;     // the module file "<shortName>.dll"
    Eu5Classes classes;        // the code class is the "GUID" of the discovery entry
    const char* codeGuidText;  // slot 50 of the member definition, as stored definitions carry it
    SHORT codeId;              // written into member records handed to the host's dialogs
    const Eu5Files* files = nullptr;  // null: woodeu's
    Eu5Data data = {};
};

// The tables of one build, made once in static storage by the module's ThisModuleDefinition().
// They point into the identity, which lives as long.
class Eu5Build {
public:
    explicit Eu5Build(const Eu5Identity& identity);
    Eu5Build(const Eu5Build&) = delete;
    Eu5Build& operator=(const Eu5Build&) = delete;

    const timberfw::ModuleDefinition& Definition() const { return definition_; }

private:
    std::array<std::string, 10> progIds_;  // ProgID and version-independent ProgID of each class
    std::array<modulecore::ClassIdentity, 5> classes_;
    modulecore::ModuleIdentity identity_;
    std::array<platform::ObjectMapEntry, 5> objectMap_;
    timberfw::ModuleDefinition definition_;
};

}  // namespace woodeu
