#include "common/modulecore/host_client_holder.h"

#include <mutex>
#include <shared_mutex>

#include "platform/com/bstr.h"

namespace modulecore {
namespace {

using DirectoryQuery = HRESULT (HostClientSite::*)(BSTR*);

int QueryDirectory(HostClientSite* client, DirectoryQuery query, std::string& directory)
{
    directory.clear();
    if (!client) return 0;
    platform::BStr text;
    if (FAILED((client->*query)(text.Out()))) return 0;
    directory = text.ToUtf8();
    return 1;
}

}  // namespace

platform::ComPtr<HostClientSite> HostClientHolder::Exchange(platform::ComPtr<HostClientSite> next)
{
    const std::lock_guard lock(mutex_);
    client_.Swap(next);
    return next;
}

int HostClientHolder::SetHostClient(HostClientSite* client)
{
    if (!client) return 0;
    // The old client is released here, outside the lock: its last release may call back.
    Exchange(platform::ComPtr<HostClientSite>(client));
    return 1;
}

void HostClientHolder::Release() { Exchange(nullptr); }

HostClientSite* HostClientHolder::GetHostClient() const
{
    const std::shared_lock lock(mutex_);
    return client_.Get();
}

platform::ComPtr<HostClientSite> HostClientHolder::HostClient() const
{
    const std::shared_lock lock(mutex_);
    return client_;
}

int HostClientHolder::GetLanguage(LONG& language) const
{
    const platform::ComPtr<HostClientSite> client = HostClient();
    if (!client) return 0;
    LONG value = 0;
    if (FAILED(client->GetLanguage(&value))) return 0;
    language = value;
    return 1;
}

int HostClientHolder::GetHostDirectory(std::string& directory) const
{
    return QueryDirectory(HostClient().Get(), &HostClientSite::GetLanguageDirectory, directory);
}

int HostClientHolder::GetHelpDirectory(std::string& directory) const
{
    return QueryDirectory(HostClient().Get(), &HostClientSite::GetHelpDirectory, directory);
}

}  // namespace modulecore
