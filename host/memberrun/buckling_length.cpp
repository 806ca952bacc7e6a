#include "host/memberrun/buckling_length.h"

#include "host/memberrun/code_readings.h"
#include "host/memberrun/result_item_value.h"

namespace codecheck {

std::optional<BucklingLength> BucklingLengthAboutY(IQDsnMembRes* results, const CodeReadings& readings)
{
    const std::optional<ItemValue> length = PresentItemValue(results, readings.lengthYItem);
    const std::optional<ItemValue> effective = PresentItemValue(results, readings.effectiveLengthYItem);
    if (!length || !effective) return std::nullopt;
    BucklingLength answer{length->text, effective->text, std::nullopt};
    if (length->number && effective->number && *length->number != 0.0)
        answer.factor = *effective->number / *length->number;
    return answer;
}

}  // namespace codecheck
