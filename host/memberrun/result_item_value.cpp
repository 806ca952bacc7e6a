#include "host/memberrun/result_item_value.h"

#include <charconv>

#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

namespace codecheck {
namespace {

constexpr LONG kValueColumn = 2;
constexpr LONG kUnitColumn = 3;

std::string ItemColumn(IQDsnMembRes* results, LONG item, LONG column)
{
    platform::BStr text;
    results->GetLineText(item, column, text.Out());
    return text.ToUtf8();
}

}  // namespace

bool ItemPresent(IQDsnMembRes* results, LONG item)
{
    LONG present = 0;
    return SUCCEEDED(results->GetLinePresent(item, &present)) && present;
}

std::optional<ItemValue> PresentItemValue(IQDsnMembRes* results, LONG item)
{
    if (!ItemPresent(results, item)) return std::nullopt;
    return ItemValueOf(results, item);
}

ItemValue ItemValueOf(IQDsnMembRes* results, LONG item)
{
    const std::string value = ItemColumn(results, item, kValueColumn);
    const std::string unit = ItemColumn(results, item, kUnitColumn);
    ItemValue answer{unit.empty() ? value : value + " " + unit, std::nullopt};
    double number = 0.0;
    const char* end = value.data() + value.size();
    auto [stop, error] = std::from_chars(value.data(), end, number);
    if (!value.empty() && error == std::errc() && stop == end) answer.number = number;
    return answer;
}

}  // namespace codecheck
