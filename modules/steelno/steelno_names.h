// The names by which the steelno module is known: to the host, to its dialogs and to the files
// it loads.
#pragma once

namespace steelno {

inline constexpr const char* kCodeName = "NS 3472:2001";
inline constexpr const char* kGroupName = "NS34:2001 - Kelvast 2002";
// Names the language library, the help file and the report template alike.
inline constexpr const char* kShortName = "stno";
inline constexpr const char* kDllName = "steelno.dll";
// The dialogs ask for this icon; the module holds none, so they show no icon of their own.
inline constexpr int kIconId = 1027;

}  // namespace steelno
