// The line of one present result item: "symbol = value unit" of columns 1, 2 and 3, or
// "symbol = value" of columns 1 and 2; empty when the item is absent.
#pragma once

#include <string>

#include "common/modulecore/value_line.h"
#include "platform/com/types.h"

namespace codefw {

template <class Tables>
void ItemLine(Tables& results, SHORT item, bool withUnit, std::string& line)
{
    line.clear();
    if (!results.IsItemPresent(item)) return;
    if (withUnit)
        line = modulecore::ValueLine(results.GetItemText(item, 1), results.GetItemText(item, 2),
                                     results.GetItemText(item, 3));
    else
        line = modulecore::ValueLine(results.GetItemText(item, 1), results.GetItemText(item, 2));
}

}  // namespace codefw
