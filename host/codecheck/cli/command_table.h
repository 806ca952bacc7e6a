// codecheck's commands: what each takes and does, from which the dispatcher checks a command
// line and the help is written.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/codecheck/cli/command_context.h"

namespace codecheck {

enum class RegistryUse { None, Reads, Writes };

struct CommandSpec {
    std::string_view name;
    std::string_view operands;  // "MODULE..."
    std::size_t minOperands;
    std::size_t maxOperands;
    std::span<const std::string_view> options;  // beyond --registry and --help
    RegistryUse registry;
    std::string_view brief;    // one line of the command list
    std::string_view details;  // lines of the command's own help
    int (*run)(const CommandContext&);  // null for help
};

std::span<const CommandSpec> Commands();
const CommandSpec* FindCommand(std::string_view name);

// "codecheck check [--code CODE_NAME] ... MEMBER.json".
std::string Synopsis(const CommandSpec& command);

}  // namespace codecheck
