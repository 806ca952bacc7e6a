// Class identifiers of the steelno module.
#pragma once

#include "platform/com/guid.h"

namespace steelno {

inline constexpr CLSID CLSID_NormCode = platform::MakeGuid("{E747F369-10C1-4262-8EC4-EA942B4390B9}");
inline constexpr CLSID CLSID_NormCodeService = platform::MakeGuid("{3357E94E-761D-4D94-BCC4-7B0DD94FB02D}");
inline constexpr CLSID CLSID_NormMembDef = platform::MakeGuid("{892789B1-A41E-4E12-BACF-A716885FA2EF}");
inline constexpr CLSID CLSID_NormMembCalc = platform::MakeGuid("{1E883558-E67B-4AC0-BC3B-013D94A10FC2}");
inline constexpr CLSID CLSID_NormMembRes = platform::MakeGuid("{F97421B1-A3EB-4410-99E8-B66CAF026930}");
inline constexpr CLSID CLSID_NormAdjoinService = platform::MakeGuid("{E1BC00E0-0541-404F-A630-ABD6D83AC38E}");
inline constexpr CLSID CLSID_NormIntPsEditService = platform::MakeGuid("{179B20EB-417C-40A2-A48E-B9C551042CE8}");

inline constexpr GUID LIBID_NormCodeLib = platform::MakeGuid("{5131D2D5-DDDF-437B-A098-ED7E233BAEDD}");

}  // namespace steelno
