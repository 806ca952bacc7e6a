#include "host/codecheck/cli/command_line.h"

namespace codecheck {
namespace {

constexpr OptionSpec kOptions[] = {
    {"--registry", "FILE", "the registry file (else $CODECHECK_REGISTRY, else the build's own)"},
    {"--help", "", "this help, or a command's"},
    {"--code", "CODE_NAME", "the installed code to check with (needed when several are installed)"},
    {"--language", "N", "the language library to load, by number (1: English)"},
    {"--format", "text|json", "the printout: text for a person (the default), json for tools"},
    {"--items", "", "also print the result items of every point"},
    {"--report", "", "also print every field of the module's report template"},
    {"--report-file", "OUT.rtf", "write the member's report, its template filled, to this RTF file (one member file)"},
    {"--summary", "", "one line per member (file, code, governing point and check, ratio, verdict), no points"},
    {"--trust-units", "", "check as written a value more than 2 times outside the span real members take of "
                          "it (a strength, a size, a length) or a section whose values cannot belong together; "
                          "a factor outside its span is refused all the same"},
    {"--keys", "", "list the parameter keys of the code's member definition, as the module names them"},
    {"--load-timeout", "SECONDS", "how long a module or language library may take to load, and a module to "
                                  "register, in its test process before it is refused (default 10)"},
};

// Short spellings of long options.
std::string_view LongName(std::string_view arg) { return arg == "-h" ? "--help" : arg; }

bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

}  // namespace

std::span<const OptionSpec> AllOptions() { return kOptions; }

const OptionSpec* FindOption(std::string_view name)
{
    for (const OptionSpec& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}

std::optional<std::string> CommandLine::Value(std::string_view name) const
{
    const auto found = options.find(std::string(name));
    if (found == options.end()) return std::nullopt;
    return found->second;
}

CommandLine ParseCommandLine(std::span<const std::string> args)
{
    CommandLine parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(arg)) {
            if (parsed.command.empty()) parsed.command = arg;
            else parsed.operands.push_back(arg);
            continue;
        }
        const OptionSpec* option = FindOption(LongName(arg));
        if (!option) throw UsageError("unknown option '" + arg + "'");
        const std::string name(option->name);
        if (parsed.options.contains(name)) throw UsageError(name + " is given twice");
        std::string value;
        if (!option->valueName.empty()) {
            if (i + 1 >= args.size()) throw UsageError(name + " needs a value (" + std::string(option->valueName) + ")");
            value = args[++i];
        }
        parsed.options.emplace(name, std::move(value));
    }
    return parsed;
}

}  // namespace codecheck
