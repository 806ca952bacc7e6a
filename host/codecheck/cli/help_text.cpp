#include "host/codecheck/cli/help_text.h"

#include <ostream>

#include "host/codecheck/cli/command_line.h"
#include "host/codecheck/cli/command_table.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

constexpr const char* kRegistry =
    "The registry file is --registry FILE, else $CODECHECK_REGISTRY, else codecheck-registry.txt in the\n"
    "build folder. Options may come before or after the command.\n";

constexpr const char* kExitCodes =
    "Exit codes: 0 success (check: every point passed), 1 a check that did not pass (a point failed\n"
    "or was not checkable), 2 an error.\n";

void PrintOption(std::string_view name, std::ostream& out)
{
    const OptionSpec* option = FindOption(name);
    if (!option) return;
    std::string label(option->name);
    if (!option->valueName.empty()) label += " " + std::string(option->valueName);
    out << platform::text::Format("  %-20s %s\n", label.c_str(), std::string(option->help).c_str());
}

// "--code, --language, ... and --report": the options of check.
std::string CheckOptionList()
{
    const std::span<const std::string_view> options = FindCommand("check")->options;
    std::string list;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i > 0) list += i + 1 == options.size() ? " and " : ", ";
        list += options[i];
    }
    return list;
}

// The details' lines, indented under the synopsis.
void PrintIndented(std::string_view text, std::ostream& out)
{
    out << "  ";
    for (char c : text) out << c << (c == '\n' ? "  " : "");
    out << '\n';
}

}  // namespace

void PrintHelp(std::ostream& out)
{
    out << "usage: codecheck [--registry FILE] COMMAND [ARGS]\n\ncommands:\n";
    for (const CommandSpec& command : Commands()) {
        const std::string head = std::string(command.name) + " " + std::string(command.operands);
        out << platform::text::Format("  %-21s %s\n", head.c_str(), std::string(command.brief).c_str());
    }
    out << "\noptions:\n";
    for (const OptionSpec& option : AllOptions()) PrintOption(option.name, out);
    out << "  (check takes " << CheckOptionList() << "; codecheck help check)\n\n"
        << kRegistry << kExitCodes;
}

void PrintCommandHelp(const CommandSpec& command, std::ostream& out)
{
    out << "usage: " << Synopsis(command) << "\n\n";
    PrintIndented(command.details, out);
    out << "\noptions:\n";
    for (std::string_view name : command.options) PrintOption(name, out);
    if (command.registry != RegistryUse::None) PrintOption("--registry", out);
    PrintOption("--help", out);
    out << '\n' << kRegistry << kExitCodes;
}

}  // namespace codecheck
