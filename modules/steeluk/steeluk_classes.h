// Class identifiers of the steeluk module.
#pragma once

#include "common/modulecore/module_identity.h"
#include "platform/com/guid.h"

namespace steeluk {

inline constexpr CLSID CLSID_NormCode = platform::MakeGuid("{A8C7D4FF-9285-4E54-9951-E4695EFD6F43}");
inline constexpr CLSID CLSID_NormCodeService = platform::MakeGuid("{8983A32A-AFDE-4A0E-AA3D-FDD6B4EE30BC}");
inline constexpr CLSID CLSID_NormMembDef = platform::MakeGuid("{1F66D81E-114B-4838-BDA3-DD27AF199CEC}");
// The BS parameter object (IQDsnMembParamsBS59_2000).
inline constexpr CLSID CLSID_NormMembParamsBS59_2000 = platform::MakeGuid("{00ED7B0D-476A-4983-87E2-D87C45D38B74}");
inline constexpr CLSID CLSID_NormMembCalc = platform::MakeGuid("{46A71559-EEFE-490A-A2A4-7FC492A766DD}");
inline constexpr CLSID CLSID_NormMembRes = platform::MakeGuid("{9FF722A9-BE2E-40E8-A9D9-09309056A9D6}");
inline constexpr CLSID CLSID_NormAdjoinService = platform::MakeGuid("{70E3C1EC-E05F-4AB8-AC58-E2E5721E63D6}");
inline constexpr CLSID CLSID_NormIntPsEditService = platform::MakeGuid("{616013BA-1594-4699-972D-A532FC5C4432}");

inline constexpr GUID LIBID_NormCodeLib = platform::MakeGuid("{77C898DD-C9D5-4327-A9A3-7F69DA719498}");

// Its row of the module's class table: registered beside the framework's classes, created by
// the member definition and the host, never by the framework by role.
inline constexpr modulecore::ClassIdentity kMembParamsClass{modulecore::ClassRole::None, &CLSID_NormMembParamsBS59_2000,
                                                            "Bs59_2000.MembParams.1", "Bs59_2000.MembParams"};

}  // namespace steeluk
