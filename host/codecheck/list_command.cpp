/*
 * Prints one line per installed code and words registry failures for the commands that read that
 * list. An empty list prints nothing and still succeeds.
 */
#include "host/codecheck/list_command.h"

#include <ostream>

#include "host/codecheck/installed_codes.h"
#include "platform/registry/registry.h"

namespace codecheck {

// Prefers the registry layer's own description of its last error; only when there is none does it
// fall back to the file path and number.
std::string RegistryFailure(long error)
{
    const std::string detail = platform::registry::LastError();
    if (!detail.empty()) return "registry unreadable: " + detail;
    return "registry unreadable: " + platform::registry::FilePath() + " (error " + std::to_string(error) + ")";
}

int ListCommand(const CommandContext& context)
{
    if (!context.args.empty()) return Fail(context, "usage: codecheck list");
    const InstalledCodes installed = ReadInstalledCodes();
    if (installed.error) return Fail(context, RegistryFailure(installed.error));
    for (const InstalledCode& code : installed.codes)
        context.out << code.groupName << " | " << code.codeName << " | " << code.groupId << " | " << code.guid << '\n';
    return 0;
}

}  // namespace codecheck
