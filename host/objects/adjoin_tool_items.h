// What the user entered in the host's adjoining-members tool for one buckling axis: the members
// at the two ends of the checked member as the tool's six items (two beams and the column
// beyond at each end). The host hands them to the member definition through its buckling-data
// object.
#pragma once

#include <map>
#include <vector>

#include "platform/com/types.h"

namespace host {

inline constexpr LONG kToolItemCount = 6;

struct AdjoinToolItem {
    LONG kindA = 1;
    LONG farEnd = 2;       // far-end code of the member: 1 pinned, 2 fixed, 3 the third kind
    double length = 0.0;   // m
    double inertia = 0.0;  // m⁴
};

// Items by code 1..6: 1, 2 the beams and 3 the column at the start; 4, 5, 6 the same at the end.
using AdjoinToolItems = std::map<LONG, AdjoinToolItem>;

// The tool's data of each axis the host holds, by axis 1 (y) or 2 (z).
using AdjoinToolData = std::map<LONG, AdjoinToolItems>;

}  // namespace host
