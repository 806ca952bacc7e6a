// Class identifiers of the woodpol module.
#pragma once

#include "platform/com/guid.h"

namespace woodpol {

inline constexpr CLSID CLSID_NormCode = platform::MakeGuid("{C06DAEF3-28AC-4CA4-AF20-C5F9293B386E}");
inline constexpr CLSID CLSID_NormCodeService = platform::MakeGuid("{BFD88129-0DCF-4817-A2B7-116F91951DA3}");
inline constexpr CLSID CLSID_NormMembDef = platform::MakeGuid("{21B666AA-BD97-4D3B-939B-E7D08D85B49E}");
inline constexpr CLSID CLSID_NormMembCalc = platform::MakeGuid("{55274FA6-2CE0-46F1-9001-349E0EF6AD0F}");
inline constexpr CLSID CLSID_NormMembRes = platform::MakeGuid("{FD7999A9-8DFF-455D-85FF-08507A11E86C}");
inline constexpr CLSID CLSID_NormIntPsEditService = platform::MakeGuid("{EB2EEE6E-4E59-4F91-879E-D29D2372C46D}");

// Identifies the type library rather than a class, so it has no row in the class table.
inline constexpr GUID LIBID_NormCodeLib = platform::MakeGuid("{CB26F096-6137-4170-9FEA-8D1C685BE70F}");

}  // namespace woodpol
