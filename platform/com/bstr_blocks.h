// The memory of BSTRs: blocks of the heap, and on each thread a few freed blocks of each size up
// to a few hundred bytes kept for the next BSTR of that size, as OLE Automation keeps them. A
// host reads thousands of short texts, each a BSTR the module makes and the host frees at once.
#pragma once

#include <cstddef>

namespace platform::bstr_blocks {

// A block of at least bytes; null when the heap has none.
void* Take(std::size_t bytes);
// Frees a block Take made, given the bytes it holds now (at most those it was taken for). Ends
// the process, as the heap does, when the block is kept on the calling thread already: it was
// freed twice, and keeping it again would hand it out twice.
void Give(void* block, std::size_t bytes) noexcept;
// Under the address sanitizer, where a kept block is poisoned and reading its bytes would end the
// process on the read, ends it as Give does when block is poisoned; nothing in other builds. Called
// before the block's bytes are read.
void RefusePoisoned(const void* block) noexcept;

}  // namespace platform::bstr_blocks
