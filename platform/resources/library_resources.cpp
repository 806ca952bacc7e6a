#include "platform/resources/library_resources.h"

#include <limits>

#include "platform/dynlib/module_table.h"
#include "platform/resources/resource_name.h"
#include "platform/resources/resource_script.h"

namespace platform::resources {
namespace {

template <class Resource>
const Resource* Find(const std::map<int, Resource>& table, int id)
{
    const auto found = table.find(id);
    return found != table.end() ? &found->second : nullptr;
}

}  // namespace

LibraryResources::LibraryResources(HMODULE module) : script_(dynlib::ResourcesOf(module)) {}

const std::string* LibraryResources::String(UINT id) const
{
    if (!script_ || id > static_cast<UINT>(std::numeric_limits<int>::max())) return nullptr;
    return Find(script_->strings, static_cast<int>(id));
}

const DialogTemplate* LibraryResources::Dialog(int id) const { return script_ ? Find(script_->dialogs, id) : nullptr; }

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
