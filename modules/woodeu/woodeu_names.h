// The names by which the woodeu module is known: to the host, to its dialogs and to the files it
// loads. Every build of the Eurocode 5 module loads woodeu's files.
#pragma once

#include "platform/com/types.h"

namespace woodeu {

inline constexpr const char* kCodeName = "EC5";
inline constexpr const char* kGroupName = "Eurocode 5 - Kelvast 2000";
inline constexpr const char* kShortName = "woodeu";  // language libraries "woodeu_%.3d.dll"
inline constexpr const char* kDllName = "woodeu.dll";
inline constexpr const char* kMainReportTemplate = "woodeu.rtf";
inline constexpr const char* kDetailReportTemplate = "woodeu_dr.rtf";
// The code class identifier as stored member definitions carry it, "d2" in lower case.
inline constexpr const char* kCodeGuidText = "{8DD0B324-F193-11d2-999C-00201888053E}";
// The code id of woodeu's member records.
inline constexpr SHORT kCodeId = 433;
// Timber modules; the host libraries are called with the same group number.
inline constexpr unsigned kGroupId = 2;

}  // namespace woodeu
