// The parsed tree of the registry text last read, so that the many reads of one class
// creation parse the file once. A hit needs the very same text: any change of the file, by
// this process or another, parses again.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/registry/key_tree.h"

namespace platform::registry {

// The tree of text when it is the text last parsed from path, else null.
std::shared_ptr<const Tree> CachedTree(const std::string& path, std::string_view text);

// Keeps tree as the parse of text read from path.
void KeepTree(const std::string& path, std::string text, std::shared_ptr<const Tree> tree);

}  // namespace platform::registry
