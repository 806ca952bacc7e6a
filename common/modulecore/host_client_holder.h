// The host client a module keeps for the life of its library, with the three queries every
// module asks of it.
#pragma once

#include <string>

#include "hostapi/host_client_site.h"
#include "platform/com/comptr.h"

namespace modulecore {

class HostClientHolder {
public:
    // Null: 0 and the held client stays. Otherwise holds a reference on the new client,
    // releases the old one and answers 1.
    int SetHostClient(HostClientSite* client);
    // Borrowed: no reference is added.
    HostClientSite* GetHostClient() const { return client_.Get(); }
    void Release() { client_.Reset(); }

    // Host slot 7; 0 when there is no client or the call fails.
    int GetLanguage(LONG& language) const;
    // Host slots 8 and 19: the string is emptied first; 0 when there is no client or the call
    // fails.
    int GetHostDirectory(std::string& directory) const;
    int GetHelpDirectory(std::string& directory) const;

private:
    platform::ComPtr<HostClientSite> client_;
};

}  // namespace modulecore
