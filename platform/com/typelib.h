// Type libraries as small descriptor files of our own.
//
// A descriptor is a text file:
//     typelib NormCodeLib {E9296087-759E-42CF-83E4-7BBAADED3349} 1.0
//     interface IQDsnClient {EC7B6C13-7F98-11D2-990B-00201888053E}
//     coclass CoNormCode {C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}
// Blank lines and lines starting with '#' are ignored.
#pragma once

#include <string>
#include <vector>

#include "platform/com/comptr.h"

enum SYSKIND { SYS_WIN16 = 0, SYS_WIN32 = 1, SYS_MAC = 2, SYS_WIN64 = 3 };

struct TLIBATTR {
    GUID guid;
    LCID lcid;
    SYSKIND syskind;
    WORD wMajorVerNum;
    WORD wMinorVerNum;
    WORD wLibFlags;
};

struct ITypeLib : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{00020402-0000-0000-C000-000000000046}");
    using base_interface = IUnknown;

    // The attributes stay valid while the library is alive; no release call is needed.
    virtual HRESULT GetLibAttr(const TLIBATTR** attr) = 0;
    // Name of the library ("NormCodeLib").
    virtual HRESULT GetName(BSTR* name) = 0;

protected:
    ~ITypeLib() = default;
};

// TYPE_E_CANTLOADLIBRARY for a missing file or one that is not a descriptor
// (a shared library is not one); TYPE_E_INVDATAREAD for a malformed descriptor.
// platform::LastTypeLibError() says why in words.
HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** lib);
// Writes HKCR "TypeLib\{LIBID}\<major>.<minor>" (hexadecimal, as Windows): default = name,
// "0\win32" = path, "FLAGS" = "0", "HELPDIR" = help directory (none when helpDir is null).
// Registry failure: TYPE_E_REGISTRYACCESS.
HRESULT RegisterTypeLib(ITypeLib* lib, LPCOLESTR fullPath, LPCOLESTR helpDir);
// Removes that version key, and the LIBID key when no version is left; TYPE_E_REGISTRYACCESS
// when the version is not registered.
HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, SYSKIND syskind);

namespace platform {
// Why this thread's last LoadTypeLib failed, naming the file: "the type library '/opt/x.tlb'
// cannot be read: No such file or directory"; empty after one that succeeded.
std::string LastTypeLibError();
}  // namespace platform
