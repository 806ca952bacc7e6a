// The resources of one loaded library, held by the caller: every lookup through it reads the
// library's tables directly, without the process-wide table of libraries or its lock, and stays
// valid while this object lives, even after the library was freed. Its strings are copied, with
// the tables that find them, out of the script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/resources/resources.h"

namespace platform::resources {

struct ResourceScript;

class LibraryResources {
public:
    LibraryResources() = default;
    // The resources of a loaded library (null: the executable's); empty for a handle that holds
    // none.
    explicit LibraryResources(HMODULE module);

    explicit operator bool() const { return script_ != nullptr; }

    // String id, whole; none when missing.
    std::optional<std::string_view> String(UINT id) const;
    // Dialog template id; null when missing.
    const DialogTemplate* Dialog(int id) const;
    // The same by name: "#1015" or MAKEINTRESOURCE(1015).
    const DialogTemplate* Dialog(LPCSTR name) const;

private:
    // A string id below kPagedIds: its page's entry in pageStarts_, then its place in that page.
    static constexpr int kPageIds = 256;
    static constexpr int kPagedIds = 1 << 16;
    static constexpr std::uint32_t kNoPage = 0xFFFFFFFFu;

    // Where a string lies in texts_; kNoText for an id without one.
    struct Place {
        static constexpr std::size_t kNoText = ~std::size_t{0};
        std::size_t offset = kNoText;
        std::size_t size = 0;
    };
    std::optional<std::string_view> TextAt(const Place& place) const;

    std::shared_ptr<const ResourceScript> script_;
    // Every string, one after another.
    std::vector<char> texts_;
    // The strings by ascending id: a lookup of an id beyond the pages is a binary search over it.
    std::vector<std::pair<int, Place>> strings_;
    // The strings of ids below kPagedIds in pages of kPageIds ids (the pages that hold a string
    // only, one after another), and where each page starts; a lookup is two indexings.
    std::vector<std::uint32_t> pageStarts_;
    std::vector<Place> paged_;
};

// The longest prefix of at most limit bytes that does not split a UTF-8 character: what
// LoadString copies of a text into a buffer of limit + 1.
std::string_view CutOnCharacter(std::string_view text, std::size_t limit);

}  // namespace platform::resources
