// The four point lists of a member definition and the flag word that goes with them: the
// internal (bracing) points that divide the buckling lengths about y and z and the lateral
// buckling lengths of the upper and lower flange into intervals. Lists are counted 1..4 as the
// host counts them; list n is index n - 1.
#pragma once

#include <cstddef>

#include "hostapi/point_lists.h"
#include "platform/com/types.h"

namespace modulecore {

using hostapi::kPointListCount;
inline constexpr int kPointOptionCount = 3;

using hostapi::PointList;
using hostapi::PointLists;
using hostapi::PointPair;

// Internal points of a list: its entries less the closing one, 0 when empty.
inline std::size_t PointCount(const PointList& list)
{
    return list.empty() ? 0 : list.size() - 1;
}

// Entry index (from 1) replaced by pair, or appended when index is one past the last entry;
// false, with the list unchanged, for any other index.
inline bool PutPointEntry(PointList& list, LONG index, const PointPair& pair)
{
    if (index < 1 || static_cast<std::size_t>(index) > list.size() + 1) return false;
    if (static_cast<std::size_t>(index) == list.size() + 1)
        list.push_back(pair);
    else
        list[index - 1] = pair;
    return true;
}

// Entry index (from 1), or null for an index outside the list.
inline const PointPair* PointEntry(const PointList& list, LONG index)
{
    return index >= 1 && static_cast<std::size_t>(index) <= list.size() ? &list[index - 1] : nullptr;
}

inline constexpr bool IsPointList(LONG list)
{
    return list >= 1 && list <= kPointListCount;
}
inline constexpr bool IsPointOption(LONG option)
{
    return option >= 1 && option <= kPointOptionCount;
}

// The flag word: bit n-1 enables list n (1..4); bit 4k + n-1 is option k (1..3) of list n.
inline constexpr LONG PointEnabledBit(int list)
{
    return LONG{1} << (list - 1);
}
inline constexpr LONG PointOptionBit(int list, int option)
{
    return LONG{1} << (4 * option + list - 1);
}

}  // namespace modulecore
