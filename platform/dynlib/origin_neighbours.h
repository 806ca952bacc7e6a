// The libraries a library finds in its own folder through $ORIGIN in its RUNPATH or RPATH.
// Mapped through the name of a descriptor (descriptor_names.h), a library has /proc/<pid>/fd for
// its $ORIGIN, where none of them lies: the door maps them first, each from the library's own
// folder and through a descriptor of its own, and the system loader then finds each mapped by the
// name the library needs it by (its soname: a neighbour without one is not found so, and the
// loader then says it cannot find it). Only the $ORIGIN folders are the door's: a folder named
// outright is left to the loader, in the loader's order. Neighbours that need each other have no
// first one to map: they are refused in words (the loader, finding each by its path, loads them).
// Why not load by the real path and compare the mapped file's identity afterwards: a file put in
// its place in between would have run its constructors before the refusal. Here every file mapped
// is the one opened. What is left: a neighbour is found by its name in the folder, as the loader
// finds one, at the moment it is opened, and a test process opens it on its own (one swapped
// between the two loads is mapped unprobed, as a library found by the loader would be).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::dynlib {

// A folder the loader looks in for a library's needs, $ORIGIN expanded.
struct SearchFolder {
    std::string path;  // ending with '/'
    bool origin;       // named through $ORIGIN: the door's to search
};

struct OriginNeighbour {
    std::string name;  // as the library needs it
    std::string path;  // the file the loader would take for it
};

struct OriginNeighbours {
    std::vector<OriginNeighbour> neighbours;  // in the order the library needs them
    // The RPATH folders the libraries it needs look in after their own (the loader's DT_RPATH
    // chain): its own RPATH's, then its loaders'.
    std::vector<SearchFolder> inherited;
};

// Of the library at path (its real path, whose folder is its $ORIGIN), read through source: each
// library it needs whose first folder holding it, among those the loader looks in for it, is a
// $ORIGIN folder. inherited: the RPATH folders the library's loaders pass on.
OriginNeighbours FindOriginNeighbours(const std::string& path, const std::string& source,
                                      const std::vector<SearchFolder>& inherited);

// True when the loader takes a mapped library for a needed name without looking in any folder:
// one whose soname it is or, without a soname, whose file name it is.
bool IsMappedByName(std::string_view name);

}  // namespace platform::dynlib
