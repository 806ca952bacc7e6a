#include "host/codecheck/cli/info_command.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/codecheck/cli/exit_watch.h"
#include "host/codecheck/cli/language_library_probe.h"
#include "host/codecheck/cli/load_timeout.h"
#include "host/codecheck/cli/unit_quantities.h"
#include "host/codemodules/code_object.h"
#include "host/codemodules/installed_codes.h"
#include "host/codemodules/require.h"
#include "host/memberrun/code_link.h"
#include "host/memberrun/member_definition.h"
#include "host/objects/calc_member.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/bstr.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// What a module's kind tells the host, by the kind the module answers.
std::string KindText(LONG kind)
{
    switch (kind) {
    case 1: return "1 (framework A)";
    case 2: return "2 (framework B)";
    default: return std::to_string(kind) + " (no framework)";
    }
}

struct UnitAnswer {
    const UnitQuantity* quantity;
    std::optional<std::string> name;
    std::optional<double> factor;
};

std::vector<UnitAnswer> UnitAnswers(IQDsnClient* code)
{
    std::vector<UnitAnswer> answers;
    for (const UnitQuantity& unit : UnitQuantities()) {
        UnitAnswer answer{&unit, std::nullopt, std::nullopt};
        platform::BStr name;
        double factor = 0.0;
        if (SUCCEEDED(code->GetUnitName(unit.code, name.Out()))) answer.name = name.ToUtf8();
        if (SUCCEEDED(code->GetUnitFactor(unit.code, &factor))) answer.factor = factor;
        answers.push_back(std::move(answer));
    }
    return answers;
}

// The unit tables give the section dimension (code 1) the area's factor, 10000 for "cm", and the
// host reads it so; said in words, with the dimension's own factor beside it.
std::string DimensionClause(const UnitAnswer& dimension, const std::vector<UnitAnswer>& answers)
{
    constexpr LONG kSectionDimension = 1;
    constexpr LONG kArea = 2;
    const auto area = std::find_if(answers.begin(), answers.end(),
                                   [](const UnitAnswer& a) { return a.quantity->code == kArea; });
    if (dimension.quantity->code != kSectionDimension || !dimension.factor || area == answers.end() ||
        !area->factor || *area->factor != *dimension.factor || *dimension.factor == 1.0)
        return {};
    return platform::text::Format(": the area factor of the module's unit table, which the host reads for this "
                                  "code; a section dimension in %s is %g per m",
                                  dimension.name.value_or("its unit").c_str(), std::sqrt(*dimension.factor));
}

void PrintUnits(IQDsnClient* code, std::ostream& out)
{
    out << "units (the module's unit of each quantity, and how many of it make the SI unit):\n";
    const std::vector<UnitAnswer> answers = UnitAnswers(code);
    for (const UnitAnswer& unit : answers) {
        out << "  " << unit.quantity->quantity << ": " << unit.name.value_or("(no answer)");
        if (unit.factor)
            out << platform::text::Format(" (%g per %s", *unit.factor, std::string(unit.quantity->siUnit).c_str())
                << DimensionClause(unit, answers) << ')';
        out << '\n';
    }
}

void PrintModule(const InstalledCode& entry, IQDsnClient* code, std::ostream& out)
{
    LONG kind = 0, flag = 0;
    code->GetModuleKind(&kind);
    code->GetSpecialFlag(&flag);
    out << "code: " << entry.codeName << '\n'
        << "group: " << entry.groupName << " (id " << entry.groupId << ")\n"
        << "module: " << ModuleFile(entry.guid) << '\n'
        << "module kind: " << KindText(kind) << '\n'
        << "code object: " << entry.guid << '\n'
        << "special flag: " << flag << " (read once by the host application; codecheck only shows it)\n";
    PrintUnits(code, out);
}

// The keys of a member definition of the default member type, as the module lists them.
int PrintKeys(const InstalledCode& entry, const CommandContext& context)
{
    CheckOptions options;
    options.languageDirectory = context.languageDirectory;
    const CodeLink link(entry, options);
    platform::ComPtr<IQDsnCodeService> service;
    Require(link.Client()->CreateCodeService(service.Out()), "creating the code service");
    platform::ComPtr<IQDsnMembDef> definition;
    Require(service->CreateMemberDefinition(host::DefinitionValues{}.memberType, definition.Out()),
            "creating the member definition");
    const std::vector<std::string> keys = ParameterKeys(definition.Get());
    if (keys.empty()) return Fail(context, "the module of '" + entry.codeName + "' lists no parameter keys");
    for (const std::string& key : keys) context.out << key << '\n';
    // Keys that take effect though the module does not list them.
    for (const std::string& key : EffectiveKeys(definition.Get(), entry.codeName))
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            context.out << key << " (taken by name; the module's list leaves it out)\n";
    return 0;
}

}  // namespace

int InfoCommand(const CommandContext& context)
{
    const std::chrono::seconds wait = LoadTimeout(context);
    if (host::FindCalcModuleCode(context.args.at(0)))
        return Fail(context, context.args.at(0) + " is not registered and has no parameter keys: its member files "
                                                   "give the definition field by field (docs/member-format.md)");
    const InstalledCode entry = ChooseCode(context.args.at(0));
    const LanguageLibraries languageLibraries(context.languageDirectory, wait);
    const RunningModule running(ModuleFile(entry.guid), "asking it about its code");
    if (context.options.contains("--keys")) return PrintKeys(entry, context);
    platform::ComPtr<IQDsnClient> code = CreateCodeObject(entry);
    auto site = host::CreateHostObject<host::ClientSite>();
    if (!site) return Fail(context, "cannot create the host client");
    site->SetLanguageDirectory(context.languageDirectory);
    Require(code->SetHost(site.Get()), "handing the host client to the code object");
    PrintModule(entry, code.Get(), context.out);
    return 0;
}

}  // namespace codecheck
