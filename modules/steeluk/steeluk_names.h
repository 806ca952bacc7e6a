// The names by which the steeluk module is known: to the host, to its dialogs and to the files
// it loads.
#pragma once

namespace steeluk {

inline constexpr const char* kCodeName = "BS 5950:2000";
inline constexpr const char* kGroupName = "BS59_2000 - Kelvast 2002";
// Names the language library, the help file and the report template alike.
inline constexpr const char* kShortName = "stuk";
inline constexpr const char* kDllName = "steeluk.dll";
// The module's icon group: its dialogs show it.
inline constexpr int kIconId = 1027;

}  // namespace steeluk
