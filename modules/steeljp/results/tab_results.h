// One item numbering over both limit states: item 0 is the row of column titles, items 1..98
// are the ultimate items, items from 99 the serviceability items.
#pragma once

#include <string>

#include "modules/steeljp/results/tab_service.h"
#include "modules/steeljp/results/tab_ultimate.h"

namespace steeljp {

class TAB_Results : public virtual TAB_Ultimate, public virtual TAB_Service {
public:
    // Items above this number belong to the serviceability table.
    static constexpr SHORT kLastUltimateItem = 98;

    TAB_Results() = default;

    SHORT GetItemCount() const;
    int IsItemPresent(SHORT item);
    SHORT GetItemKind(SHORT item) const;
    std::string GetItemText(SHORT item, SHORT column);
};

}  // namespace steeljp
