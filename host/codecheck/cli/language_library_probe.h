// The modules' language libraries in codecheck's folder ("steeljp_001.dll", "woodeu_001.dll": a
// name, '_', a language number, ".dll") are resource scripts, which a module maps in codecheck's
// own process. Before any module is loaded, each language library of the folder is opened, one
// that is no resource script loaded first in a test process (load_probe.h), and each is bound to
// its path for the command's run (PinnedLibraryFile): the file a module then loads by that path
// is the one looked at, and one put in its place is refused.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dynlib/library_file.h"

namespace codecheck {

// "<name>_<number>.dll", the number written with two digits or more, after a minus sign or not
// (ASCII case ignored in ".dll").
bool IsLanguageLibraryName(std::string_view fileName);

// The language libraries of a folder, bound to their paths while it lives.
class LanguageLibraries {
public:
    // Throws std::runtime_error naming the first language library of directory (ending with
    // '/') that is no resource script and whose load does not return in a test process within
    // wait, or cannot be tried there, or that cannot be opened (a FIFO of that name, say): the
    // command is refused before it loads any module. A file the loader refuses in words stays:
    // the module's own load refuses the same file the same way, before mapping it.
    LanguageLibraries(const std::string& directory, std::chrono::seconds wait);

private:
    std::vector<platform::dynlib::PinnedLibraryFile> pinned_;
};

}  // namespace codecheck
