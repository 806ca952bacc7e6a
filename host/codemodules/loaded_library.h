// One load of a library (platform LoadLibrary), undone when it goes.
#pragma once

#include <memory>
#include <string>

#include "platform/dynlib/dynlib.h"

namespace codecheck {

class LoadedLibrary {
public:
    LoadedLibrary() = default;
    // Loaded by file name.
    explicit LoadedLibrary(const std::string& fileName) : handle_(LoadLibrary(fileName.c_str())) {}
    // A load made already, which this one now holds.
    explicit LoadedLibrary(HMODULE loaded) : handle_(loaded) {}

    // Null when the load failed (platform::LastLoadError says why).
    HMODULE Get() const { return handle_.get(); }

private:
    struct Free {
        void operator()(HMODULE module) const { FreeLibrary(module); }
    };
    std::unique_ptr<HINSTANCE__, Free> handle_;
};

}  // namespace codecheck
