/*
 * Holds a single process-wide slot: a path, the text read from it and the tree parsed from that
 * text. A lookup compares both strings in full under the mutex, and a store overwrites the slot,
 * so reads that alternate between two files miss.
 */
#include "platform/registry/parsed_tree_cache.h"

#include <mutex>
#include <utility>

namespace platform::registry {
namespace {

struct LastParse {
    std::mutex mutex;
    std::string path;
    std::string text;
    // Shared, so a reader's tree outlives its replacement here.
    std::shared_ptr<const Tree> tree;
};

LastParse& Last()
{
    static LastParse last;
    return last;
}

}  // namespace

std::shared_ptr<const Tree> CachedTree(const std::string& path, std::string_view text)
{
    LastParse& last = Last();
    std::lock_guard<std::mutex> const lock(last.mutex);
    if (last.tree && last.path == path && last.text == text) return last.tree;
    return nullptr;
}

void KeepTree(const std::string& path, std::string text, std::shared_ptr<const Tree> tree)
{
    LastParse& last = Last();
    std::lock_guard<std::mutex> const lock(last.mutex);
    last.path = path;
    last.text = std::move(text);
    last.tree = std::move(tree);
}

}  // namespace platform::registry
