// A module's language resource library: its dialog templates and strings by number.
//
// Several threads share it: the library held is swapped under a read-mostly lock, and a reader
// copies it (Resources) beside other readers and reads on without the lock, or keeps a
// LanguageView that looks again only when the library changed. Loading the library already held
// keeps it loaded instead of freeing and loading it again. The loaded flag is true exactly while
// a library is held, so after a failed load the next caller tries again.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/modulecore/language_resources.h"
#include "common/modulecore/resource_result.h"
#include "platform/sync/read_mostly_mutex.h"

namespace modulecore {

class LanguageLibrary {
public:
    using Held = std::shared_ptr<const LanguageResources>;

    LanguageLibrary() = default;
    LanguageLibrary(const LanguageLibrary&) = delete;
    LanguageLibrary& operator=(const LanguageLibrary&) = delete;
    ~LanguageLibrary() = default;  // frees the library held, unless a reader still holds it

    // Loads path in place of the library held: kResourceDone or kLoadFailed (then none is held).
    // The library held already when it was loaded by the same path.
    int Load(const std::string& path);
    void Free();
    bool IsLoaded() const { return loaded_.load(std::memory_order_acquire); }
    // True when the library held was loaded by the path directory + name (read as one, so that
    // a caller need not join them).
    bool Holds(std::string_view directory, std::string_view name) const;
    HMODULE Handle() const;

    // The library held now, for a caller that reads on while another thread may swap it.
    Held Resources() const;
    // Changes whenever another library, or none, is held.
    std::uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }

    // A dialog template by name ("#1015"): 0 and the template, 2 when missing, 3 without a library.
    int FindDialogTemplate(const char* name, const DialogTemplate** found) const;
    // The same by number, looked up as "#<id>".
    int GetDialogTemplate(int id, const DialogTemplate** found) const;
    // The same, kept as the last template (cleared whenever the library is freed).
    int FindStoredTemplate(const char* name);
    int GetStoredTemplate(int id);
    const DialogTemplate* LastTemplate() const;
    // The last template with the library it lies in, taken together, so that a caller showing it
    // keeps that library held while another thread loads or frees one.
    struct StoredTemplate {
        Held library;
        const DialogTemplate* dialog = nullptr;
    };
    StoredTemplate LastStoredTemplate() const;

    // String id into text (at most 511 characters): 0; 2 when missing or empty, the text
    // unchanged; 3 without a library.
    int LoadResString(UINT id, std::string& text) const;

private:
    // Holds next in place of the library held; the old one is let go by the caller, outside
    // the lock.
    Held Swap(Held next);
    // Keeps a template found in a library as the last one, while that library is held.
    int KeepLastTemplate(const Held& from, int result, const DialogTemplate* found);

    mutable platform::sync::ReadMostlyMutex mutex_;
    Held held_;
    const DialogTemplate* lastTemplate_ = nullptr;
    std::atomic<bool> loaded_{false};
    std::atomic<std::uint64_t> generation_{0};
};

}  // namespace modulecore
