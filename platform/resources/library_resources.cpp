#include "platform/resources/library_resources.h"

#include <algorithm>
#include <limits>

#include "platform/dynlib/module_table.h"
#include "platform/resources/resource_name.h"
#include "platform/resources/resource_script.h"

namespace platform::resources {
namespace {

template <class Resource>
const Resource* FindById(const std::map<int, Resource>& table, int id)
{
    const auto found = table.find(id);
    return found != table.end() ? &found->second : nullptr;
}

}  // namespace

LibraryResources::LibraryResources(HMODULE module) : script_(dynlib::ResourcesOf(module))
{
    if (!script_) return;
    strings_.reserve(script_->strings.size());
    for (const auto& [id, text] : script_->strings) strings_.emplace_back(id, &text);
    for (const auto& [id, text] : strings_) {
        if (id < 0 || id >= kPagedIds) continue;
        const auto page = static_cast<std::size_t>(id / kPageIds);
        if (page >= pageStarts_.size()) pageStarts_.resize(page + 1, kNoPage);
        if (pageStarts_[page] == kNoPage) {
            pageStarts_[page] = static_cast<std::uint32_t>(paged_.size());
            paged_.resize(paged_.size() + kPageIds, nullptr);
        }
        paged_[pageStarts_[page] + static_cast<std::size_t>(id % kPageIds)] = text;
    }
}

const std::string* LibraryResources::String(UINT id) const
{
    if (id < static_cast<UINT>(kPagedIds)) {
        const std::size_t page = id / kPageIds;
        if (page >= pageStarts_.size() || pageStarts_[page] == kNoPage) return nullptr;
        return paged_[pageStarts_[page] + id % kPageIds];
    }
    if (id > static_cast<UINT>(std::numeric_limits<int>::max())) return nullptr;
    const int wanted = static_cast<int>(id);
    const auto found = std::lower_bound(strings_.begin(), strings_.end(), wanted,
                                        [](const auto& entry, int key) { return entry.first < key; });
    return found != strings_.end() && found->first == wanted ? found->second : nullptr;
}

const DialogTemplate* LibraryResources::Dialog(int id) const { return script_ ? FindById(script_->dialogs, id) : nullptr; }

const DialogTemplate* LibraryResources::Dialog(LPCSTR name) const
{
    const std::optional<int> id = name != nullptr ? ResourceNumber(name) : std::nullopt;
    return id ? Dialog(*id) : nullptr;
}

std::string_view CutOnCharacter(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit) return text;
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}

}  // namespace platform::resources
