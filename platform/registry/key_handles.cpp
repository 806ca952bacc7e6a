#include "platform/registry/key_handles.h"

#include <memory>
#include <mutex>
#include <unordered_map>

struct HKEY__ {
    platform::registry::KeyRef ref;
};

namespace platform::registry {
namespace {

// The process's open handles; a handle is valid exactly while it is listed here.
class HandleTable {
public:
    std::optional<KeyRef> Find(HKEY key)
    {
        std::lock_guard lock(mutex_);
        auto it = handles_.find(key);
        if (it == handles_.end()) return std::nullopt;
        return it->second->ref;
    }

    HKEY Add(KeyRef ref)
    {
        auto handle = std::make_unique<HKEY__>(HKEY__{std::move(ref)});
        HKEY const key = handle.get();
        std::lock_guard lock(mutex_);
        handles_.emplace(key, std::move(handle));
        return key;
    }

    bool Remove(HKEY key)
    {
        std::lock_guard lock(mutex_);
        return handles_.erase(key) != 0;
    }

private:
    std::mutex mutex_;
    std::unordered_map<HKEY, std::unique_ptr<HKEY__>> handles_;
};

HandleTable& Handles()
{
    static HandleTable table;
    return table;
}

}  // namespace

std::optional<KeyRef> ResolveHandle(HKEY key)
{
    if (auto const root = PredefinedRoot(key)) return KeyRef{*root, {}, KEY_ALL_ACCESS};
    return Handles().Find(key);
}

HKEY OpenHandle(KeyRef ref) { return Handles().Add(std::move(ref)); }

bool CloseHandle(HKEY key) { return Handles().Remove(key); }

}  // namespace platform::registry
