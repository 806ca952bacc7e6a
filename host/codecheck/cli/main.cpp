// codecheck: the command-line host. Registers code modules, lists the installed codes and
// talks to a module through the same COM calls the host application makes.
#include "host/codecheck/cli/reaper.h"
#include "host/codecheck/cli/run_to_end.h"

int main(int argc, char** argv)
{
    // What the run's modules leave is ended below a reaper, apart from the caller's processes.
    codecheck::RunBelowReaper(
        [](int count, char** args) { codecheck::RunToEnd(count, args, CODECHECK_DEFAULT_REGISTRY); }, argc, argv);
}
