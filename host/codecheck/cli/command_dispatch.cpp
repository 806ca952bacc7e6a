#include "host/codecheck/cli/command_dispatch.h"

#include <algorithm>
#include <ostream>

#include "host/codecheck/cli/command_line.h"
#include "host/codecheck/cli/command_table.h"
#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/help_text.h"
#include "host/codecheck/cli/registry_choice.h"
#include "host/objects/host_classes.h"
#include "platform/registry/registry.h"
#include "platform/text/shown_text.h"

namespace codecheck {
namespace {

std::string CommandNames()
{
    std::string names;
    for (const CommandSpec& command : Commands()) names += (names.empty() ? "" : ", ") + std::string(command.name);
    return names;
}

// The command a line that could not be read meant: its first argument that names one.
const CommandSpec* MeantCommand(std::span<const std::string> args)
{
    for (const std::string& arg : args)
        if (const CommandSpec* command = FindCommand(arg)) return command;
    return nullptr;
}

int UsageFailure(const std::string& problem, const CommandSpec* command, std::ostream& err)
{
    err << "codecheck: " << platform::text::ControlEscaped(problem) << "; ";
    if (command) err << "usage: " << Synopsis(*command) << '\n';
    else err << "codecheck --help lists the commands and options\n";
    return kExitError;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

void CheckUsage(const CommandSpec& command, const CommandLine& line)
{
    for (const auto& [name, value] : line.options) {
        const bool taken = name == "--help" || name == "--registry" ||
                           std::find(command.options.begin(), command.options.end(), name) != command.options.end();
        if (!taken) throw UsageError(std::string(command.name) + " does not take " + name);
    }
    const std::string name(command.name);
    std::string operand(command.operands);
    if (operand.ends_with("...")) operand.resize(operand.size() - 3);
    if (operand.starts_with('[') && operand.ends_with(']')) operand = operand.substr(1, operand.size() - 2);
    const std::size_t count = line.operands.size();
    if (count < command.minOperands)
        throw UsageError(name + " needs " + (command.maxOperands == 1 ? "a " : "at least one ") + operand);
    if (count > command.maxOperands)
        throw UsageError(name + (command.maxOperands == 0 ? " takes no argument" : " takes one " + operand) + ", but " +
                         Quoted(line.operands[command.maxOperands]) + " follows");
}

int Help(const CommandLine& line, std::ostream& out)
{
    // "help COMMAND", "COMMAND --help"; "help --help" is help's own.
    std::string topic = line.command;
    if (line.command == "help") topic = !line.operands.empty() ? line.operands[0] : line.Has("--help") ? "help" : "";
    if (topic.empty()) {
        PrintHelp(out);
        return kExitSuccess;
    }
    const CommandSpec* command = FindCommand(topic);
    if (!command) throw UsageError("unknown command " + Quoted(topic) + " (commands: " + CommandNames() + ")");
    PrintCommandHelp(*command, out);
    return kExitSuccess;
}

int Run(const CommandSpec& command, const CommandLine& line, const HostSetting& setting, std::ostream& out,
        std::ostream& err)
{
    CommandContext context{line.operands, setting.languageDirectory, out, err, line.options, nullptr};
    const RegistryChoice registry = ChooseRegistry(line.Value("--registry"), setting.defaultRegistry);
    if (auto problem = RegistryProblem(registry, command.registry == RegistryUse::Reads)) return Fail(context, *problem);
    platform::registry::SetFilePath(registry.path);
    host::HostClasses hostClasses;
    if (FAILED(hostClasses.Status())) return Fail(context, "cannot register the host's classes");
    context.applications = &hostClasses.Applications();
    return command.run(context);
}

}  // namespace

int RunCodecheck(std::span<const std::string> args, const HostSetting& setting, std::ostream& out, std::ostream& err)
{
    const CommandSpec* command = MeantCommand(args);
    try {
        const CommandLine line = ParseCommandLine(args);
        if (line.command == "help" || line.Has("--help")) {
            if (line.command == "help") CheckUsage(*FindCommand("help"), line);
            return Help(line, out);
        }
        if (line.command.empty()) throw UsageError("no command given (commands: " + CommandNames() + ")");
        command = FindCommand(line.command);
        if (!command) throw UsageError("unknown command " + Quoted(line.command) + " (commands: " + CommandNames() + ")");
        CheckUsage(*command, line);
        return Run(*command, line, setting, out, err);
    } catch (const UsageError& e) {
        return UsageFailure(e.what(), command, err);
    } catch (const std::exception& e) {
        err << "codecheck: " << platform::text::ControlEscaped(e.what()) << '\n';
        return kExitError;
    } catch (...) {
        err << "codecheck: an unknown failure\n";
        return kExitError;
    }
}

}  // namespace codecheck
