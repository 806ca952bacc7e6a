#include "host/codecheck/output/summary_output.h"

#include <cmath>
#include <ostream>

#include "platform/text/text.h"

namespace codecheck {
namespace {

using OrderedJson = nlohmann::ordered_json;

std::string NamedCheckText(const std::optional<NamedCheck>& check)
{
    if (!check) return "the module names no check";
    return "check " + check->text + (check->clause.empty() ? "" : " [" + check->clause + "]");
}

std::string PointNumbers(const std::vector<std::size_t>& indices)
{
    std::string text;
    for (std::size_t index : indices) text += (text.empty() ? "" : ", ") + std::to_string(index + 1);
    return text;
}

std::string Reasons(const std::vector<std::string>& reasons)
{
    if (reasons.empty()) return "the module gave no reason";
    std::string text;
    for (const std::string& reason : reasons) text += (text.empty() ? "" : "; ") + reason;
    return text;
}

void PrintGoverning(const MemberSummary& summary, std::ostream& out)
{
    const std::optional<GoverningPoint>& point = summary.Governing();
    if (!point) {
        out << "governing: none, no point was checked\n";
        return;
    }
    out << platform::text::Format("governing: point %zu at %g (x = %g m), ratio %s, %s; ", point->index + 1,
                                  point->position, point->position * summary.Member().length,
                                  RatioText(point->ratio).c_str(), point->status.c_str())
        << NamedCheckText(point->check) << '\n';
}

OrderedJson NumberOrNull(double value) { return std::isfinite(value) ? OrderedJson(value) : OrderedJson(nullptr); }

}  // namespace

// Fixed to four decimals up to a million; beyond, in exponent form, never hundreds of digits.
std::string RatioText(double ratio)
{
    constexpr double kLargestFixed = 1e6;
    if (!std::isfinite(ratio)) return "out of range";
    return platform::text::Format(std::fabs(ratio) < kLargestFixed ? "%.4f" : "%.4e", ratio);
}

std::string StatusAndRatioText(const PointResult& point, const CheckedMember& member)
{
    const std::string word = PointWord(point, member);
    if (StrengthOutcome(point.status, member) == Outcome::NotChecked) return word;
    return word + ", ratio " + RatioText(point.ratio);
}

void PrintSummary(const MemberSummary& summary, std::ostream& out)
{
    PrintGoverning(summary, out);
    const std::vector<std::size_t>& notChecked = summary.NotChecked();
    const std::vector<std::string>& detailed = summary.NotCheckedDetailed();
    if (!notChecked.empty() || !detailed.empty()) {
        out << "not checked: ";
        if (!notChecked.empty())
            out << notChecked.size() << (notChecked.size() == 1 ? " point (" : " points (") << PointNumbers(notChecked)
                << ")" << (detailed.empty() ? "" : " and ");
        if (!detailed.empty()) out << "the detailed checks (" << Reasons(detailed) << ")";
        out << ", because: " << Reasons(summary.Reasons()) << '\n';
    }
    out << "verdict: " << OutcomeWord(summary.Verdict()) << '\n';
}

OrderedJson SummaryJson(const MemberSummary& summary)
{
    const std::optional<GoverningPoint>& point = summary.Governing();
    OrderedJson json;
    json["ratio"] = point ? NumberOrNull(point->ratio) : OrderedJson(nullptr);
    json["governingPoint"] =
        point ? OrderedJson{{"point", point->index + 1}, {"position", point->position}, {"status", point->status}}
              : OrderedJson(nullptr);
    json["governingCheck"] = point && point->check
                                 ? OrderedJson{{"text", point->check->text}, {"clause", point->check->clause}}
                                 : OrderedJson(nullptr);
    OrderedJson points = OrderedJson::array();
    for (std::size_t index : summary.NotChecked()) points.push_back(index + 1);
    json["notChecked"] = {{"points", points}};
    if (!summary.NotCheckedDetailed().empty()) json["notChecked"]["detailedChecks"] = summary.NotCheckedDetailed();
    json["notChecked"]["reasons"] = summary.Reasons();
    json["verdict"] = OutcomeWord(summary.Verdict());
    json["passed"] = summary.Passed();
    return json;
}

}  // namespace codecheck
