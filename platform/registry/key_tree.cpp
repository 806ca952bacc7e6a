#include "platform/registry/key_tree.h"

#include <algorithm>

namespace platform::registry {
namespace {

template <class Items>
auto FindNamed(Items& items, std::string_view name, auto nameOf)
{
    return std::ranges::find_if(items, [&](const auto& item) { return SameName(nameOf(item), name); });
}

template <class K>
K* FindPath(K* key, const KeyPath& path)
{
    for (auto const& name : path) {
        key = key->FindSubkey(name);
        if (key == nullptr) return nullptr;
    }
    return key;
}

auto const kKeyName = [](const Key& key) -> std::string_view { return key.Name(); };
auto const kValueName = [](const Value& value) -> std::string_view { return value.name; };

}  // namespace

Key::Key(std::string name) : name_(std::move(name)) {}

Key* Key::FindSubkey(std::string_view name)
{
    auto it = FindNamed(subkeys_, name, kKeyName);
    return it == subkeys_.end() ? nullptr : &*it;
}

const Key* Key::FindSubkey(std::string_view name) const
{
    auto it = FindNamed(subkeys_, name, kKeyName);
    return it == subkeys_.end() ? nullptr : &*it;
}

Key& Key::AddSubkey(std::string name) { return subkeys_.emplace_back(std::move(name)); }

bool Key::RemoveSubkey(std::string_view name)
{
    auto it = FindNamed(subkeys_, name, kKeyName);
    if (it == subkeys_.end()) return false;
    subkeys_.erase(it);
    return true;
}

const Value* Key::FindValue(std::string_view name) const
{
    auto it = FindNamed(values_, name, kValueName);
    return it == values_.end() ? nullptr : &*it;
}

bool Key::SetValue(std::string_view name, DWORD type, std::vector<BYTE> data)
{
    auto it = FindNamed(values_, name, kValueName);
    if (it == values_.end()) {
        values_.push_back(Value{std::string(name), type, std::move(data)});
        return true;
    }
    if (it->type == type && it->data == data) return false;
    it->type = type;
    it->data = std::move(data);
    return true;
}

bool Key::RemoveValue(std::string_view name)
{
    auto it = FindNamed(values_, name, kValueName);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

bool Key::Clear()
{
    bool const hadAny = !subkeys_.empty() || !values_.empty();
    subkeys_.clear();
    values_.clear();
    return hadAny;
}

Key* Key::Find(const KeyPath& path) { return FindPath(this, path); }

const Key* Key::Find(const KeyPath& path) const { return FindPath(this, path); }

Tree::Tree()
    : roots_{Key{std::string(kRoots[0].name)}, Key{std::string(kRoots[1].name)}}
{
}

}  // namespace platform::registry
