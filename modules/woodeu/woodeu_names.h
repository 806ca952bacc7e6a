// The names by which the woodeu module is known: to the host, to its dialogs and to the files it
// loads.
#pragma once

namespace woodeu {

inline constexpr const char* kCodeName = "EC5";
inline constexpr const char* kGroupName = "Eurocode 5 - Kelvast 2000";
inline constexpr const char* kShortName = "woodeu";  // language libraries "woodeu_%.3d.dll", "woodeu.rtf"
inline constexpr const char* kDllName = "woodeu.dll";
// The code class identifier as stored member definitions carry it, "d2" in lower case.
inline constexpr const char* kCodeGuidText = "{8DD0B324-F193-11d2-999C-00201888053E}";
// Timber modules; the host libraries are called with the same group number.
inline constexpr unsigned kGroupId = 2;

}  // namespace woodeu
