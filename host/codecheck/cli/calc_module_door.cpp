#include "host/codecheck/cli/calc_module_door.h"

#include <stdexcept>

#include "host/codecheck/cli/load_probe.h"
#include "host/codemodules/code_object.h"
#include "platform/dynlib/library_file.h"

namespace codecheck {
namespace {

using platform::dynlib::LibraryFile;

// The module loaded in codecheck's process, after its load returned in a test process. One this
// process maps already has run its code here: nothing is tried again.
HMODULE Admit(const std::string& moduleFile, std::chrono::seconds wait)
{
    std::string error;
    const LibraryFile file = LibraryFile::Open(moduleFile, error);
    if (!file) throw std::runtime_error("cannot load " + moduleFile + ": " + error + "; " + BuildHint(moduleFile));
    const std::string refused = "cannot load '" + file.Path() + "': ";
    if (!platform::dynlib::IsMappedAlready(file)) {
        const ProbeOutcome outcome = RunInTestProcess(probe::Task::kLoad, file, wait);
        if (outcome.end != ProbeOutcome::kDone) throw std::runtime_error(refused + outcome.text);
    }
    const HMODULE loaded = platform::dynlib::LoadLibraryFile(file);
    if (!loaded) throw std::runtime_error(refused + platform::LastLoadError());
    return loaded;
}

}  // namespace

HMODULE CalcModuleDoor::Load(const std::string& moduleFile)
{
    const auto [entry, first] = modules_.try_emplace(moduleFile);
    Admission& admission = entry->second;
    if (first) {
        try {
            admission.loaded = Admit(moduleFile, wait_);
        } catch (const std::runtime_error& error) {
            admission.refusal = error.what();
        }
    }
    if (!admission.loaded) throw std::runtime_error(admission.refusal);
    return admission.loaded;
}

}  // namespace codecheck
