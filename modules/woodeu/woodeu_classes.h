// Class identifiers and type library of the woodeu module.
#pragma once

#include "platform/com/guid.h"

namespace woodeu {

// The registration test spells out these five identifiers, and kCodeGuidText repeats this first
// one with "d2" in lower case, so a changed value has to be changed there as well. The module's
// identity lists them in this order.
inline constexpr CLSID CLSID_Eu5Code = platform::MakeGuid("{8DD0B324-F193-11D2-999C-00201888053E}");
inline constexpr CLSID CLSID_Eu5CodeService = platform::MakeGuid("{8DD0B322-F193-11D2-999C-00201888053E}");
inline constexpr CLSID CLSID_Eu5MembDef = platform::MakeGuid("{4FD6AF55-F193-11D2-999C-00201888053E}");
inline constexpr CLSID CLSID_Eu5MembCalc = platform::MakeGuid("{599FEF75-B423-11D9-869E-0050DA7675E2}");
inline constexpr CLSID CLSID_Eu5MembRes = platform::MakeGuid("{D21D5EC1-D296-11D3-86A1-0050DA7675E2}");

// Eu5CodeLib.
inline constexpr GUID LIBID_Eu5CodeLib = platform::MakeGuid("{53A87BF9-08AE-4A48-AF25-AD3AC7E5C635}");

}  // namespace woodeu
