#include "host/codecheck/output/detailed_output.h"

#include <ostream>

#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/member_summary.h"
#include "host/codecheck/output/report_output.h"
#include "host/codecheck/output/summary_output.h"

namespace codecheck {
namespace {

using DetailedJson = nlohmann::ordered_json;

// "passed, ratio 0.4115", "not checkable (why)".
std::string CheckState(const DetailedCheck& check)
{
    if (check.outcome == Outcome::NotChecked) return "not checkable (" + check.reason + ")";
    return std::string(OutcomeWord(check.outcome)) + ", ratio " + RatioText(check.ratio.value_or(0.0));
}

DetailedJson DetailedCheckJson(const DetailedCheck& check)
{
    DetailedJson json{{"check", check.part}};
    if (check.row) json["opening"] = *check.row + 1;
    json["title"] = check.title;
    json["outcome"] = OutcomeWord(check.outcome);
    json["ratio"] = check.ratio ? DetailedJson(*check.ratio) : DetailedJson(nullptr);
    json["lines"] = check.lines;
    DetailedJson verification = DetailedJson::array();
    for (const std::string& line : check.lines) {
        const LineReading reading = ReadLine(line);
        verification.push_back({{"text", line},
                                {"ratio", reading.ratio ? DetailedJson(*reading.ratio) : DetailedJson(nullptr)},
                                {"comparison", reading.comparison.empty() ? DetailedJson(nullptr)
                                                                          : DetailedJson(reading.comparison)}});
    }
    json["verification"] = verification;
    if (check.outcome == Outcome::NotChecked) json["reason"] = check.reason;
    return json;
}

}  // namespace

void PrintDetailedChecks(const DetailedChecksResult& detailed, std::ostream& out)
{
    if (!detailed.notRun.empty()) {
        out << "detailed checks: not checkable (" << detailed.notRun << ")\n";
        return;
    }
    out << "detailed checks on the results of point " << detailed.point + 1 << " at " << NumberText(detailed.position)
        << ": " << OutcomeWord(detailed.Verdict()) << '\n';
    if (!detailed.stopped.empty()) out << "  stopped: " << detailed.stopped << '\n';
    for (const DetailedCheck& check : detailed.checks) {
        out << "  " << check.title << ": " << CheckState(check) << '\n';
        for (const std::string& line : check.lines) out << "    " << line << '\n';
    }
    if (!detailed.report.empty()) PrintReport("detailed report", detailed.report, out);
}

DetailedJson DetailedChecksJson(const DetailedChecksResult& detailed)
{
    DetailedJson json;
    if (!detailed.notRun.empty()) {
        json["verdict"] = OutcomeWord(detailed.Verdict());
        json["notRun"] = detailed.notRun;
        return json;
    }
    json["point"] = detailed.point + 1;
    json["position"] = detailed.position;
    json["verdict"] = OutcomeWord(detailed.Verdict());
    if (!detailed.stopped.empty()) json["stopped"] = detailed.stopped;
    DetailedJson checks = DetailedJson::array();
    for (const DetailedCheck& check : detailed.checks) checks.push_back(DetailedCheckJson(check));
    json["checks"] = checks;
    if (!detailed.report.empty()) json["report"] = ReportJson(detailed.report);
    return json;
}

}  // namespace codecheck
