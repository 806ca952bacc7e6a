#include "host/codecheck/cli/command_table.h"

#include <limits>

#include "host/codecheck/cli/check_command.h"
#include "host/codecheck/cli/command_line.h"
#include "host/codecheck/cli/info_command.h"
#include "host/codecheck/cli/list_command.h"
#include "host/codecheck/cli/module_commands.h"

namespace codecheck {
namespace {

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

constexpr std::string_view kModuleOptions[] = {"--load-timeout"};
constexpr std::string_view kInfoOptions[] = {"--keys", "--load-timeout"};
constexpr std::string_view kCheckOptions[] = {"--code", "--language", "--format", "--items", "--report", "--report-file", "--summary", "--trust-units", "--load-timeout"};

constexpr CommandSpec kCommands[] = {
    {"register", "MODULE...", 1, kAny, kModuleOptions, RegistryUse::Writes, "register code modules in the registry file",
     "Registers code modules (their DllRegisterServer) in the registry file: their classes and the\n"
     "\"COM Services\" entry by which list, info and check find the code, and the module file's size\n"
     "and hash, so that info and check refuse a file changed since (register it again). Each module\n"
     "is loaded, and its DllRegisterServer run, in a test process of its own, never in codecheck's:\n"
     "one whose load or registration crashes, exits or does not end within --load-timeout seconds\n"
     "(10 by default), or whose file changes while it loads, is refused naming the file, and the\n"
     "registry is left as it was. A MODULE without a folder is the file in the current folder.",
     RegisterCommand},
    {"unregister", "MODULE...", 1, kAny, kModuleOptions, RegistryUse::Writes, "remove their registration",
     "Removes the modules' registration. The file registered (its size and hash as register kept\n"
     "them) is loaded in a test process and its DllUnregisterServer run there. A file that changed\n"
     "since is unregistered from what register kept of it without loading it, and so is the file\n"
     "registered when it no longer loads; one whose load only did not end within --load-timeout\n"
     "seconds stays registered (wait longer); a file of which codecheck keeps no record is refused.",
     UnregisterCommand},
    {"list", "", 0, 0, {}, RegistryUse::Reads, "one line per installed code",
     "One line per installed code: group name | code name | group id | GUID of the code object.", ListCommand},
    {"info", "CODE_NAME", 1, 1, kInfoOptions, RegistryUse::Reads, "what an installed code's module says of itself",
     "Creates the code object of an installed code, hands it the host client and prints what the\n"
     "module says of itself: its file, kind and code, and its unit of each quantity. With --keys,\n"
     "the keys of the parameters of its member definition instead, one a line, as the module\n"
     "names them (the keys a member file's definition.parameters takes).\n"
     "A language library beside codecheck that is no resource script is loaded in a test process\n"
     "first: one whose load does not end there within --load-timeout seconds refuses the command.",
     InfoCommand},
    {"check", "MEMBER.json...", 1, kAny, kCheckOptions, RegistryUse::Reads, "check members point by point",
     "Checks a member described in a JSON file (docs/member-format.md) through the COM calls the\n"
     "host application makes: for each point its forces, status, governing ratio and verification\n"
     "lines (for a timber module its deflection checks), then the module's messages, the governing\n"
     "point and check, the points not checked and why, and the verdict (passed, failed, not checked).\n"
     "The code is that of --code, else the one the file names, else the only one installed; a file\n"
     "that names another code than --code is refused. Several files are checked one after another,\n"
     "then a table gives each member's file, code, governing ratio and verdict; the exit code is the\n"
     "worst of them.\n"
     "With --summary, one line per member instead: its file, code, governing point and check, ratio\n"
     "and verdict.\n"
     "With --report-file OUT.rtf, the member's report is written to OUT.rtf as the host makes it: the\n"
     "module's report template (host/reports/) filled with each point's answers, a block of a condition\n"
     "kept when it holds, a table's block repeated per row, ending as the printout does with the\n"
     "governing point, check and ratio, what was not checked and the verdict; a key the module does\n"
     "not answer is an error and nothing is written. The file is written beside its place and renamed\n"
     "there when whole: one that cannot be written leaves the earlier report of that name as it was.\n"
     "A file of several names, or one whose folder or owner a new file cannot take, is written in\n"
     "place; a file the user may not write is refused; a link's target is written; a name of\n"
     "codecheck's own stdout or stderr (/dev/stdout) gets the report after the printout.\n"
     "It takes one member file: with several, it is refused (write each member's report in a run of\n"
     "its own).\n"
     "Every number of a member file is held to the span real members take of it (docs/member-format.md,\n"
     "\"The door's table\"; each code's keys page): within it the check runs as written; beyond it but\n"
     "within 2 times it is warned of on stderr and in the JSON's \"warnings\"; beyond that it is\n"
     "refused, naming the field, the value, the span and the unit it seems written in. So is a\n"
     "section value that no cross-section can have beside the rest (an area beyond the rectangle of\n"
     "the extreme fibres, a second moment beyond the area times the product of its axis's fibre\n"
     "distances, a torsion constant beyond Iy + Iz, a shear area beyond the area, a plate size beyond\n"
     "the diagonal of the extreme fibres' rectangle, a timber rectangle, two pieces or a round\n"
     "section whose b and h are not its area, a steel bar, flat or tube beyond the largest of its\n"
     "family), and a length given as a factor that gives one shorter than 0.1 m. --trust-units checks\n"
     "them as written, each said as a warning. A factor of every design strength or of the check\n"
     "outside its span (a partial factor outside 1 to 2, a net-area factor above 1) is refused\n"
     "whatever the options, as an admissible ratio outside 0 to 2 is, and so is an ultimate strength\n"
     "below the yield strength. A member whose every force is below 1000 N is warned of; a force or\n"
     "moment beyond 1e12 N or N·m, which no member carries, is refused.\n"
     "A steelnl member file is checked through steelnl.dll beside codecheck (else where the host's\n"
     "libraries are installed, never from the current folder), without registration: the result of\n"
     "its calculation, its state flags and its ratio; --items adds the lines of its presentation and\n"
     "the host's results dialog as the presentation fills it, --report the fields of steelnl.rtf.\n"
     "steelnl.dll is loaded in a test process first, once a run: one whose load crashes, exits or\n"
     "does not end within --load-timeout seconds is refused for each steelnl member, naming it.\n"
     "A language library beside codecheck that is no resource script is loaded in a test process\n"
     "first: one whose load does not end there within --load-timeout seconds refuses the whole run,\n"
     "before any member is checked.",
     CheckCommand},
    {"help", "[COMMAND]", 0, 1, {}, RegistryUse::None, "this help, or a command's",
     "This help, or a command's.", nullptr},
};

}  // namespace

std::span<const CommandSpec> Commands() { return kCommands; }

const CommandSpec* FindCommand(std::string_view name)
{
    for (const CommandSpec& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string Synopsis(const CommandSpec& command)
{
    std::string text = "codecheck " + std::string(command.name);
    for (std::string_view name : command.options) {
        const OptionSpec* option = FindOption(name);
        text += " [" + std::string(name);
        if (option && !option->valueName.empty()) text += " " + std::string(option->valueName);
        text += "]";
    }
    if (!command.operands.empty()) text += " " + std::string(command.operands);
    return text;
}

}  // namespace codecheck
