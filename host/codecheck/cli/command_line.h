// codecheck's command line: options anywhere before or after the command, each known by name,
// the ones that take a value followed by it; "--" ends the options.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace codecheck {

// A command line that cannot be run: the message says which argument is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string_view name;       // "--format"
    std::string_view valueName;  // "text|json"; empty for a flag
    std::string_view help;
};

// Every option of every command; a command says which of them it takes.
std::span<const OptionSpec> AllOptions();
const OptionSpec* FindOption(std::string_view name);

struct CommandLine {
    std::string command;                        // empty when none was given
    std::vector<std::string> operands;          // the arguments after the command that are no option
    std::map<std::string, std::string> options;  // by name; a flag has an empty value

    bool Has(std::string_view name) const { return options.contains(std::string(name)); }
    std::optional<std::string> Value(std::string_view name) const;
};

// Throws UsageError for an unknown option, an option given twice or one without its value.
CommandLine ParseCommandLine(std::span<const std::string> args);

}  // namespace codecheck
