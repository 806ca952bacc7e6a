#include "host/memberrun/limit_slenderness.h"

#include <cmath>
#include <span>

#include "host/memberrun/config_layout.h"
#include "host/objects/calc_member.h"
#include "host/objects/number_text.h"
#include "hostapi/refhost/limit_slenderness_rule.h"

namespace codecheck {
namespace {

constexpr LONG kCaseLimitSlenderness = 1;  // case real
constexpr LONG kCaseSlendernessCheck = 1;  // case integer

enum class LimitSource : unsigned char {
    // case.reals.limitSlenderness, its magnitude, checked with case.integers.slendernessCheck.
    caseReal,
    // The same, read only while the host holds a configuration of the code confirmed; without
    // one the code's own limit.
    configuredCase,
    // The code's configuration: the settings named, checked with case.integers.slendernessCheck.
    configuration,
    // state.limitValue of a code checked through a factory export, stopping at it with
    // state.stopOnLimit.
    calcState,
};

struct LimitSlendernessOfCode {
    std::string_view codeName;
    LimitSource source;
    double ownLimit = 0.0;                             // configuredCase: without a configuration
    std::span<const std::string_view> settings = {};  // configuration: its settings of the limit
};

// steelru: the limits of compressed and tension members by kind, the user's limits of kinds 9
// and 7, and the loads that choose among the tension limits.
constexpr std::string_view kSnipLimitSettings[] = {"CompressionLimitKind", "CompressionLimitValue", "TensionLimitKind",
                                                   "TensionLimitValue", "DynamicLoads"};

// A configuration confirmed in woodpol's dialog holds a long; 150 is the limit of one never
// confirmed.
constexpr double kPnLimitWithoutConfiguration = 150.0;
constexpr LONG kConfirmedLong = 1;

constexpr LimitSlendernessOfCode kLimitSources[] = {
    {"AIJ-ASD 05", LimitSource::caseReal},
    {"NS 3472:2001", LimitSource::caseReal},
    {"BS 5950:2000", LimitSource::caseReal},
    {"EC5", LimitSource::caseReal},
    {"EC5 - Finnish NAD", LimitSource::caseReal},
    {"EC5_FR_12_05_2003", LimitSource::caseReal},
    {"PN-B-03150", LimitSource::configuredCase, kPnLimitWithoutConfiguration},
    {"SNiP II-23-81", LimitSource::configuration, 0.0, kSnipLimitSettings},
    {"steelnl", LimitSource::calcState},
};

const LimitSlendernessOfCode* SourceOf(std::string_view codeName)
{
    for (const LimitSlendernessOfCode& entry : kLimitSources)
        if (entry.codeName == codeName) return &entry;
    return nullptr;
}

bool HoldsConfiguration(const host::CaseValues& params) { return !params.moduleData.longs.empty(); }

std::string CheckedText(const host::CaseValues* params)
{
    LONG check = 0;
    if (params) {
        const auto given = params->integers.find(kCaseSlendernessCheck);
        if (given != params->integers.end()) check = given->second;
    }
    return std::string(check != 0 ? "check on" : "check off") + " (case.integers.slendernessCheck " +
           std::to_string(check) + ")";
}

// The magnitude the checks take; none where the case gives none.
std::optional<double> CaseLimit(const host::CaseValues* params)
{
    if (!params) return std::nullopt;
    const auto given = params->reals.find(kCaseLimitSlenderness);
    if (given == params->reals.end()) return std::nullopt;
    return std::fabs(given->second);
}

// The limit the checks take of the case's: none for 0, as for a case that gives none.
std::optional<double> TakenCaseLimit(const host::CaseValues* params)
{
    const std::optional<double> given = CaseLimit(params);
    return given ? hostapi::CaseLimitSlenderness(*given) : std::nullopt;
}

std::string CaseLimitText(const host::CaseValues* params)
{
    if (!CaseLimit(params)) return "none (case.reals.limitSlenderness not given)";
    const std::optional<double> limit = TakenCaseLimit(params);
    return limit ? host::NumberText(*limit) + " (case.reals.limitSlenderness)" : "none (case.reals.limitSlenderness 0)";
}

std::string ConfigurationText(const LimitSlendernessOfCode& code, const host::CaseValues* params)
{
    const std::span<const ConfigSetting> layout = ConfigLayout(code.codeName);
    const host::StreamValues none;
    std::string text = "the configuration's";
    for (std::size_t i = 0; i < code.settings.size(); ++i) {
        const double value = ConfigValue(layout, params ? params->moduleData : none, code.settings[i]);
        text += (i ? ", " : " ") + std::string(code.settings[i]) + " " + host::NumberText(value);
    }
    return text;
}

std::string CalcStateText(const host::MemberModel& model)
{
    if (!model.calcMember) return {};
    const host::CalcStateValues& state = model.calcMember->state;
    if (!(state.limitValue > 0.0)) return "none (state.limitValue 0)";
    return host::NumberText(state.limitValue) + " (state.limitValue), " +
           (state.stopOnLimit ? "stops the check (state.stopOnLimit true)" : "marked only (state.stopOnLimit false)");
}

}  // namespace

std::string LimitSlendernessText(std::string_view codeName, const host::MemberModel& model)
{
    const LimitSlendernessOfCode* code = SourceOf(codeName);
    if (!code) return {};
    const host::CaseValues* params = model.calcParams ? &*model.calcParams : nullptr;
    switch (code->source) {
    case LimitSource::caseReal: return CaseLimitText(params) + ", " + CheckedText(params);
    case LimitSource::configuredCase:
        if (params && HoldsConfiguration(*params)) return CaseLimitText(params) + ", " + CheckedText(params);
        return host::NumberText(code->ownLimit) + " (" + std::string(codeName) +
               "'s own: the host holds no configuration of it), " + CheckedText(params);
    case LimitSource::configuration: return ConfigurationText(*code, params) + ", " + CheckedText(params);
    case LimitSource::calcState: return CalcStateText(model);
    }
    return {};
}

std::optional<double> LimitSlendernessValue(std::string_view codeName, const host::MemberModel& model)
{
    const LimitSlendernessOfCode* code = SourceOf(codeName);
    if (!code) return std::nullopt;
    const host::CaseValues* params = model.calcParams ? &*model.calcParams : nullptr;
    switch (code->source) {
    case LimitSource::caseReal: return TakenCaseLimit(params);
    case LimitSource::configuredCase:
        if (params && HoldsConfiguration(*params)) return TakenCaseLimit(params);
        return code->ownLimit;
    case LimitSource::configuration: return std::nullopt;
    case LimitSource::calcState:
        if (!model.calcMember || !(model.calcMember->state.limitValue > 0.0)) return std::nullopt;
        return model.calcMember->state.limitValue;
    }
    return std::nullopt;
}

std::optional<std::string> UnreadCaseLimitWarning(std::string_view codeName, const host::MemberModel& model)
{
    const LimitSlendernessOfCode* code = SourceOf(codeName);
    if (!code || code->source != LimitSource::configuration) return std::nullopt;
    if (!CaseLimit(model.calcParams ? &*model.calcParams : nullptr)) return std::nullopt;
    std::string settings;
    for (const std::string_view setting : code->settings)
        settings += (settings.empty() ? "configuration." : ", configuration.") + std::string(setting);
    return "case.reals.limitSlenderness: " + std::string(codeName) +
           " takes its limit slenderness from its configuration (" + settings +
           "), and this value changes nothing";
}

void CarryCaseLimit(std::string_view codeName, host::CaseValues& params)
{
    const LimitSlendernessOfCode* code = SourceOf(codeName);
    if (!code || code->source != LimitSource::configuredCase) return;
    if (!params.reals.contains(kCaseLimitSlenderness) || HoldsConfiguration(params)) return;
    params.moduleData.longs.push_back(kConfirmedLong);
}

}  // namespace codecheck
