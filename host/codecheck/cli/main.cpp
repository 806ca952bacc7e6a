// codecheck: the command-line host. Registers code modules, lists the installed codes and
// talks to a module through the same COM calls the host application makes.
#include <iostream>
#include <string>
#include <vector>

#include "host/codecheck/cli/command_dispatch.h"
#include "host/codecheck/cli/executable_directory.h"
#include "host/codecheck/cli/exit_watch.h"
#include "host/codecheck/cli/reaper.h"
#include "host/codecheck/cli/standard_output.h"

int main(int argc, char** argv)
{
    // What the run's modules leave is ended below a reaper, apart from the caller's processes.
    codecheck::StartRunBelowReaper();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const codecheck::HostSetting setting{codecheck::ExecutableDirectory(), CODECHECK_DEFAULT_REGISTRY};
    codecheck::TakeStandardOutput();
    // A module that ends the process while codecheck runs it never ends it as success, and
    // nothing a library does once codecheck has decided how the run ends changes it.
    codecheck::WatchExits();
    codecheck::EndProcess(codecheck::RunCodecheck(args, setting, std::cout, std::cerr));
}
