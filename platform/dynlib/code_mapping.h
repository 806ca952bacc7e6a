// A code library handed to the system loader: its file measured first (elf_file.h), and, when
// the loader knows it by the name of a descriptor, its $ORIGIN neighbours mapped before it
// (origin_neighbours.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/dynlib/shared_object.h"

namespace platform::dynlib {

class LibraryFile;

// What a load reads and maps (source) and the path it is known by (path): one path for a load by
// name, the name of a descriptor for the load of a file opened (library_file.h).
struct Load {
    const std::string& path;
    const std::string& source;
    bool sameOnly;  // refused when another file of path is loaded already
};

// The library mapped, its static constructors run; empty, with the load's failure set (FailLoad),
// when it is not. head: the file's first bytes.
SharedObject MapCodeLibrary(const Load& load, std::string_view head);

// The name the loader maps the file opened by (descriptor_names.h); empty, with the load's failure
// set, when no descriptor of it can be kept.
std::string LoaderSourceOf(const LibraryFile& file);

}  // namespace platform::dynlib
