#include "host/codecheck/cli/check_command.h"

#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "host/codecheck/cli/calc_module_door.h"
#include "host/codecheck/cli/command_line.h"
#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/exit_watch.h"
#include "host/codecheck/cli/language_library_probe.h"
#include "host/codecheck/cli/list_command.h"
#include "host/codecheck/cli/load_timeout.h"
#include "host/codecheck/drive/calc_check_driver.h"
#include "host/codecheck/drive/check_driver.h"
#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/check_table.h"
#include "host/codecheck/output/json_texts.h"
#include "host/codecheck/output/lone_document.h"
#include "host/codecheck/output/members_printout.h"
#include "host/codecheck/output/report_document.h"
#include "host/codecheck/output/report_file.h"
#include "host/codecheck/read/member_file.h"
#include "host/codecheck/read/door.h"
#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/plates_left_out.h"
#include "host/codemodules/code_object.h"
#include "host/codemodules/installed_codes.h"
#include "host/memberrun/config_layout.h"
#include "host/memberrun/limit_slenderness.h"
#include "host/memberrun/member_definition.h"
#include "host/objects/application_state.h"
#include "host/objects/calc_member.h"
#include "platform/text/shown_text.h"

namespace codecheck {
namespace {

struct CheckArguments {
    std::string code;
    bool json = false;
    bool trustUnits = false;  // a value far outside its material's span, a section beyond its bounds: checked as written
    bool summary = false;     // one line per member, no points
    std::string reportFile;  // the member's filled report goes there; empty: none
    std::vector<std::string> memberFiles;
    CheckOptions options;
    CalcModuleDoor* door = nullptr;  // the run's modules checked through a factory export
    ReportFile* report = nullptr;    // where reportFile is written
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
    if (error != std::errc() || end != text.data() + text.size() || language < 1)
        throw UsageError("--language '" + text + "': expected a language number, 1 or above");
    return language;
}

// The operands and options after the dispatcher checked their names and count.
CheckArguments ParseArguments(const CommandContext& context)
{
    CheckArguments parsed;
    parsed.memberFiles = context.args;
    parsed.code = OptionValue(context, "--code", "");
    parsed.options.language = LanguageNumber(OptionValue(context, "--language", "1"));
    parsed.options.languageDirectory = context.languageDirectory;
    const std::string format = OptionValue(context, "--format", "text");
    if (format != "text" && format != "json") throw UsageError("--format '" + format + "': expected text or json");
    parsed.json = format == "json";
    parsed.options.items = context.options.contains("--items");
    parsed.reportFile = OptionValue(context, "--report-file", "");
    if (context.options.contains("--report-file") && parsed.reportFile.empty())
        throw UsageError("--report-file needs a file name");
    if (!parsed.reportFile.empty() && parsed.memberFiles.size() > 1)
        throw UsageError("--report-file writes the report of one member: give one member file, not " +
                         std::to_string(parsed.memberFiles.size()));
    parsed.options.report = context.options.contains("--report") || !parsed.reportFile.empty();
    parsed.trustUnits = context.options.contains("--trust-units");
    parsed.summary = context.options.contains("--summary");
    return parsed;
}

// The code of --code, else the one the member file names, else the only one installed. A file
// that names a code other than --code is refused; a registry that cannot be read is said as such,
// not as the file's code.
InstalledCode CodeOf(const std::string& option, const host::MemberModel& model, const std::string& file)
{
    if (!option.empty()) {
        InstalledCode code = ChooseCode(option);
        if (!model.code.empty() && model.code != option)
            throw std::runtime_error(file + ": the file's code is '" + model.code + "', but --code names '" + option +
                                     "'; leave --code out or name the file's code");
        return code;
    }
    if (model.code.empty()) return ChooseCode(option);
    try {
        return ChooseCode(model.code);
    } catch (const RegistryUnreadable&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file + ": code: " + error.what());
    }
}

// The driver of a member file of a code checked through a factory export: its own code alone,
// its module loaded through the run's door.
std::unique_ptr<CheckDriver> CalcDriverOf(const CheckArguments& arguments, const std::string& file,
                                          const host::MemberModel& model, std::optional<RunningModule>& running)
{
    const std::string module(host::FindCalcModuleCode(model.code)->moduleFile);
    running.emplace(module, "checking " + file);
    return std::make_unique<CalcCheckDriver>(module, arguments.door->Load(module));
}

// The member with its configuration data placed and checked by the code's layout, as the host
// holds it: with the case's limit slenderness where the code reads it through its configuration.
std::shared_ptr<const host::MemberModel> WithConfiguration(std::shared_ptr<const host::MemberModel> model,
                                                           std::string_view codeName, const std::string& file)
{
    if (!model->calcParams) return model;
    host::CaseValues params = *model->calcParams;
    try {
        params.moduleData = PlacedConfiguration(codeName, params.moduleData, model->configurationSettings);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
    CarryCaseLimit(codeName, params);
    if (model->configurationSettings.empty() && params.moduleData == model->calcParams->moduleData) return model;
    auto placed = std::make_shared<host::MemberModel>(*model);
    placed->calcParams = std::move(params);
    placed->configurationSettings.clear();
    return placed;
}

// The code name a member is checked to: a member of a code checked through a factory export its
// own, any other the installed code of --code, of the file, or the only one installed.
struct MemberCode {
    std::optional<InstalledCode> installed;  // none for a code checked through a factory export
    std::string name;
};

MemberCode MemberCodeOf(const CheckArguments& arguments, const std::string& file, const host::MemberModel& model)
{
    if (model.calcMember) {
        if (!arguments.code.empty() && arguments.code != model.code)
            throw std::runtime_error(file + ": a member file of " + model.code + " is checked to it alone, not to '" +
                                     arguments.code + "'");
        return {std::nullopt, model.code};
    }
    if (host::FindCalcModuleCode(arguments.code))
        throw std::runtime_error(file + ": " + arguments.code +
                                 " checks member files of its own format, which name it as their code");
    InstalledCode code = CodeOf(arguments.code, model, file);
    std::string name = code.codeName;
    return {std::move(code), std::move(name)};
}

// The driver of the member's code: a member of a code checked through a factory export takes
// that module's path; any other code is found installed, its configuration placed by the code's
// layout into model, and the host holds its member. running names the module from then on.
std::unique_ptr<CheckDriver> DriverOf(const CheckArguments& arguments, const std::string& file, const MemberCode& code,
                                      std::shared_ptr<const host::MemberModel>& model, const CommandContext& context,
                                      std::optional<RunningModule>& running)
{
    if (!code.installed) return CalcDriverOf(arguments, file, *model, running);
    model = WithConfiguration(std::move(model), code.name, file);
    if (context.applications) context.applications->AddMember(model);
    running.emplace(ModuleFile(code.installed->guid), "checking " + file);
    return DriverFor(*code.installed, arguments.options);
}

// The member's values at the door: refused by the first refusal, each warning said on stderr and
// kept for the JSON document.
void PassTheDoor(const CheckArguments& arguments, const std::string& file, const host::MemberModel& model,
                 const MemberCode& code, const CheckOptions& options)
{
    const DoorVerdict door = AtTheDoor(model, code.name, arguments.trustUnits);
    if (!door.refusals.empty()) throw std::runtime_error(file + ": " + door.refusals.front());
    for (const std::string& warning : door.warnings) SayWarning(options, warning);
}

// A JSON document closed by its own call where a module's exit stops the run: a member's, or a
// lone file's (none for another printer).
template <class Document, void (Document::*close)(const std::string&)>
class StoppedDocument final : public StoppedPrintout {
public:
    explicit StoppedDocument(Document* document) : document_(document) {}
    void Stop(const std::string& why) override
    {
        if (document_) (document_->*close)(why);
    }

private:
    Document* document_;
};
using StoppedMember = StoppedDocument<JsonMemberPrinter, &JsonMemberPrinter::Stop>;

// The member's printer: none with --summary, the text, or a JSON document, then kept in document.
std::unique_ptr<CheckListener> PrinterOf(const CheckArguments& arguments, std::ostream& out, const std::string& file,
                                         JsonTexts& texts, const std::vector<std::string>& warnings,
                                         JsonMemberPrinter*& document)
{
    if (arguments.summary) return SilentPrinter();
    if (!arguments.json) return TextPrinter(out);
    std::unique_ptr<JsonMemberPrinter> json = JsonPrinter(out, file, &texts, &warnings);
    document = json.get();
    return json;
}

MemberSummary CheckFile(const CheckArguments& arguments, const std::string& file, const CommandContext& context,
                        std::ostream& out, JsonTexts& texts)
{
    auto model = std::make_shared<const host::MemberModel>(ReadMemberFile(file));
    const MemberCode code = MemberCodeOf(arguments, file, *model);
    std::vector<std::string> warnings;
    CheckOptions options = arguments.options;
    options.err = &context.err;
    options.file = file;
    options.warnings = &warnings;
    PassTheDoor(arguments, file, *model, code, options);
    model = std::make_shared<const host::MemberModel>(PlatesAsDescribed(*model, CodeBitOf(code.name)));
    std::optional<RunningModule> running;
    const std::unique_ptr<CheckDriver> driver = DriverOf(arguments, file, code, model, context, running);
    JsonMemberPrinter* document = nullptr;
    const std::unique_ptr<CheckListener> printer = PrinterOf(arguments, out, file, texts, warnings, document);
    StoppedMember stopped(document);
    const ClosedOnExit closed(stopped);
    try {
        if (arguments.reportFile.empty()) return driver->Check(std::move(model), options, *printer);
        ReportDocument report(*printer, context.options.contains("--report"));
        const MemberSummary summary = driver->Check(std::move(model), options, report);
        arguments.report->Write(report.Whole());
        return summary;
    } catch (const DefinitionError& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

// The members printed so far, closed when a module's exit stops the run: the file being checked
// is an error, said as the exit says it, its JSON document closed where its check stopped.
class StoppedMembers final : public StoppedPrintout {
public:
    StoppedMembers(MembersPrintout& printout, std::vector<MemberRow>& rows, const JsonTexts& texts, std::ostream& err)
        : printout_(printout), rows_(rows), texts_(texts), err_(err)
    {
    }

    // file is checked, its JSON document written into document.
    void Checking(const std::string& file, const std::ostringstream& document)
    {
        file_ = file;
        document_ = &document;
    }
    void Stop(const std::string& why) override
    {
        rows_.push_back(ErrorRow(file_, why));
        printout_.Member(rows_.back(), document_ ? document_->str() : std::string());
        printout_.Stop(rows_, why);
        texts_.Tell(err_);
    }

private:
    MembersPrintout& printout_;
    std::vector<MemberRow>& rows_;
    const JsonTexts& texts_;
    std::ostream& err_;
    std::string file_;
    const std::ostringstream* document_ = nullptr;
};

// Several files: each member printed as its check ends (a JSON member whole), a file that fails
// reported on stderr, then the table; then the texts JSON took escaped.
int CheckFiles(const CheckArguments& arguments, const CommandContext& context)
{
    std::vector<MemberRow> rows;
    JsonTexts texts;
    const std::unique_ptr<MembersPrintout> printout =
        MembersPrintoutFor(arguments.json, arguments.summary, context.out, texts);
    std::ostringstream document;
    StoppedMembers stopped(*printout, rows, texts, context.err);
    const ClosedOnExit closed(stopped);
    for (const std::string& file : arguments.memberFiles) {
        document.str({});
        stopped.Checking(file, document);
        std::string checked;  // the member's JSON document, once whole
        try {
            const MemberSummary summary =
                CheckFile(arguments, file, context, arguments.json ? document : context.out, texts);
            rows.push_back(RowOf(file, summary));
            checked = document.str();
        } catch (const std::runtime_error& error) {
            context.out.flush();
            context.err << "codecheck: " << platform::text::ControlEscaped(error.what()) << '\n';
            rows.push_back(ErrorRow(file, error.what()));
        }
        printout->Member(rows.back(), checked);
    }
    printout->Close(rows);
    texts.Tell(context.err);
    int worst = kExitSuccess;
    for (const MemberRow& row : rows) worst = std::max(worst, ExitCodeOf(row));
    return worst;
}

// One file: printed alone, as its points are checked; in JSON, a file that could not be checked
// gives a document naming it and its error, which stderr says too.
int CheckOneFile(const CheckArguments& arguments, const CommandContext& context)
{
    JsonTexts texts;
    const std::string& file = arguments.memberFiles.front();
    LoneDocument document(context.out, file, texts);
    // A module's exit before the member's document began leaves one naming the file.
    StoppedDocument<LoneDocument, &LoneDocument::Refused> stopped(arguments.json ? &document : nullptr);
    const ClosedOnExit closed(stopped);
    std::ostream& out = arguments.json ? document.Out() : context.out;
    try {
        const MemberSummary summary = CheckFile(arguments, file, context, out, texts);
        out.flush();
        texts.Tell(context.err);
        return summary.Passed() ? kExitSuccess : kExitNotPassed;
    } catch (const std::exception& error) {
        if (arguments.json) {
            document.Refused(error.what());
            texts.Tell(context.err);
        }
        throw;
    }
}

}  // namespace

int CheckCommand(const CommandContext& context)
{
    CheckArguments arguments = ParseArguments(context);
    const std::chrono::seconds wait = LoadTimeout(context);
    const LanguageLibraries languageLibraries(context.languageDirectory, wait);
    CalcModuleDoor door(wait);
    arguments.door = &door;
    ReportFile report(arguments.reportFile);
    arguments.report = &report;
    const int exitCode = arguments.memberFiles.size() > 1 || arguments.summary ? CheckFiles(arguments, context)
                                                                               : CheckOneFile(arguments, context);
    // A report bound for stdout or stderr follows the printout.
    report.End(context.out);
    return exitCode;
}

}  // namespace codecheck
