// One host read of EC5_HostData: nothing bound answers T{} and leaves the flag alone; a failed
// call sets the flag with kind and id and answers T{}.
#pragma once

#include <string>

#include "common/modulecore/host_call_error.h"
#include "platform/com/bstr.h"
#include "platform/com/hresult.h"

namespace timberfw {

// call(interface, T& value) makes the host call and answers its HRESULT.
template <class T, class Interface, class Call>
T ReadHost(modulecore::HostCallError& flag, Interface* bound, int kind, int id, const Call& call)
{
    if (!bound) return T{};
    T value{};
    if (FAILED(call(*bound, value))) {
        flag.SetError(kind, id);
        return T{};
    }
    return value;
}

// A host call that hands out a new wide string (call(BSTR*)): the text converted into text, the
// host's string released here.
template <class Call>
HRESULT ReadHostText(std::string& text, const Call& call)
{
    platform::BStr host;
    const HRESULT hr = call(host.Out());
    platform::BstrToUtf8(host.Get(), text);
    return hr;
}

}  // namespace timberfw
