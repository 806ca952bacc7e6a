#include "host/codecheck/cli/run_to_end.h"

#include <iostream>
#include <string>
#include <vector>

#include "host/codecheck/cli/command_dispatch.h"
#include "host/codecheck/cli/executable_directory.h"
#include "host/codecheck/cli/exit_watch.h"
#include "host/codecheck/cli/standard_output.h"

namespace codecheck {

void RunToEnd(int argc, char** argv, const char* defaultRegistry)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const HostSetting setting{ExecutableDirectory(), defaultRegistry};
    TakeStandardOutput();
    // A module that ends the process while codecheck runs it never ends it as success, and
    // nothing a library does once codecheck has decided how the run ends changes it.
    WatchExits();
    EndProcess(RunCodecheck(args, setting, std::cout, std::cerr));
}

}  // namespace codecheck
