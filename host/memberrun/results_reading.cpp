#include "host/memberrun/results_reading.h"

#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

namespace codecheck {
namespace {

using platform::BStr;

// Far above any module's lines: a module that knows every key still ends.
constexpr int kMostVerificationLines = 99;

std::string ReportValue(IQDsnMembRes* results, const std::string& key, LONG& handled)
{
    BStr first, second;
    handled = 0;
    results->GetReportValue(BStr(key).Get(), first.Out(), second.Out(), &handled);
    return first.ToUtf8();
}

}  // namespace

ReportAnswer AskReportField(IQDsnMembRes* results, const ReportField& field)
{
    ReportAnswer answer{field, 0, {}};
    const BStr key(field.key);
    LONG handled = 0;
    switch (field.kind) {
    case ReportFieldKind::Value: answer.text = ReportValue(results, field.key, answer.result); break;
    case ReportFieldKind::Text: {
        BStr text;
        results->GetReportText(key.Get(), text.Out(), &answer.result);
        answer.text = text.ToUtf8();
        break;
    }
    case ReportFieldKind::Condition:
        results->GetReportCondition(key.Get(), &answer.result, &handled);
        answer.known = handled != 0;
        break;
    case ReportFieldKind::Table: results->GetReportCount(key.Get(), &answer.result, &handled); break;
    }
    return answer;
}

std::string ReadReportValue(IQDsnMembRes* results, const std::string& key)
{
    LONG handled = 0;
    return ReportValue(results, key, handled);
}

std::vector<std::string> ReadVerificationLines(IQDsnMembRes* results)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= kMostVerificationLines; ++i) {
        LONG handled = 0;
        std::string line = ReportValue(results, "VerifLine" + std::to_string(i), handled);
        if (!handled) break;
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ItemRow> ReadItems(IQDsnMembRes* results)
{
    LONG count = 0;
    results->GetLineCount(&count);
    std::vector<ItemRow> rows;
    for (LONG item = 0; item <= count; ++item) {
        LONG present = 0;
        results->GetLinePresent(item, &present);
        if (!present && item != 0) continue;
        ItemRow row{item, 0, {}, std::nullopt};
        results->GetLineGroup(item, &row.kind);
        for (std::size_t column = 0; column < kItemColumns; ++column) {
            BStr text;
            results->GetLineText(item, static_cast<LONG>(column) + 1, text.Out());
            row.columns[column] = text.ToUtf8();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ReportAnswer> ReadReport(IQDsnMembRes* results, const ReportTemplate& report)
{
    std::vector<ReportAnswer> answers;
    for (const ReportField& field : report.fields) answers.push_back(AskReportField(results, field));
    return answers;
}

}  // namespace codecheck
