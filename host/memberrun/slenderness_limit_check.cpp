#include "host/memberrun/slenderness_limit_check.h"

#include "host/objects/number_text.h"

namespace codecheck {
namespace {

std::optional<ItemValue> Shown(IQDsnMembRes* results, LONG item)
{
    if (item == 0) return std::nullopt;
    return PresentItemValue(results, item);
}

// "λy 45.1848 > 40"; none where the axis does not show its slenderness at or above the limit.
std::optional<std::string> AxisReached(const AxisSlendernessShown& axis, std::optional<double> limit)
{
    if (!axis.lambda || !axis.lambda->number) return std::nullopt;
    std::string limitText;
    if (axis.limit && axis.limit->number) {
        limit = axis.limit->number;
        limitText = axis.limit->text;
    } else if (limit) {
        limitText = host::NumberText(*limit);
    }
    if (!limit || !(*axis.lambda->number >= *limit)) return std::nullopt;
    const char* comparison = *axis.lambda->number > *limit ? " > " : " = ";
    return std::string("\u03bb") + axis.axis + " " + axis.lambda->text + comparison + limitText;
}

}  // namespace

std::vector<AxisSlendernessShown> ReadAxisSlenderness(IQDsnMembRes* results, const SlendernessItems& items)
{
    return {{"y", Shown(results, items.lambdaY), Shown(results, items.limitY)},
            {"z", Shown(results, items.lambdaZ), Shown(results, items.limitZ)}};
}

std::string LimitReachedText(std::span<const AxisSlendernessShown> axes, std::optional<double> limit)
{
    std::string reached;
    for (const AxisSlendernessShown& axis : axes)
        if (const std::optional<std::string> text = AxisReached(axis, limit))
            reached += (reached.empty() ? "" : ", ") + *text;
    if (!reached.empty()) return "limit slenderness: " + reached;
    return limit ? "limit slenderness " + host::NumberText(*limit) + " reached" : "limit slenderness reached";
}

NamedCheck LimitGoverningCheck(const std::string& limitText, const std::optional<NamedCheck>& line, bool lineFails)
{
    if (!line || !lineFails) return {limitText, {}};
    return {limitText + "; " + line->text, line->clause};
}

}  // namespace codecheck
