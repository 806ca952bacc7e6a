// The module-wide host client of a framework-B module: bound by the code object (IQDsnClient
// slot 7), asked for the host's language and directory by the whole module. One reference is
// held while a client is bound and let go when another is bound or the module unloads.
#pragma once

#include <string>

#include "common/modulecore/host_client_holder.h"

namespace timberfw {

class HostClient {
public:
    // Holds a reference on client and releases the one bound before: 1. Null: 0, nothing changes.
    int Bind(HostClientSite* client) { return holder_.SetHostClient(client); }
    // Host slot 7: 1 with the language; 0 when no client is bound or the call fails.
    int GetLanguage(LONG* language) const { return language ? holder_.GetLanguage(*language) : 0; }
    // Host slot 8, the directory of the language libraries (ending with its separator): emptied
    // first; 1 on success, 0 when no client is bound or the call fails.
    int GetDirectory(std::string& directory) const { return holder_.GetHostDirectory(directory); }
    // Host slot 19, the directory of the help files: 1 on success, 0 without a client or text.
    int GetHelpDirectory(std::string& directory) const { return holder_.GetHelpDirectory(directory); }
    // The bound client, borrowed (no reference added); null before the first Bind.
    HostClientSite* Get() const { return holder_.GetHostClient(); }
    // The bound client with a reference of the caller's own.
    platform::ComPtr<HostClientSite> Held() const { return holder_.HostClient(); }
    void Release() { holder_.Release(); }

private:
    modulecore::HostClientHolder holder_;
};

}  // namespace timberfw
