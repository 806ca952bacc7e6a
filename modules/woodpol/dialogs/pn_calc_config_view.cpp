/*
 * Maps woodpol's calculation configuration to the framework's record and back, field by field,
 * because the two name and place the same values differently. The two functions must stay mirror
 * images: a field missing from TakeDialogView would lose the user's edit.
 */
#include "modules/woodpol/dialogs/pn_calc_config_view.h"

#include "common/codefw/calc_config_table.h"

namespace woodpol {

codefw::CalcConfigRecord DialogViewOf(const CalcConfigRecord& record)
{
    codefw::CalcConfigRecord view(codefw::kNoCalcConfig);
    view.options15to20 = record.Options;
    view.pointCount = record.ListCount;
    view.value2 = record.Real2;
    view.value1 = record.LimitSlenderness;
    view.option1 = record.Item1;
    view.option3 = record.Item3;
    Item2Of(view) = record.Item2;
    view.option13 = record.Item13;
    view.option4 = record.Item4;
    view.points = record.Points;
    view.option14 = record.Item14;
    view.selectedGroup = record.PairA;
    view.selectedPosition = record.PairB;
    // Goes one way only: TakeDialogView does not bring the entries back, so GroupEntries keeps its
    // content.
    view.entries = record.GroupEntries;
    return view;
}

void TakeDialogView(const codefw::CalcConfigRecord& view, CalcConfigRecord& record)
{
    record.Options = view.options15to20;
    record.ListCount = view.pointCount;
    record.Real2 = view.value2;
    record.LimitSlenderness = view.value1;
    record.Item1 = view.option1;
    record.Item3 = view.option3;
    record.Item2 = view.ownLong0;
    record.Item13 = view.option13;
    record.Item4 = view.option4;
    record.Points = view.points;
    record.Item14 = view.option14;
    record.PairA = view.selectedGroup;
    record.PairB = view.selectedPosition;
}

// Returns a reference so that the item can be both read and set in the view.
LONG& Item2Of(codefw::CalcConfigRecord& view) { return view.ownLong0; }

}  // namespace woodpol
