// What a shared object's file says in its dynamic section of the libraries it needs and where the
// system loader looks for them, read before it is mapped.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::dynlib {

struct ElfDynamic {
    std::vector<std::string> needed;     // DT_NEEDED, in the order the loader takes them
    std::optional<std::string> runpath;  // DT_RUNPATH: where present, the loader ignores DT_RPATH
    std::optional<std::string> rpath;    // DT_RPATH
};

// None when the file has no dynamic section the loader could read (its own words then say why).
std::optional<ElfDynamic> ReadElfDynamic(const std::string& path);

}  // namespace platform::dynlib
