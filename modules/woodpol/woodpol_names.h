// The names by which the woodpol module is known: to the host, to its dialogs and to the files
// it loads.
#pragma once

namespace woodpol {

inline constexpr const char* kCodeName = "PN-B-03150";
inline constexpr const char* kGroupName = "PN-B-03150 - Kelvast 2002";
// Names the language library and the help file.
inline constexpr const char* kShortName = "timbra";
// Names the report template.
inline constexpr const char* kReportName = "woodpol";
inline constexpr const char* kDllName = "woodpol.dll";
// The module's icon group: its dialogs show it.
inline constexpr int kIconId = 1027;

}  // namespace woodpol
