// The host client a module keeps for the life of its library, with the three queries every
// module asks of it. Threads share it: the client is replaced under a lock and the old one let
// go by the thread that replaced it, so no two threads ever release the same client; a query
// holds its own reference on the client for the call. Queries come from every results object on
// any thread, replacements seldom: readers take the lock side by side.
#pragma once

#include <string>

#include "hostapi/host_client_site.h"
#include "platform/com/comptr.h"
#include "platform/sync/read_mostly_mutex.h"

namespace modulecore {

class HostClientHolder {
public:
    // Null: 0 and the held client stays. Otherwise holds a reference on the new client,
    // releases the old one and answers 1.
    int SetHostClient(HostClientSite* client);
    // Borrowed: no reference is added. Another thread may replace it; HostClient is safe.
    HostClientSite* GetHostClient() const;
    // The client held now, with a reference of the caller's own.
    platform::ComPtr<HostClientSite> HostClient() const;
    void Release();

    // Host slot 7; 0 when there is no client or the call fails.
    int GetLanguage(LONG& language) const;
    // Host slots 8 and 19: the string is emptied first; 0 when there is no client or the call
    // fails.
    int GetHostDirectory(std::string& directory) const;
    int GetHelpDirectory(std::string& directory) const;

private:
    // Holds next in place of the client held and answers the one held before.
    platform::ComPtr<HostClientSite> Exchange(platform::ComPtr<HostClientSite> next);

    mutable platform::sync::ReadMostlyMutex mutex_;
    platform::ComPtr<HostClientSite> client_;
};

}  // namespace modulecore
