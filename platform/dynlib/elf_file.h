// A shared object's file measured against its own ELF headers before the loader maps it. The
// loader maps each segment at the size the headers give; a file cut short is mapped past its
// end, and the first read there (the loader's own, clearing a segment's tail) kills the process
// with a bus error. Checked first, such a file is a load failure in words instead.
#pragma once

#include <string>

namespace platform::dynlib {

// Empty when the file is an ELF shared object of this process's class, byte order and machine
// whose header tables, segments and sections all lie within the file; else why not, in words
// ("the file ends at byte 4096, but its segment 3 runs to byte 14806632: the file is cut short").
std::string ElfFileFault(const std::string& path);

}  // namespace platform::dynlib
