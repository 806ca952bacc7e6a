// The names by which the steelru module is known: to the host, to its dialogs and to the files
// it loads.
#pragma once

namespace steelru {

inline constexpr const char* kCodeName = "SNiP II-23-81";
inline constexpr const char* kGroupName = "SNiP-II-23-81 - Kelvast 2002";
inline constexpr const char* kShortName = "stlr";       // language library and help file
inline constexpr const char* kReportName = "steelru";  // report template
inline constexpr const char* kDllName = "steelru.dll";
// The dialogs ask for this icon; the module holds none, so they show no icon of their own.
inline constexpr int kIconId = 1027;

}  // namespace steelru
