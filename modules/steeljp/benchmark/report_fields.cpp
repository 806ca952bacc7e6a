#include "modules/steeljp/benchmark/report_fields.h"

namespace steeljp_bench {
namespace {

using codecheck::ReportFieldKind;
using platform::BStr;

// The columns of a result item, as the host's item list shows them.
constexpr LONG kItemColumns = 5;

HRESULT AskField(IQDsnMembRes* results, const ReportField& field, int& answered)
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

ReportFields LoadReportFields(const std::string& path)
{
    ReportFields fields;
    for (const codecheck::ReportField& field : codecheck::LoadReportTemplate(path).fields)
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
        for (LONG column = 1; column <= kItemColumns; ++column) {
            BStr text;
            if (FAILED(results->GetLineText(item, column, text.Out()))) return "asking for an item's text";
            answered += text.Length() > 0 ? 1 : 0;
        }
    }
    return nullptr;
}

const char* AskReportFields(IQDsnMembRes* results, const ReportFields& fields, int& answered)
{
    for (const ReportField& field : fields)
        if (FAILED(AskField(results, field, answered))) return "asking for a report field";
    return nullptr;
}

}  // namespace steeljp_bench
