// What the host's internal-points editor shows for woodpol: its four lists take the layouts of
// picture kinds 4 (lists 1 and 2, about y and z) and 5 (lists 3 and 4), the same five layouts, each
// a bitmap pair and an interval pair of coefficients (from, to). The framework's edit service
// loads the bitmaps and holds them until the editor takes them.
#pragma once

#include <span>

#include "common/codefw/dialog_profiles.h"
#include "platform/com/types.h"

namespace woodpol {

extern const codefw::PointsEditProfile kPnPointsEditKinds;

// The layouts' bitmap pairs (normal, selected), ended by the negated column count; the picture
// catalogue shows them as kinds 4 and 5.
inline constexpr SHORT kPnPointLayoutIds[] = {11002, 11001, 11004, 11003, 11010, 11009, 1007, 1008, 11012, 11011, -5};

// The bitmap ids of kinds 4 and 5, two a layout (normal, selected), ended by the negated column
// count of the picture menu.
std::span<const SHORT> PointLayoutIds();
// The coefficients of kinds 4 and 5: layout i's interval at 2i and 2i + 1.
std::span<const double> PointIntervalFactors();

}  // namespace woodpol
