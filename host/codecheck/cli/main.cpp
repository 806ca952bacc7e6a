// codecheck: the command-line host. Registers code modules, lists the installed codes and
// talks to a module through the same COM calls the host application makes.
#include <iostream>
#include <string>
#include <vector>

#include "host/codecheck/cli/command_dispatch.h"
#include "platform/dynlib/dynlib.h"

namespace {

// The folder of this executable: the modules' language libraries lie beside it.
std::string ExecutableDirectory()
{
    char path[4096] = {};
    const DWORD n = GetModuleFileName(nullptr, path, sizeof path);
    const std::string full(path, n < sizeof path ? n : 0);
    const std::size_t slash = full.rfind('/');
    return slash == std::string::npos ? std::string("./") : full.substr(0, slash + 1);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const codecheck::HostSetting setting{ExecutableDirectory(), CODECHECK_DEFAULT_REGISTRY};
    return codecheck::RunCodecheck(args, setting, std::cout, std::cerr);
}
