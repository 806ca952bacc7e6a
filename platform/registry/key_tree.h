// The registry in memory: each root holds keys, each key its values and subkeys in the
// order they were created. Names keep their case and compare without it; both are found
// through an index, never by a search of their siblings.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/types.h"
#include "platform/registry/key_name.h"
#include "platform/registry/named_items.h"
#include "platform/registry/registry_roots.h"

namespace platform::registry {

struct Value {
    std::string name;  // "" is the key's default value
    DWORD type = 0;
    std::vector<BYTE> data;

    std::string_view Name() const { return name; }
    bool operator==(const Value&) const = default;
};

class Key {
public:
    explicit Key(std::string name);

    const std::string& Name() const { return name_; }
    const NamedItems<Key>& Subkeys() const { return subkeys_; }
    const NamedItems<Value>& Values() const { return values_; }

    Key* FindSubkey(std::string_view name) { return subkeys_.Find(name); }
    const Key* FindSubkey(std::string_view name) const { return subkeys_.Find(name); }
    // Appends a subkey; the caller has checked that none has this name.
    Key& AddSubkey(std::string name);
    bool RemoveSubkey(std::string_view name) { return subkeys_.Remove(name); }

    const Value* FindValue(std::string_view name) const { return values_.Find(name); }
    // Adds the value or replaces its type and data (the stored name keeps its case);
    // false when the value already held exactly this.
    bool SetValue(std::string_view name, DWORD type, std::vector<BYTE> data);
    bool RemoveValue(std::string_view name) { return values_.Remove(name); }

    // Removes every value and subkey; false when there was none.
    bool Clear();

    // The key at path below this one, or null.
    Key* Find(const KeyPath& path);
    const Key* Find(const KeyPath& path) const;

private:
    std::string name_;
    NamedItems<Key> subkeys_;
    NamedItems<Value> values_;
};

class Tree {
public:
    Tree();

    Key& Root(RootId id) { return roots_[RootIndex(id)]; }
    const Key& Root(RootId id) const { return roots_[RootIndex(id)]; }

private:
    std::array<Key, kRoots.size()> roots_;
};

}  // namespace platform::registry
