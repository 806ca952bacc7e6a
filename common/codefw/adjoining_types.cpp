/*
 * Searches a module's buckling-type tables from the front, so the first of duplicate rows wins.
 */
#include "common/codefw/adjoining_types.h"

#include <algorithm>

namespace codefw {

bool IsAdjoiningType(const AdjoiningTypes& table, SHORT type)
{
    return std::ranges::find(table.types, type) != table.types.end();
}

const LONG* KindOfType(std::span<const DiagramKindRow> rows, SHORT type)
{
    for (const DiagramKindRow& row : rows)
        if (row.bucklingType == type) return &row.kind;
    // Null tells a missing row from a row whose kind is 0, which DiagramKindOf relies on.
    return nullptr;
}

LONG DiagramKindOf(const AdjoiningTypes& table, SHORT bucklingType)
{
    const LONG* kind = KindOfType(table.diagramKinds, bucklingType);
    return kind ? *kind : table.otherDiagramKind;
}

}  // namespace codefw
