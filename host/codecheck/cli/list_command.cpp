#include "host/codecheck/cli/list_command.h"

#include <ostream>

#include "host/codemodules/installed_codes.h"

namespace codecheck {

int ListCommand(const CommandContext& context)
{
    const InstalledCodes installed = ReadInstalledCodes();
    if (installed.error) return Fail(context, RegistryFailure(installed.error));
    // Said on stderr: the list itself, which tools read, stays empty.
    if (installed.codes.empty()) context.err << "codecheck: " << NothingInstalled() << '\n';
    for (const InstalledCode& code : installed.codes)
        context.out << code.groupName << " | " << code.codeName << " | " << code.groupId << " | " << code.guid << '\n';
    return 0;
}

}  // namespace codecheck
