/*
 * Checks one member file and turns the result into an exit status. The options are parsed before
 * the file is loaded, so a usage error is thrown without reading it. The loaded member then
 * decides the driver: one with calcMember set goes to a CalcCheckDriver, any other to the driver
 * of an installed code, after being handed to the host's application state. The driver reports to
 * a text or JSON listener while it checks. Errors leave as exceptions; nothing here turns them
 * into a status.
 */
#include "host/codecheck/check_command.h"

#include <charconv>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "host/codecheck/calc_check_driver.h"
#include "host/codecheck/check_driver.h"
#include "host/codecheck/check_output.h"
#include "host/codecheck/command_line.h"
#include "host/codecheck/exit_codes.h"
#include "host/codecheck/installed_codes.h"
#include "host/codecheck/list_command.h"
#include "host/objects/application_state.h"
#include "host/objects/calc_member.h"
#include "host/objects/member_json.h"

namespace codecheck {
namespace {

struct CheckArguments {
    std::string code;
    bool json = false;
    std::string memberFile;
    CheckOptions options;
};

std::string OptionValue(const CommandContext& context, const std::string& name, std::string fallback)
{
    const auto found = context.options.find(name);
    return found == context.options.end() ? fallback : found->second;
}

LONG LanguageNumber(const std::string& text)
{
    LONG language = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), language);
    // from_chars stops at the first character it can't use, so the end test refuses "2x", which
    // would otherwise pass as 2. Empty text and a number too large for LONG come back as an error
    // code.
    if (error != std::errc() || end != text.data() + text.size() || language < 1)
        throw UsageError("--language '" + text + "': expected a language number, 1 or above");
    return language;
}

// The operands and options after the dispatcher checked their names and count.
CheckArguments ParseArguments(const CommandContext& context)
{
    CheckArguments parsed;
    parsed.memberFile = context.args.at(0);
    parsed.code = OptionValue(context, "--code", "");
    parsed.options.language = LanguageNumber(OptionValue(context, "--language", "1"));
    const std::string format = OptionValue(context, "--format", "text");
    if (format != "text" && format != "json") throw UsageError("--format '" + format + "': expected text or json");
    parsed.json = format == "json";
    parsed.options.items = context.options.contains("--items");
    parsed.options.report = context.options.contains("--report");
    return parsed;
}

// The code of --code, else the one the member file names, else the only one installed.
InstalledCode CodeOf(const std::string& option, const host::MemberModel& model, const std::string& file)
{
    // An explicit option wins over the file's code without comparing the two.
    if (!option.empty() || model.code.empty()) return ChooseCode(option);
    try {
        return ChooseCode(model.code);
    } catch (const std::runtime_error& error) {
        // Only a code taken from the file gets the file's name in its error; a bad --code is
        // reported as ChooseCode words it.
        throw std::runtime_error(file + ": code: " + error.what());
    }
}

// The driver of a member file of a code checked through a factory export: its own code alone.
std::unique_ptr<CheckDriver> CalcDriverOf(const CheckArguments& arguments, const host::MemberModel& model)
{
    if (!arguments.code.empty() && arguments.code != model.code)
        throw std::runtime_error(arguments.memberFile + ": a member file of " + model.code +
                                 " is checked to it alone, not to '" + arguments.code + "'");
    // The lookup is dereferenced directly, so model.code must be one FindCalcModuleCode knows;
    // DriverOf comes here only for a model with calcMember set.
    return std::make_unique<CalcCheckDriver>(std::string(host::FindCalcModuleCode(model.code)->moduleFile));
}

// The driver of the member's code: a member of a code checked through a factory export takes
// that module's path; any other code is found installed, and the host holds its member.
std::unique_ptr<CheckDriver> DriverOf(const CheckArguments& arguments, std::shared_ptr<const host::MemberModel> model,
                                      const CommandContext& context, const CheckOptions& options)
{
    if (model->calcMember) return CalcDriverOf(arguments, *model);
    // The member has no calcMember at this point, so naming such a code with --code is a mismatch
    // of file format and is refused before any installed code is looked up.
    if (host::FindCalcModuleCode(arguments.code))
        throw std::runtime_error(arguments.memberFile + ": " + arguments.code +
                                 " checks member files of its own format, which name it as their code");
    const InstalledCode code = CodeOf(arguments.code, *model, arguments.memberFile);
    // The move empties only this function's pointer, which is why CodeOf reads the model first;
    // CheckCommand holds its own for the Check call.
    if (context.applications) context.applications->AddMember(std::move(model));
    return DriverFor(code, options);
}

}  // namespace

int CheckCommand(const CommandContext& context)
{
    const CheckArguments arguments = ParseArguments(context);
    auto model = std::make_shared<const host::MemberModel>(host::LoadMemberFile(arguments.memberFile));
    // A copy, since the parsed arguments are const and the language directory comes from the
    // context, not from an option.
    CheckOptions options = arguments.options;
    options.languageDirectory = context.languageDirectory;
    const std::unique_ptr<CheckDriver> driver = DriverOf(arguments, model, context, options);
    const std::unique_ptr<CheckListener> printer = arguments.json ? JsonPrinter(context.out) : TextPrinter(context.out);
    return driver->Check(std::move(model), options, *printer) ? kExitSuccess : kExitNotPassed;
}

}  // namespace codecheck
