// The subkeys or the values of a key: kept in the order they were added, found by name
// without regard to ASCII case through a hash index, so that a key with a hundred thousand
// subkeys is read and searched as fast per subkey as one with ten. The few items most keys
// have are searched in place: the index is built once there are more than kScanLimit.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/registry/key_name.h"

namespace platform::registry {

// Item has Name(); an item's name does not change while it is listed. Items live on the heap,
// so a pointer to one stays valid until it is removed.
template <class Item>
class NamedItems {
    using Owned = std::vector<std::unique_ptr<Item>>;

public:
    // Walks the items in order as const Item&.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using pointer = const Item*;
        using reference = const Item&;

        Iterator() = default;
        explicit Iterator(typename Owned::const_iterator at) : at_(at) {}
        const Item& operator*() const { return **at_; }
        const Item* operator->() const { return at_->get(); }
        Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at_++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename Owned::const_iterator at_;
    };

    static constexpr std::size_t kScanLimit = 8;

    NamedItems() = default;
    NamedItems(const NamedItems& other)
    {
        items_.reserve(other.items_.size());
        for (auto const& item : other.items_) Add(std::make_unique<Item>(*item));
    }
    NamedItems& operator=(const NamedItems& other)
    {
        if (this != &other) *this = NamedItems(other);
        return *this;
    }
    // The index points into the items, which a move leaves where they are.
    NamedItems(NamedItems&&) = default;
    NamedItems& operator=(NamedItems&&) = default;
    ~NamedItems() = default;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const Item& operator[](std::size_t position) const { return *items_[position]; }
    Iterator begin() const { return Iterator(items_.begin()); }
    Iterator end() const { return Iterator(items_.end()); }

    Item* Find(std::string_view name) { return FindItem(name); }
    const Item* Find(std::string_view name) const { return FindItem(name); }

    // Appends an item; the caller has checked that none has its name.
    Item& Add(std::unique_ptr<Item> item)
    {
        Item& added = *item;
        items_.push_back(std::move(item));
        try {
            if (index_) {
                index_->emplace(added.Name(), &added);
            } else if (items_.size() > kScanLimit) {
                BuildIndex();
            }
        } catch (...) {
            items_.pop_back();  // the index is as it was
            throw;
        }
        return added;
    }

    bool Remove(std::string_view name)
    {
        Item* const item = FindItem(name);
        if (item == nullptr) return false;
        if (index_) index_->erase(name);
        std::erase_if(items_, [item](const std::unique_ptr<Item>& owned) { return owned.get() == item; });
        return true;
    }

    void Clear()
    {
        index_.reset();
        items_.clear();
    }

private:
    using Index = std::unordered_map<std::string_view, Item*, NameHash, NameEqual>;  // views of the names

    Item* FindItem(std::string_view name) const
    {
        if (index_) {
            auto const it = index_->find(name);
            return it == index_->end() ? nullptr : it->second;
        }
        for (auto const& item : items_)
            if (SameName(item->Name(), name)) return item.get();
        return nullptr;
    }

    void BuildIndex()
    {
        auto index = std::make_unique<Index>(items_.size() * 2);
        for (auto const& item : items_) index->emplace(item->Name(), item.get());
        index_ = std::move(index);
    }

    Owned items_;
    std::unique_ptr<Index> index_;  // null while there are few items
};

}  // namespace platform::registry
