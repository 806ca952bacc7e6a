#include "common/modulecore/testing/hostile/door_field_rows.h"

#include "host/testing/door_rows.h"

namespace hostile {

std::vector<FieldRow> DoorFieldRows(std::string_view codeName)
{
    using codecheck_test::DoorHeld;
    std::vector<FieldRow> rows;
    for (const codecheck_test::DoorRow& row : codecheck_test::DoorRowsOf(codeName))
        rows.push_back({row.pattern, row.held == DoorHeld::Free,
                        row.held == DoorHeld::Read || row.held == DoorHeld::Unread, row.readByNoCheck, row.untoldSlip,
                        row.sectionQuantity});
    return rows;
}

RowNaming DoorNaming()
{
    return {[](std::string_view field) { return codecheck_test::DoorPatternPath(field); },
            [](std::string_view pattern, std::string_view written) {
                return codecheck_test::DoorPatternHolds(pattern, written);
            }};
}

}  // namespace hostile
