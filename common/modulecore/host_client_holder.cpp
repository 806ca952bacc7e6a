#include "common/modulecore/host_client_holder.h"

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

int HostClientHolder::SetHostClient(HostClientSite* client)
{
    if (!client) return 0;
    client_ = platform::ComPtr<HostClientSite>(client);
    return 1;
}

int HostClientHolder::GetLanguage(LONG& language) const
{
    if (!client_) return 0;
    LONG value = 0;
    if (FAILED(client_->GetLanguage(&value))) return 0;
    language = value;
    return 1;
}

int HostClientHolder::GetHostDirectory(std::string& directory) const
{
    return QueryDirectory(client_.Get(), &HostClientSite::GetLanguageDirectory, directory);
}

int HostClientHolder::GetHelpDirectory(std::string& directory) const
{
    return QueryDirectory(client_.Get(), &HostClientSite::GetHelpDirectory, directory);
}

}  // namespace modulecore
