#include "host/codecheck/full_results_reading.h"

#include "host/codecheck/check_run.h"
#include "host/codecheck/require.h"

namespace codecheck {
namespace {

using platform::BStr;

// The columns of a result item, as the host's item list shows them.

HRESULT AskField(IQDsnMembRes* results, const KeptReportField& field, int& answered)
{
    LONG answer = 0;
    LONG handled = 0;
    switch (field.kind) {
    case ReportFieldKind::Value: {
        BStr first, second;
        const HRESULT hr = results->GetReportValue(field.key.Get(), first.Out(), second.Out(), &handled);
        answered += first.Length() > 0 ? 1 : 0;
        return hr;
    }
    case ReportFieldKind::Text: {
        BStr text;
        const HRESULT hr = results->GetReportText(field.key.Get(), text.Out(), &handled);
        answered += text.Length() > 0 ? 1 : 0;
        return hr;
    }
    case ReportFieldKind::Condition: return results->GetReportCondition(field.key.Get(), &answer, &handled);
    case ReportFieldKind::Table: return results->GetReportCount(field.key.Get(), &answer, &handled);
    }
    return E_FAIL;
}

}  // namespace

KeptReportFields LoadKeptReportFields(const std::string& path)
{
    KeptReportFields fields;
    for (const ReportField& field : LoadReportTemplate(path).fields)
        fields.push_back({field.kind, BStr(field.key)});
    return fields;
}

const char* AskItems(IQDsnMembRes* results, int& answered)
{
    LONG count = 0;
    if (FAILED(results->GetLineCount(&count))) return "asking for the item count";
    for (LONG item = 0; item <= count; ++item) {
        LONG present = 0;
        LONG group = 0;
        if (FAILED(results->GetLinePresent(item, &present))) return "asking whether an item is present";
        if (!present && item != 0) continue;
        if (FAILED(results->GetLineGroup(item, &group))) return "asking for an item's group";
        for (LONG column = 1; column <= static_cast<LONG>(kItemColumns); ++column) {
            BStr text;
            if (FAILED(results->GetLineText(item, column, text.Out()))) return "asking for an item's text";
            answered += text.Length() > 0 ? 1 : 0;
        }
    }
    return nullptr;
}

const char* PrepareResults(IQDsnMembRes* results, const ResultsBinding& binding)
{
    constexpr LONG kSiUnits = 1;
    if (FAILED(results->SetLanguage(binding.language))) return "loading the language library";
    if (FAILED(results->SetUnitService(binding.units))) return "handing over the unit service";
    if (FAILED(results->InitUnits(kSiUnits))) return "setting the units";
    if (FAILED(results->SetDefinition(binding.definition))) return "handing over the definition";
    if (FAILED(results->BindMember(binding.member))) return "binding the member data to the results";
    if (FAILED(results->BindSection(binding.section))) return "binding the section to the results";
    if (FAILED(results->BindForces(binding.forces))) return "binding the forces to the results";
    return nullptr;
}

const char* AskReportFields(IQDsnMembRes* results, const KeptReportFields& fields, int& answered)
{
    for (const KeptReportField& field : fields)
        if (FAILED(AskField(results, field, answered))) return "asking for a report field";
    return nullptr;
}

std::string ReportTemplateName(IQDsnMembRes* results)
{
    BStr name;
    Require(results->GetReportTemplate(name.Out()), "asking for the report template");
    return name.ToUtf8();
}

const char* ReadFullResults(IQDsnMembRes* results, const KeptReportFields& fields, int& answered)
{
    BStr templateName;
    if (FAILED(results->GetReportTemplate(templateName.Out()))) return "asking for the report template";
    if (const char* failed = AskItems(results, answered)) return failed;
    return AskReportFields(results, fields, answered);
}

}  // namespace codecheck
