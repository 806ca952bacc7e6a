// The fields of the member definition stream that the writer and the reader walk alike, as
// tables in stream order (the version mark, the point-list marker, the older layouts and the
// buckling-axis blocks are the stream's own, memb_def_stream.cpp).
#pragma once

#include "common/codefw/memb_def_record.h"
#include "common/modulecore/stream_fields.h"

namespace codefw {

using MembDefItems = modulecore::FieldTable<MembDefRecord>;

// The name, then the fields that travel as one value each, from the buckling lengths up to
// pointFlags.
MembDefItems HeadItems();
// pointEditMode 1..4.
MembDefItems EditModeItems();
// After the point-list marker: the four point lists, then paramShort4.
MembDefItems PointListItems();
// paramList1 and paramList2.
MembDefItems ParamListItems();
// stiffenersRelative and stiffenerPositions.
MembDefItems StiffenerItems();

}  // namespace codefw
