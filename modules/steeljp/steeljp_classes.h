// Class identifiers of the steeljp module.
#pragma once

#include "platform/com/guid.h"

namespace steeljp {

// Being inline, each constant is one object with one address in every file that includes this
// header; kClasses in steeljp_definition.cpp stores those addresses. COM clients find a class by
// this value, so a changed one is a different class to them.
inline constexpr CLSID CLSID_NormCode = platform::MakeGuid("{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}");
inline constexpr CLSID CLSID_NormCodeService = platform::MakeGuid("{F1DBDC47-7590-48AA-BC0A-EE022248BB6F}");
inline constexpr CLSID CLSID_NormMembDef = platform::MakeGuid("{09F345FE-F514-46F2-B9F1-694F6F8658C7}");
inline constexpr CLSID CLSID_NormMembCalc = platform::MakeGuid("{573CDD6C-B293-4AB0-A9FD-4E958AAA99BB}");
inline constexpr CLSID CLSID_NormMembRes = platform::MakeGuid("{0C1ADC36-CF4C-431C-9E20-5A00BF9007AD}");
inline constexpr CLSID CLSID_NormAdjoinService = platform::MakeGuid("{D3FFD887-A94E-4C0C-8703-89DFA7F8CD47}");
inline constexpr CLSID CLSID_NormIntPsEditService = platform::MakeGuid("{A2EB0E79-F1EE-4BF4-A06C-FF5DD23D9226}");

// Identifies the type library, not a creatable class, so it has no row in kClasses.
inline constexpr GUID LIBID_NormCodeLib = platform::MakeGuid("{E9296087-759E-42CF-83E4-7BBAADED3349}");

}  // namespace steeljp
