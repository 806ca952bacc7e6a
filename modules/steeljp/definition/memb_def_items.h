// The fields of the member definition stream that the writer and the reader walk alike, as
// tables in stream order (the version mark, the point-list marker, the older layouts and the
// buckling-axis blocks are the stream's own, memb_def_stream.cpp).
#pragma once

#include "common/modulecore/data_stream_io.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace steeljp {

enum class MembDefItems {
    kHead,        // the name, then the fields that travel as one value each, from the buckling
                  // lengths up to pointFlags
    kEditModes,   // pointEditMode 1..4
    kPointLists,  // after the point-list marker: the four point lists, then paramShort4
    kParamLists,  // paramList1 and paramList2
    kStiffeners,  // stiffenersRelative and stiffenerPositions
};

// The items in table order; nothing after the first failure, which the writer and reader keep.
// One function for each table (memb_def_items.cpp makes them all), called directly.
template <MembDefItems Items>
void WriteItems(modulecore::StreamWriter& writer, const MembDefRecord& record);
template <MembDefItems Items>
void ReadItems(modulecore::StreamReader& reader, MembDefRecord& record);

}  // namespace steeljp
