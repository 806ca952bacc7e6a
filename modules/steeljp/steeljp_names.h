// The names by which the steeljp module is known: to the host, to its dialogs and to the files
// it loads.
#pragma once

namespace steeljp {

inline constexpr const char* kCodeName = "AIJ-ASD 05";
inline constexpr const char* kGroupName = "AIJ-ASD 05 - Kelvast 2006";
inline constexpr const char* kShortName = "steeljp";  // language library, help and report names
inline constexpr const char* kDllName = "steeljp.dll";
inline constexpr int kIconId = 1027;

}  // namespace steeljp
