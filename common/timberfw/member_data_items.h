// The items of a member definition's stream form, as tables of its fields: the head (the name
// to the point flags), then, after the list marker, the lists, then the two items that older
// streams may lack.
#pragma once

#include "common/modulecore/stream_fields.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

using MemberDataItems = modulecore::FieldTable<MEMB_Definition>;

inline constexpr LONG kPointListMarker = 1919191;

// Items 1 to 61.
MemberDataItems HeadItems();
// Items 63 to 66: the four point lists, each a count and its pairs.
MemberDataItems PointListItems();
// Item 67.
MemberDataItems IntBracesBitsItem();
// Items 68 to 71: brace positions and the curved-beam values, each a count and its values.
MemberDataItems ListItems();

}  // namespace timberfw
