// The registry file: UTF-8 text, one item a line.
//
//   [HKEY_CLASSES_ROOT\CLSID\{...}]   a key: its root, then its names separated by "\".
//                                     Each key is written on a line of its own after its
//                                     parent's, subkeys in stored order (a line also makes
//                                     any missing parent). The values below a key line are
//                                     that key's, in stored order.
//   @=sz:"Code check"                 the key's default value
//   "Name"=sz:"text"                  REG_SZ; the data is the text and its terminating 0
//   "Count"=dword:0000002a            REG_DWORD of 4 bytes, most significant digit first
//   "Raw"=hex(3):01,ff                any type t (hex) as its bytes, also data that the
//                                     forms above cannot hold exactly
//   ; comment                         comment lines and blank lines are ignored
//
// Quoted names and texts escape \\, \", \n, \r, \t and other control bytes as \xHH; every
// other byte stands for itself. A root's own line appears only when the root has values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "platform/registry/key_tree.h"

namespace platform::registry {

// A line the reader cannot take: its number from 1, and what is wrong with it, said after
// "line N " ("is not a key, value or comment line").
struct TextError {
    std::size_t line = 0;
    std::string what;
};

std::variant<Tree, TextError> ReadRegistryText(std::string_view text);
std::string WriteRegistryText(const Tree& tree);

}  // namespace platform::registry
