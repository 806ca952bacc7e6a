#include "common/codefw/adjoining_types.h"

#include <algorithm>

namespace codefw {

bool IsAdjoiningType(const AdjoiningTypes& table, SHORT type)
{
    return std::ranges::find(table.types, type) != table.types.end();
}

LONG DiagramKindOf(const AdjoiningTypes& table, SHORT bucklingType)
{
    for (const DiagramKindRow& row : table.diagramKinds)
        if (row.bucklingType == bucklingType) return row.kind;
    return table.otherDiagramKind;
}

}  // namespace codefw
