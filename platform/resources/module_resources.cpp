/*
 * Attaches a parsed resource script to a module handle, or detaches it. The text is parsed
 * completely before the module table is touched, so a malformed script leaves the module's current
 * resources in place.
 */
#include "platform/dynlib/load_error.h"
#include "platform/dynlib/module_table.h"
#include "platform/resources/resource_script.h"

namespace platform::resources {
namespace {

// Gives the name that parse errors start with. The placeholder remains when the table does not
// call back with an entry for the handle.
std::string ModuleName(HMODULE module)
{
    std::string name = "<module>";
    dynlib::ModuleTable::Instance().Read(dynlib::OrExecutable(module),
                                         [&](const HINSTANCE__& entry) { name = entry.path; });
    return name;
}

bool Register(HMODULE module, std::string_view scriptText)
{
    ResourceScript script;
    std::string error;
    if (!ParseResourceScript(scriptText, ModuleName(module), script, error)) {
        dynlib::SetLastLoadError(std::move(error));
        SetLastError(ERROR_BAD_FORMAT);
        return false;
    }
    // The script becomes shared and const here, so holders such as LibraryResources can keep it
    // after the module drops it.
    if (!dynlib::SetResources(module, std::make_shared<const ResourceScript>(std::move(script)))) {
        dynlib::FailLoad(ERROR_INVALID_HANDLE, "resources for an unknown module handle");
        return false;
    }
    return true;
}

}  // namespace

bool RegisterModuleResources(HMODULE module, std::string_view scriptText)
{
    try {
        return Register(module, scriptText);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

void UnregisterModuleResources(HMODULE module)
{
    try {
        dynlib::SetResources(module, nullptr);
    } catch (...) {
        // Nothing is allocated by dropping resources; there is nothing to report.
    }
}

}  // namespace platform::resources
