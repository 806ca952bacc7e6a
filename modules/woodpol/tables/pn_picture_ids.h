// The bitmap ids of woodpol's picture kinds: one pair (normal, selected) per choice, ended by the
// negated column count of the picture menu.
#pragma once

#include "platform/com/types.h"

namespace woodpol {

// Support conditions of an axis (kind 0).
inline constexpr SHORT kPnBucklingIds[] = {11002, 11001, 11004, 11003, 11010, 11009, 1007,  1008,  11012, 11011,
                                           11026, 11025, 11028, 11027, 11032, 11031, 11178, 11179, -5};
// Lateral-buckling types (kind 1).
inline constexpr SHORT kPnLateralTypeIds[] = {11032, 11031, 11134, 11133, 11136, 11135, 11138, 11137,
                                              11140, 11139, 11032, 11031, 11178, 11179, -1};
// Lateral-buckling lengths of an edge (kind 2).
inline constexpr SHORT kPnLateralLengthIds[] = {11134, 11133, 11136, 11135, 11138, 11137,
                                                11140, 11139, 11032, 11031, 11178, 11179, -1};
// Load levels (kind 3).
inline constexpr SHORT kPnLoadLevelIds[] = {11128, 11127, 11130, 11129, 11132, 11131, -3};
// Internal-point layouts about the axes and along the edges (kinds 4 and 5).
inline constexpr SHORT kPnPointLayoutIds[] = {11002, 11001, 11004, 11003, 11010, 11009, 1007, 1008, 11012, 11011, -5};
// The user's coefficient (kind 6): shown for a choice without picture.
inline constexpr SHORT kPnUserPictureIds[] = {11193, 11194, -1};

}  // namespace woodpol
