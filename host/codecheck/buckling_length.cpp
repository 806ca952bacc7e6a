/*
 * Reads two rows of a member's results, the length and the effective length, and divides the
 * second by the first. Each row is read as display text, and a number is taken from it only when
 * the whole value parses. The texts are returned even when no factor can be worked out.
 */
#include "host/codecheck/buckling_length.h"

#include <charconv>

#include "host/codecheck/code_readings.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

namespace codecheck {
namespace {

constexpr LONG kValueColumn = 2;
constexpr LONG kUnitColumn = 3;

struct ItemValue {
    std::string text;  // value and unit
    std::optional<double> number;
};

std::string Column(IQDsnMembRes* results, LONG item, LONG column)
{
    platform::BStr text;
    results->GetLineText(item, column, text.Out());
    return text.ToUtf8();
}

std::optional<ItemValue> Item(IQDsnMembRes* results, LONG item)
{
    LONG present = 0;
    // A failed call and an item marked as absent look the same to the caller: no value.
    if (FAILED(results->GetLinePresent(item, &present)) || !present) return std::nullopt;
    const std::string value = Column(results, item, kValueColumn);
    const std::string unit = Column(results, item, kUnitColumn);
    ItemValue answer{unit.empty() ? value : value + " " + unit, std::nullopt};
    double number = 0.0;
    const char* end = value.data() + value.size();
    // from_chars ignores the locale and may stop early, so the stop position is compared with the
    // end: "2.50" gives 2.5, while "2,50" stops at the comma and gives no number.
    auto [stop, error] = std::from_chars(value.data(), end, number);
    if (!value.empty() && error == std::errc() && stop == end) answer.number = number;
    return answer;
}

}  // namespace

std::optional<BucklingLength> BucklingLengthAboutY(IQDsnMembRes* results, const CodeReadings& readings)
{
    const std::optional<ItemValue> length = Item(results, readings.lengthYItem);
    const std::optional<ItemValue> effective = Item(results, readings.effectiveLengthYItem);
    if (!length || !effective) return std::nullopt;
    BucklingLength answer{length->text, effective->text, std::nullopt};
    // A length of 3 and an effective length of 2.1 give the factor 0.7. A zero length leaves the
    // factor empty instead of dividing by zero.
    if (length->number && effective->number && *length->number != 0.0)
        answer.factor = *effective->number / *length->number;
    return answer;
}

}  // namespace codecheck
