#include "host/codecheck/cli/executable_directory.h"

#include "platform/dynlib/dynlib.h"

namespace codecheck {

std::string ExecutableDirectory()
{
    char path[4096] = {};
    const DWORD n = GetModuleFileName(nullptr, path, sizeof path);
    const std::string full(path, n < sizeof path ? n : 0);
    const std::size_t slash = full.rfind('/');
    return slash == std::string::npos ? std::string("./") : full.substr(0, slash + 1);
}

}  // namespace codecheck
