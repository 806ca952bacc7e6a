// Kinds of result items as the host draws them.
#pragma once

#include "platform/com/types.h"

namespace steeljp {

inline constexpr SHORT kItemKindNone = 0;         // no kind (also every absent number)
inline constexpr SHORT kItemKindHeading = 1;      // group heading: its text in every column
inline constexpr SHORT kItemKindSubHeading = 2;   // sub-heading: its text in every column
inline constexpr SHORT kItemKindTitles = 5;       // item 0, the column titles
inline constexpr SHORT kItemKindForce = 6;        // forces, stresses, the unity factor: no clause
inline constexpr SHORT kItemKindClause = 7;       // value, limit and ratio rows with a clause

inline constexpr SHORT kItemColumnCount = 5;  // symbol, value, unit or verdict, description, clause

}  // namespace steeljp
