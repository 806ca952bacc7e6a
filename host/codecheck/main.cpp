// codecheck: the command-line host. Registers code modules, lists the installed codes and
// talks to a module through the same COM calls the host application makes.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "host/codecheck/check_command.h"
#include "host/codecheck/info_command.h"
#include "host/codecheck/list_command.h"
#include "host/codecheck/module_commands.h"
#include "host/objects/host_classes.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/registry.h"

namespace {

using CommandFn = int (*)(const codecheck::CommandContext&);

// One subcommand: the word typed on the command line and the function that runs it.
struct Command {
    std::string_view name;
    CommandFn run;
};

// Run searches this table by exact name. The usage text below is written by hand, so a new command
// needs an entry in both.
constexpr Command kCommands[] = {
    {"register", codecheck::RegisterCommand},
    {"unregister", codecheck::UnregisterCommand},
    {"list", codecheck::ListCommand},
    {"info", codecheck::InfoCommand},
    {"check", codecheck::CheckCommand},
};

constexpr const char* kUsage =
    "usage: codecheck [--registry FILE] COMMAND [ARGS]\n"
    "  register MODULE...    register code modules\n"
    "  unregister MODULE...  remove their registration\n"
    "  list                  one line per installed code: group | code name | group id | GUID\n"
    "  info CODE_NAME        create the code's object and print its units and kind\n"
    "  check [--code CODE_NAME] [--language N] [--format text|json] [--items] [--report] MEMBER.json\n"
    "                        check a member point by point; exit 0 all passed, 1 one failed, 2 error\n"
    "The registry file is FILE, else $CODECHECK_REGISTRY, else the build's own.\n";

// The folder of this executable: the modules' language libraries lie beside it.
std::string ExecutableDirectory()
{
    char path[4096] = {};
    const DWORD n = GetModuleFileName(nullptr, path, sizeof path);
    // GetModuleFileName returns 0 on failure and the buffer size when the path was cut off; both
    // give an empty path here, and so "./" below.
    const std::string full(path, n < sizeof path ? n : 0);
    const std::size_t slash = full.rfind('/');
    // The slash is kept, so "/opt/x/codecheck" gives "/opt/x/" and a file name can be appended
    // directly.
    return slash == std::string::npos ? std::string("./") : full.substr(0, slash + 1);
}

// The first non-empty source wins: option, environment, build default. An empty option or variable
// counts as not given.
std::string RegistryFile(std::string_view option)
{
    if (!option.empty()) return std::string(option);
    if (const char* env = std::getenv("CODECHECK_REGISTRY"); env && *env) return env;
    return CODECHECK_DEFAULT_REGISTRY;
}

int Run(int argc, char** argv)
{
    int next = 1;
    std::string_view registry;
    // Recognized only ahead of the command and only with a word after it; a lone "--registry" is
    // taken for a command name and reported as unknown.
    if (next + 1 < argc && std::string_view(argv[next]) == "--registry") {
        registry = argv[next + 1];
        next += 2;
    }
    if (next >= argc) {
        std::cerr << kUsage;
        return 2;
    }
    // Must come before the host's classes are set up and the command runs, so that both work with
    // the chosen file.
    platform::registry::SetFilePath(RegistryFile(registry));
    const std::string_view name = argv[next];
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        // Lives until the command has returned, as the command may create host objects. It is made
        // only once the name is known to be a command.
        host::HostClasses hostClasses;
        // The arguments are the words after the command name: for "codecheck --registry r info X",
        // next is 3 and args holds just "X".
        codecheck::CommandContext context{{argv + next + 1, argv + argc}, ExecutableDirectory(), std::cout, std::cerr};
        if (FAILED(hostClasses.Status())) return codecheck::Fail(context, "cannot register the host's classes");
        return command.run(context);
    }
    std::cerr << "codecheck: unknown command '" << name << "'\n" << kUsage;
    return 2;
}

}  // namespace

// Exceptions that a command lets through, such as a refused member parameter, end here as one line
// on the error stream instead of terminating the process.
int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "codecheck: " << e.what() << '\n';
        return 1;
    }
}
