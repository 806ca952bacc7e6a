// The four point lists and the point flags exchanged with the host's internal-points editor.
// The editor stays the caller's: no reference is taken or given up.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "hostapi/host_points_editor.h"

namespace codefw {

// Empties the editor's lists and sends the option flags of every list: 1 done, 0 at the first
// failed operation.
int WriteCalcPointOptions(const MembDefRecord& record, HostPointsEditor* editor);
// Sends each list's enabled flag and, when the editor takes it, the list's entries up to the
// first refused one.
void WriteCalcPointLists(const MembDefRecord& record, HostPointsEditor* editor);
// Both of the above: 1, or 0 when the options could not be sent.
int WriteCalcPoints(const MembDefRecord& record, HostPointsEditor* editor);

// Reads pointFlags and the four lists from the editor: 0 when an option flag cannot be read,
// else 1. A list the editor cannot give stays empty; entries at positions not above 0 are left
// out, and a list with points closes with {-1.0, value after the last point}.
int ReadCalcPoints(HostPointsEditor* editor, MembDefRecord& record);
// As ReadCalcPoints, but record changes only when it answers 1.
int TryReadCalcPoints(HostPointsEditor* editor, MembDefRecord& record);

}  // namespace codefw
