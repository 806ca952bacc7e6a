#include "modules/steeljp/results/tab_results.h"

#include "modules/steeljp/results/result_item_kind.h"

namespace steeljp {

namespace {

constexpr SHORT kTitleItem = 0;
constexpr int kFirstColumnTitle = 21000;  // titles of columns 1..5

}  // namespace

SHORT TAB_Results::GetItemCount() const
{
    return static_cast<SHORT>(TAB_Ultimate::GetItemCount() + TAB_Service::GetItemCount());
}

int TAB_Results::IsItemPresent(SHORT item)
{
    if (item == kTitleItem) return 1;
    return item <= kLastUltimateItem ? TAB_Ultimate::IsItemPresent(item) : TAB_Service::IsItemPresent(item);
}

SHORT TAB_Results::GetItemKind(SHORT item) const
{
    if (item == kTitleItem) return kItemKindTitles;
    return item <= kLastUltimateItem ? TAB_Ultimate::GetItemKind(item) : TAB_Service::GetItemKind(item);
}

std::string TAB_Results::GetItemText(SHORT item, SHORT column)
{
    if (item == kTitleItem) {
        if (column < 1 || column > kItemColumnCount) return {};
        return LoadText(kFirstColumnTitle + column - 1);
    }
    return item <= kLastUltimateItem ? TAB_Ultimate::GetItemText(item, column)
                                     : TAB_Service::GetItemText(item, column);
}

}  // namespace steeljp
