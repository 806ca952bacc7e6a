#include "host/codecheck/check_output.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/text/text.h"

namespace codecheck {
namespace {

using Json = nlohmann::ordered_json;

const char* StatusWord(LONG status)
{
    switch (status) {
    case 1: return "passed";
    case 0: return "failed";
    case -3: return "limit slenderness reached";
    default: return "not checkable";
    }
}

std::string Ratio(double ratio) { return platform::text::Format("%.4f", ratio); }

void PrintBucklingLength(const BucklingLength& length, std::ostream& out)
{
    out << "  buckling about y: l,y = " << length.length << ", l,ky = " << length.effective;
    if (length.factor) out << platform::text::Format(", factor %.4f", *length.factor);
    out << '\n';
}

Json BucklingLengthJson(const BucklingLength& length)
{
    Json json{{"length", length.length}, {"effective", length.effective}};
    json["factor"] = length.factor ? Json(*length.factor) : Json(nullptr);
    return json;
}

void PrintItems(const PointResult& point, std::ostream& out)
{
    out << "  items:\n";
    for (const ItemRow& row : point.items) {
        out << platform::text::Format("    %3d [%d]", static_cast<int>(row.item), static_cast<int>(row.kind));
        for (const std::string& column : row.columns) out << " | " << column;
        out << '\n';
    }
}

void PrintReport(const PointResult& point, std::ostream& out)
{
    out << "  report:\n";
    for (const ReportAnswer& answer : point.report) {
        out << "    " << ReportFieldKindName(answer.field.kind) << ' ' << answer.field.key << ": ";
        if (answer.field.kind == ReportFieldKind::Value || answer.field.kind == ReportFieldKind::Text)
            out << (answer.result ? answer.text : std::string("(unknown key)"));
        else
            out << answer.result;
        out << '\n';
    }
}

Json PointJson(const PointResult& point)
{
    Json json{{"point", point.index + 1}, {"position", point.position}, {"status", point.status},
              {"verdict", StatusWord(point.status)}, {"ratio", point.ratio}, {"lines", point.lines}};
    if (point.bucklingY) json["bucklingY"] = BucklingLengthJson(*point.bucklingY);
    if (!point.items.empty()) {
        Json items = Json::array();
        for (const ItemRow& row : point.items)
            items.push_back({{"item", row.item}, {"kind", row.kind}, {"columns", row.columns}});
        json["items"] = items;
    }
    if (!point.report.empty()) {
        Json report = Json::array();
        for (const ReportAnswer& answer : point.report) {
            Json field{{"kind", ReportFieldKindName(answer.field.kind)}, {"key", answer.field.key},
                       {"result", answer.result}};
            if (answer.field.kind == ReportFieldKind::Value || answer.field.kind == ReportFieldKind::Text)
                field["text"] = answer.text;
            report.push_back(field);
        }
        json["report"] = report;
    }
    return json;
}

}  // namespace

void PrintCheckText(const CheckRun& run, std::ostream& out)
{
    out << "code: " << run.code << '\n' << "member: " << run.definition << '\n';
    for (const PointResult& point : run.points) {
        out << platform::text::Format("point %zu at %g: %s, ratio %s\n", point.index + 1, point.position,
                                      StatusWord(point.status), Ratio(point.ratio).c_str());
        if (point.bucklingY) PrintBucklingLength(*point.bucklingY, out);
        for (const std::string& line : point.lines) out << "  " << line << '\n';
        if (!point.items.empty()) PrintItems(point, out);
        if (!point.report.empty()) PrintReport(point, out);
    }
    for (const std::string& message : run.messages) out << "message: " << message << '\n';
    out << "verdict: " << (run.AllPassed() ? "passed" : "failed") << '\n';
}

void PrintCheckJson(const CheckRun& run, std::ostream& out)
{
    Json points = Json::array();
    for (const PointResult& point : run.points) points.push_back(PointJson(point));
    const Json json{{"code", run.code},          {"member", run.definition}, {"points", points},
                    {"messages", run.messages},  {"passed", run.AllPassed()}};
    out << json.dump(2) << '\n';
}

}  // namespace codecheck
