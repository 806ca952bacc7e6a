/*
 * Turns a member's summary and its points' results into words for the printout and values for
 * JSON. Both forms read the same MemberSummary, so they agree on the governing point, the gaps and
 * the verdict; point indices count from 0 inside and are shown from 1. Small text helpers build
 * the parts, GoverningText and NotCheckedSummaryText join them into lines, and PrintSummary and
 * SummaryJson put the whole together. A ratio that is not finite becomes words in the text and
 * null in the JSON.
 */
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

// Indices 0 and 3 give "1, 4"; the separator goes before each number but the first, told by the
// text still being empty.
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

// "1 point (3)", "2 points (1, 4)"
std::string PointsText(const std::vector<std::size_t>& indices)
{
    return std::to_string(indices.size()) + (indices.size() == 1 ? " point (" : " points (") + PointNumbers(indices) +
           ")";
}

// "a", "a and b", "a, b and c"
std::string Listed(const std::vector<std::string>& parts)
{
    std::string text;
    // The test for the first part comes before the one for the last, so a lone part, which is
    // both, gets no "and".
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

// What was not checked: points, the strength checks of points that failed on their deflections,
// the deflections of points checked otherwise, the detailed checks; empty when everything asked was.
std::string NotCheckedText(const MemberSummary& summary)
{
    std::vector<std::string> parts;
    if (!summary.NotChecked().empty()) parts.push_back(PointsText(summary.NotChecked()));
    if (!summary.StrengthNotChecked().empty())
        parts.push_back("the strength checks of " + PointsText(summary.StrengthNotChecked()));
    if (!summary.DeflectionsNotChecked().empty())
        parts.push_back("the deflections of " + PointsText(summary.DeflectionsNotChecked()));
    if (!summary.NotCheckedDetailed().empty())
        parts.push_back("the detailed checks (" + Reasons(summary.NotCheckedDetailed()) + ")");
    return Listed(parts);
}

OrderedJson PointNumbersJson(const std::vector<std::size_t>& indices)
{
    // Started as an array, so that an empty list is written as [] and not as null.
    OrderedJson points = OrderedJson::array();
    for (std::size_t index : indices) points.push_back(index + 1);
    return points;
}

OrderedJson NumberOrNull(double value) { return std::isfinite(value) ? OrderedJson(value) : OrderedJson(nullptr); }

}  // namespace

// Fixed to four decimals up to a million; beyond, in exponent form, never hundreds of digits.
std::string RatioText(double ratio)
{
    constexpr double kLargestFixed = 1e6;
    // Infinity and NaN both fail the comparison below and would go to the exponent format, so they
    // are taken out first.
    if (!std::isfinite(ratio)) return "out of range";
    // 999999.5 prints as 999999.5000 and 1000000 as 1.0000e+06; fabs gives a large negative ratio
    // the exponent form too.
    return platform::text::Format(std::fabs(ratio) < kLargestFixed ? "%.4f" : "%.4e", ratio);
}

std::string StatusAndRatioText(const PointResult& point, const CheckedMember& member)
{
    const std::string word = PointWord(point, member);
    const std::optional<double> ratio = ShownRatio(point, member);
    return ratio ? word + ", ratio " + RatioText(*ratio) : word;
}

OrderedJson ShownRatioJson(const PointResult& point, const CheckedMember& member)
{
    const std::optional<double> ratio = ShownRatio(point, member);
    return ratio ? NumberOrNull(*ratio) : OrderedJson(nullptr);
}

std::string GoverningText(const MemberSummary& summary)
{
    const std::optional<GoverningPoint> point = summary.Governing();
    if (!point) return "none, no point was checked";
    // The position is a share of the member's length: 0.5 on a member 4 m long gives x = 2 m. The
    // string RatioText returns lives until the whole expression ends, so its c_str() outlasts the
    // Format call.
    return platform::text::Format("point %zu at %g (x = %g m), ratio %s, %s; ", point->index + 1, point->position,
                                  point->position * summary.Member().length, RatioText(point->ratio).c_str(),
                                  point->status.c_str()) +
           NamedCheckText(point->check);
}

std::string NotCheckedSummaryText(const MemberSummary& summary)
{
    // The list decides whether there is a text at all: reasons without anything unchecked give an
    // empty one.
    const std::string notChecked = NotCheckedText(summary);
    if (notChecked.empty()) return {};
    return notChecked + ", because: " + Reasons(summary.Reasons());
}

void PrintSummary(const MemberSummary& summary, std::ostream& out)
{
    out << "governing: " << GoverningText(summary) << '\n';
    const std::string notChecked = NotCheckedSummaryText(summary);
    if (!notChecked.empty()) out << "not checked: " << notChecked << '\n';
    out << "verdict: " << OutcomeWord(summary.Verdict()) << '\n';
}

OrderedJson SummaryJson(const MemberSummary& summary)
{
    const std::optional<GoverningPoint> point = summary.Governing();
    OrderedJson json;
    // Null has two sources here, no governing point or one whose ratio is not finite;
    // governingPoint tells them apart.
    json["ratio"] = point ? NumberOrNull(point->ratio) : OrderedJson(nullptr);
    json["governingPoint"] =
        point ? OrderedJson{{"point", point->index + 1}, {"position", point->position}, {"status", point->status}}
              : OrderedJson(nullptr);
    json["governingCheck"] = point && point->check
                                 ? OrderedJson{{"text", point->check->text}, {"clause", point->check->clause}}
                                 : OrderedJson(nullptr);
    // Written even with an empty list, while the lists below appear only where they have entries.
    // It must come before them, as this assignment replaces the whole notChecked object.
    json["notChecked"] = {{"points", PointNumbersJson(summary.NotChecked())}};
    if (!summary.StrengthNotChecked().empty())
        json["notChecked"]["strengthChecksOfPoints"] = PointNumbersJson(summary.StrengthNotChecked());
    if (!summary.DeflectionsNotChecked().empty())
        json["notChecked"]["deflectionsOfPoints"] = PointNumbersJson(summary.DeflectionsNotChecked());
    if (!summary.NotCheckedDetailed().empty()) json["notChecked"]["detailedChecks"] = summary.NotCheckedDetailed();
    json["notChecked"]["reasons"] = summary.Reasons();
    json["verdict"] = OutcomeWord(summary.Verdict());
    json["passed"] = summary.Passed();
    return json;
}

}  // namespace codecheck
