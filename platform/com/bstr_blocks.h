// The memory of BSTRs: blocks of the heap, and on each thread a few freed blocks of each size up
// to a few hundred bytes kept for the next BSTR of that size, as OLE Automation keeps them. A
// host reads thousands of short texts, each a BSTR the module makes and the host frees at once.
#pragma once

#include <cstddef>

namespace platform::bstr_blocks {

// A block of at least bytes; null when the heap has none.
void* Take(std::size_t bytes);
// Frees a block Take made, given the bytes it holds now (at most those it was taken for). A block
// kept for the next one bears a mark in its first four bytes.
void Give(void* block, std::size_t bytes) noexcept;
// Ends the process, as the heap does, when block is kept already: it was freed twice, and keeping
// it again would hand it out twice. Reads the block's first four bytes, the mark (a value a BSTR's
// length word never holds); under the address sanitizer, which poisons a kept block, it asks
// whether the block is poisoned instead. Called before the block's length is read.
void RefuseKept(const void* block) noexcept;

}  // namespace platform::bstr_blocks
