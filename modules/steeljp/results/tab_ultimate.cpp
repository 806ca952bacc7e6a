/*
 * Answers each question about a result item by looking its row up through AijItem; where there is
 * no row, the item is absent, of kind kItemKindNone and with empty text.
 */
#include "modules/steeljp/results/tab_ultimate.h"

#include "modules/steeljp/results/aij_items.h"

namespace steeljp {

SHORT TAB_Ultimate::GetItemCount() const { return kAijItemCount; }

int TAB_Ultimate::IsItemPresent(SHORT item)
{
    const ItemRow* row = AijItem(item);
    // The conditional binds last, so a null row gives 0 before ItemApplies could dereference it.
    return row && ItemApplies(row->presence, *this) ? 1 : 0;
}

SHORT TAB_Ultimate::GetItemKind(SHORT item) const
{
    const ItemRow* row = AijItem(item);
    return row ? row->kind : kItemKindNone;
}

std::string TAB_Ultimate::GetItemText(SHORT item, SHORT column)
{
    const ItemRow* row = AijItem(item);
    return row ? RowText(*row, *this, column) : std::string();
}

}  // namespace steeljp
