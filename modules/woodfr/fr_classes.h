// Class identifiers and type library of the woodfr module: its code object, code service,
// member definition, member calculation and member results.
#pragma once

#include "platform/com/guid.h"

namespace woodfr {

inline constexpr CLSID CLSID_E5fCode = platform::MakeGuid("{8F8B00D0-C6DC-47BE-9809-D254BA55FCAA}");
inline constexpr CLSID CLSID_E5fCodeService = platform::MakeGuid("{8C430017-28E2-4F64-9155-5C491099A609}");
inline constexpr CLSID CLSID_E5fMembDef = platform::MakeGuid("{2F1E712F-9364-4DA7-BE51-986006451107}");
inline constexpr CLSID CLSID_E5fMembCalc = platform::MakeGuid("{F36E0934-3D1D-4535-A70C-17DB658FB147}");
inline constexpr CLSID CLSID_E5fMembRes = platform::MakeGuid("{A4B6C268-5783-44E1-990D-32994793985C}");

// E5fCodeLib.
inline constexpr GUID LIBID_E5fCodeLib = platform::MakeGuid("{D4D05A7C-2565-4F47-8E69-9EA7F8B3DC6A}");

}  // namespace woodfr
