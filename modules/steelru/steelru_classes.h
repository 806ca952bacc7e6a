// Class identifiers of the steelru module.
#pragma once

#include "platform/com/guid.h"

namespace steelru {

inline constexpr CLSID CLSID_NormCode = platform::MakeGuid("{ED255D50-C06F-467E-9940-1DABE64BF608}");
inline constexpr CLSID CLSID_NormCodeService = platform::MakeGuid("{699F0169-F41A-4A0B-9CB9-D4957D585774}");
inline constexpr CLSID CLSID_NormMembDef = platform::MakeGuid("{6F80F897-F84E-4F80-AC4D-0B98483121E8}");
inline constexpr CLSID CLSID_NormMembCalc = platform::MakeGuid("{F1190941-EEDE-4C90-B827-04158DDE2E7F}");
inline constexpr CLSID CLSID_NormMembRes = platform::MakeGuid("{7A81D653-4620-4F6B-A49B-43378848F8C6}");
inline constexpr CLSID CLSID_NormAdjoinService = platform::MakeGuid("{FC6A9946-F38A-4FE3-ADE0-C58843F07084}");
inline constexpr CLSID CLSID_NormIntPsEditService = platform::MakeGuid("{59DBECAA-2F88-4298-B39C-C4092D558BF8}");

inline constexpr GUID LIBID_NormCodeLib = platform::MakeGuid("{559CEB27-ED97-4726-B5E8-1E5E88CA0575}");

}  // namespace steelru
