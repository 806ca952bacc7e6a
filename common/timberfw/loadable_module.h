// One host library loaded by its file name: the handle is held from the first successful load
// until Unload or the object's end, and freed exactly once.
#pragma once

#include <memory>
#include <string>

#include "platform/dynlib/dynlib.h"

namespace timberfw {

class ULoadableModule {
public:
    // loadNow: tries the load at once (a failure is not reported; Load tries again).
    ULoadableModule(std::string fileName, bool loadNow);

    // The held handle; else loads by file name (the system search order). Null on failure.
    HMODULE Load();
    void Unload() { handle_.reset(); }
    bool Loaded() const { return handle_ != nullptr; }
    HMODULE Handle() const { return handle_.get(); }
    const std::string& FileName() const { return fileName_; }

private:
    struct Free {
        void operator()(HMODULE module) const { FreeLibrary(module); }
    };

    std::string fileName_;
    std::unique_ptr<HINSTANCE__, Free> handle_;
};

}  // namespace timberfw
