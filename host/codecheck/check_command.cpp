#include "host/codecheck/check_command.h"

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "host/codecheck/check_driver.h"
#include "host/codecheck/check_output.h"
#include "host/codecheck/installed_codes.h"
#include "host/codecheck/list_command.h"
#include "host/objects/member_json.h"

namespace codecheck {
namespace {

constexpr int kFailedPoint = 1;
constexpr int kError = 2;
constexpr const char* kUsage =
    "usage: codecheck check [--code CODE_NAME] [--language N] [--format text|json] [--items] [--report] MEMBER.json";

struct CheckArguments {
    std::string code;
    std::string format = "text";
    std::string memberFile;
    CheckOptions options;
};

std::optional<CheckArguments> ParseArguments(const std::vector<std::string>& args)
{
    CheckArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--code" && hasValue) parsed.code = args[++i];
        else if (arg == "--language" && hasValue) parsed.options.language = std::atoi(args[++i].c_str());
        else if (arg == "--format" && hasValue) parsed.format = args[++i];
        else if (arg == "--items") parsed.options.items = true;
        else if (arg == "--report") parsed.options.report = true;
        else if (!arg.starts_with("--") && parsed.memberFile.empty()) parsed.memberFile = arg;
        else return std::nullopt;
    }
    if (parsed.memberFile.empty() || parsed.options.language <= 0) return std::nullopt;
    if (parsed.format != "text" && parsed.format != "json") return std::nullopt;
    return parsed;
}

// The code asked for, or the only one installed.
InstalledCode ChooseCode(const std::string& name)
{
    const InstalledCodes installed = ReadInstalledCodes();
    if (installed.error) throw std::runtime_error(RegistryFailure(installed.error));
    if (!name.empty()) {
        if (auto code = FindInstalledCode(installed.codes, name)) return *code;
        throw std::runtime_error("no installed code named '" + name + "'");
    }
    if (installed.codes.size() == 1) return installed.codes.front();
    throw std::runtime_error(installed.codes.empty() ? "no code is installed (run codecheck register MODULE)"
                                                     : "several codes are installed: choose one with --code");
}

}  // namespace

int CheckCommand(const CommandContext& context)
{
    const auto arguments = ParseArguments(context.args);
    if (!arguments) {
        Fail(context, kUsage);
        return kError;
    }
    try {
        const InstalledCode code = ChooseCode(arguments->code);
        auto model = std::make_shared<const host::MemberModel>(host::LoadMemberFile(arguments->memberFile));
        CheckOptions options = arguments->options;
        options.languageDirectory = context.languageDirectory;
        const std::unique_ptr<CheckListener> printer =
            arguments->format == "json" ? JsonPrinter(context.out) : TextPrinter(context.out);
        return DriverFor(code)->Check(std::move(model), options, *printer) ? 0 : kFailedPoint;
    } catch (const std::exception& e) {
        Fail(context, e.what());
        return kError;
    }
}

}  // namespace codecheck
