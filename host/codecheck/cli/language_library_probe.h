// The modules' language libraries in codecheck's folder ("steeljp_001.dll", "woodeu_001.dll": a
// name, '_', a language number, ".dll") are resource scripts. One that is a shared object would
// be mapped by its module in codecheck's own process, its code run there: each such file is
// loaded first in a test process (load_probe.h), before any module is loaded.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace codecheck {

// "<name>_<number>.dll", the number written with two digits or more, after a minus sign or not
// (ASCII case ignored in ".dll").
bool IsLanguageLibraryName(std::string_view fileName);

// Throws std::runtime_error naming the first language library of directory (ending with '/')
// that is a shared object whose load does not return in a test process within wait, or cannot
// be tried there: the command is refused before it loads any module. A file the loader refuses
// in words stays: the module's own load refuses it the same way, before mapping it.
void RequireLanguageLibrariesLoad(const std::string& directory, std::chrono::seconds wait);

}  // namespace codecheck
