// An extension of the reference host, not of the host application's contract: a module object
// without it answers E_NOINTERFACE, and a host without it never asks.
//
// An optional interface of a member results object whose deflection checks search the host's load
// cases. A check some combination of the set could not give its value (a load case of a nature or
// load-duration class outside the host's codes) is decided by the combinations that gave it one
// where they fail it: it fails with their ratio (IQDsnMembRes slot 15), and the rest of it was not
// checked. The reference host lists that rest, with why, among what was not checked.
#pragma once

#include "platform/com/types.h"
#include "platform/com/unknown.h"

struct IDeflectionCheckParts : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{3592A5FA-5949-4D6A-9A70-88D47AF940FA}");
    using base_interface = IUnknown;

    // Of the host's deflection check (0 to 3, as slots 14 to 16 number them), why the part not
    // checked beside a part that fails it was not, in the results' language: the symbol of each
    // such check it is made of and why ("u fin,y: load case 3 of the combination CO2 has ..."),
    // joined by "; "; empty where no part of it failed beside a part not checked. E_FAIL for
    // another check number; the caller frees the text.
    virtual HRESULT GetUncheckedPart(LONG check, BSTR* reason) = 0;

protected:
    ~IDeflectionCheckParts() = default;
};
