#include "platform/registry/key_tree.h"

#include <memory>

namespace platform::registry {
namespace {

template <class K>
K* FindPath(K* key, const KeyPath& path)
{
    for (auto const& name : path) {
        key = key->FindSubkey(name);
        if (key == nullptr) return nullptr;
    }
    return key;
}

}  // namespace

Key::Key(std::string name) : name_(std::move(name)) {}

Key& Key::AddSubkey(std::string name) { return subkeys_.Add(std::make_unique<Key>(std::move(name))); }

bool Key::SetValue(std::string_view name, DWORD type, std::vector<BYTE> data)
{
    Value* value = values_.Find(name);
    if (value == nullptr) {
        values_.Add(std::make_unique<Value>(Value{std::string(name), type, std::move(data)}));
        return true;
    }
    if (value->type == type && value->data == data) return false;
    value->type = type;
    value->data = std::move(data);
    return true;
}

bool Key::Clear()
{
    bool const hadAny = !subkeys_.empty() || !values_.empty();
    subkeys_.Clear();
    values_.Clear();
    return hadAny;
}

Key* Key::Find(const KeyPath& path) { return FindPath(this, path); }

const Key* Key::Find(const KeyPath& path) const { return FindPath(this, path); }

Tree::Tree()
    : roots_{Key{std::string(kRoots[0].name)}, Key{std::string(kRoots[1].name)}}
{
}

}  // namespace platform::registry
