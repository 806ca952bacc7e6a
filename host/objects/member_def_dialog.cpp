#include "host/objects/member_def_dialog.h"

#include <utility>

#include "platform/com/bstr.h"

namespace host {

void MemberDefLibrary::AddName(const std::string& name, bool mayReplace)
{
    names_[name] = mayReplace;
}

const bool* MemberDefLibrary::FindName(const std::string& name) const
{
    const auto found = names_.find(name);
    return found == names_.end() ? nullptr : &found->second;
}

void MemberDefLibrary::Keep(platform::ComPtr<IQDsnMembDef> definition, const std::string& name)
{
    definitions_.push_back(std::move(definition));
    names_.try_emplace(name, true);
}

HRESULT MemberDefDialog::CheckName(BSTR name, LONG* exists, LONG* mayReplace)
{
    return Log().Serve(SlotCheckName, [&] {
        if (!exists || !mayReplace) return E_POINTER;
        const bool* replace = library_->FindName(platform::BstrToUtf8(name));
        *exists = replace != nullptr ? 1 : 0;
        *mayReplace = replace != nullptr && *replace ? 1 : 0;
        return S_OK;
    }, name);
}

HRESULT MemberDefDialog::TakeDefinition(IQDsnMembDef* definition)
{
    return Log().Serve(SlotTakeDefinition, [&] {
        if (!definition) return E_POINTER;
        platform::BStr name;
        const HRESULT hr = definition->GetName(name.Out());
        if (FAILED(hr)) return hr;
        library_->Keep(platform::ComPtr<IQDsnMembDef>(definition), name.ToUtf8());
        return S_OK;
    });
}

}  // namespace host
