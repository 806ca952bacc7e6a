// A library file read at offsets, every read checked against its size: what the ELF readers of
// the loading code (elf_file.h, elf_dynamic.h) read of a file not mapped yet.
#pragma once

#include <link.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace platform::dynlib {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

class ElfReader {
public:
    explicit ElfReader(const std::string& path);

    bool Open() const { return open_; }
    std::uint64_t Size() const { return size_; }

    // bytes at offset; false when the file does not hold them all.
    bool Read(std::uint64_t offset, void* into, std::uint64_t bytes);
    // True when bytes at offset lie within the file (no sum that overflows).
    bool Holds(std::uint64_t offset, std::uint64_t bytes) const { return offset <= size_ && bytes <= size_ - offset; }
    // "the file ends at byte 4096, but its segment 3 runs to byte 14806632: the file is cut short"
    std::string CutShort(const std::string& what, std::uint64_t offset, std::uint64_t bytes) const;

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
    bool open_ = false;
};

}  // namespace platform::dynlib
