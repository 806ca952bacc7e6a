/*
 * Packs the language directory and the registry path into one HostSetting for RunCodecheck, whose
 * result is passed back as the exit code.
 */
#include "host/testing/codecheck_in_process.h"

#include "host/codecheck/cli/command_dispatch.h"

namespace codecheck_test {

int RunCodecheckInProcess(std::span<const std::string> args, const std::string& languageDirectory,
                          const std::string& registry, std::ostream& out, std::ostream& err)
{
    const codecheck::HostSetting setting{languageDirectory, registry};
    return codecheck::RunCodecheck(args, setting, out, err);
}

}  // namespace codecheck_test
