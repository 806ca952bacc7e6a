// The four point lists and their flag word exchanged with the host's internal-points editor.
// The editor stays the caller's: no reference is taken or given up. A framework hands in the
// flag word and the lists of its own record.
#pragma once

#include "common/modulecore/point_lists.h"
#include "hostapi/host_points_editor.h"

namespace modulecore {

// Empties the editor's lists and sends the option flags of every list: 1 done, 0 at the first
// failed operation.
int WriteCalcPointOptions(LONG flags, HostPointsEditor* editor);
// Sends each list's enabled flag and, when the editor takes it, the list's entries up to the
// first refused one.
void WriteCalcPointLists(LONG flags, const PointLists& lists, HostPointsEditor* editor);
// Both of the above: 1, or 0 when the options could not be sent.
int WriteCalcPoints(LONG flags, const PointLists& lists, HostPointsEditor* editor);

// Sets flags to the option bits the editor holds: 0 when an option flag cannot be read, else 1.
int ReadCalcPointOptions(HostPointsEditor* editor, LONG& flags);
// Reads the four lists and adds their enabled bits to flags. A list the editor cannot give
// stays empty; entries at positions not above 0 are left out, and a list with points closes
// with {-1.0, value after the last point}.
void ReadCalcPointLists(HostPointsEditor* editor, LONG& flags, PointLists& lists);
// Both of the above, from a flag word of 0: 0 when the options cannot be read, else 1.
int ReadCalcPoints(HostPointsEditor* editor, LONG& flags, PointLists& lists);
// As ReadCalcPoints, but flags and lists change only when it answers 1.
int TryReadCalcPoints(HostPointsEditor* editor, LONG& flags, PointLists& lists);

}  // namespace modulecore
