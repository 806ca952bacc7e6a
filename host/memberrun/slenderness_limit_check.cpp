#include "host/memberrun/slenderness_limit_check.h"

#include "host/objects/number_text.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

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

constexpr const char* kLimitWord = "limit slenderness reached";
constexpr const char* kLocalStabilityWord = "local stability not satisfied";
constexpr LONG kSymbolColumn = 1;

bool AnyAxisReached(std::span<const AxisSlendernessShown> axes, std::optional<double> limit)
{
    for (const AxisSlendernessShown& axis : axes)
        if (AxisReached(axis, limit)) return true;
    return false;
}

}  // namespace

std::optional<LocalStabilityShown> ReadLocalStability(IQDsnMembRes* results, LONG item)
{
    if (item == 0) return std::nullopt;
    const std::optional<ItemValue> value = PresentItemValue(results, item);
    if (!value || !value->number) return std::nullopt;
    platform::BStr symbol;
    results->GetLineText(item, kSymbolColumn, symbol.Out());
    return LocalStabilityShown{symbol.ToUtf8(), *value->number};
}

LimitFailure NameLimitFailure(std::span<const AxisSlendernessShown> axes, std::optional<double> limit,
                              const std::optional<LocalStabilityShown>& localStability)
{
    if (!AnyAxisReached(axes, limit) && localStability && localStability->ratio > 1.0) {
        const std::string symbol = localStability->symbol.empty() ? "" : localStability->symbol + " ";
        return {kLocalStabilityWord, "local stability: " + symbol + host::NumberText(localStability->ratio) + " > 1"};
    }
    return {kLimitWord, LimitReachedText(axes, limit)};
}

std::vector<AxisSlendernessShown> ReadAxisSlenderness(IQDsnMembRes* results, const SlendernessItems& items)
{
    std::vector<AxisSlendernessShown> axes = {{"y", Shown(results, items.lambdaY), Shown(results, items.limitY)},
                                              {"z", Shown(results, items.lambdaZ), Shown(results, items.limitZ)}};
    if (axes[0].lambda || axes[1].lambda || items.limitRow == 0 || !ItemPresent(results, items.limitRow)) return axes;
    // Neither axis shows its slenderness: the limit's line shows both, by the same items.
    const auto shownByLimitRow = [results](LONG item) {
        return item == 0 ? std::nullopt : std::optional<ItemValue>(ItemValueOf(results, item));
    };
    return {{"y", shownByLimitRow(items.lambdaY), shownByLimitRow(items.limitY)},
            {"z", shownByLimitRow(items.lambdaZ), shownByLimitRow(items.limitZ)}};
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
