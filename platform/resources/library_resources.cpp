/*
 * Copies a library's strings into one buffer and indexes them, so that repeated lookups avoid the
 * module table. The constructor does all the building; after it the lookups only read. String ids
 * below kPagedIds go through pages and higher ones through a binary search, while dialogs are
 * served from the shared script, which this object keeps alive.
 */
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
    std::size_t bytes = 0;
    for (const auto& entry : script_->strings) bytes += entry.second.size();
    texts_.reserve(bytes);
    strings_.reserve(script_->strings.size());
    for (const auto& [id, text] : script_->strings) {
        // Places hold offsets, not pointers, so they stay right when the object is copied or
        // moved. The map is walked in ascending id order, which leaves strings_ sorted for the
        // binary search in String.
        strings_.emplace_back(id, Place{texts_.size(), text.size()});
        texts_.insert(texts_.end(), text.begin(), text.end());
    }
    for (const auto& [id, place] : strings_) {
        if (id < 0 || id >= kPagedIds) continue;
        const auto page = static_cast<std::size_t>(id / kPageIds);
        if (page >= pageStarts_.size()) pageStarts_.resize(page + 1, kNoPage);
        if (pageStarts_[page] == kNoPage) {
            pageStarts_[page] = static_cast<std::uint32_t>(paged_.size());
            // New slots start out as kNoText, so ids of this page without a string read as
            // missing. Id 300 falls in page 1, slot 44.
            paged_.resize(paged_.size() + kPageIds);
        }
        paged_[pageStarts_[page] + static_cast<std::size_t>(id % kPageIds)] = place;
    }
}

std::optional<std::string_view> LibraryResources::TextAt(const Place& place) const
{
    // An empty string has a real offset and size 0, so it is found as empty text and not reported
    // as missing.
    if (place.offset == Place::kNoText) return std::nullopt;
    return std::string_view(texts_.data() + place.offset, place.size);
}

std::optional<std::string_view> LibraryResources::String(UINT id) const
{
    if (id < static_cast<UINT>(kPagedIds)) {
        const std::size_t page = id / kPageIds;
        if (page >= pageStarts_.size() || pageStarts_[page] == kNoPage) return std::nullopt;
        return TextAt(paged_[pageStarts_[page] + id % kPageIds]);
    }
    // Ids are stored as int; a larger value would turn negative in the cast below.
    if (id > static_cast<UINT>(std::numeric_limits<int>::max())) return std::nullopt;
    const int wanted = static_cast<int>(id);
    const auto found = std::lower_bound(strings_.begin(), strings_.end(), wanted,
                                        [](const auto& entry, int key) { return entry.first < key; });
    return found != strings_.end() && found->first == wanted ? TextAt(found->second) : std::nullopt;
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
    // text[length] is the first byte left out. If it continues a character, the cut moves back to
    // that character's lead byte: for the bytes 61 C3 A9 and limit 2, the result is just 61.
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}

}  // namespace platform::resources
