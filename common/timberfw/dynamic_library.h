// A host library whose exports are looked up on demand. A library that cannot be loaded at a
// lookup is reported to the user (one message box per failed lookup) and, when the library
// throws on failure, raises Ex_UnableToLoad: the caller's COM entry turns it into its failure
// result (modulecore::Guarded or GuardedCall, com_guard.h). A missing export is not reported:
// the lookup answers null. Each export is looked up by name once per loaded handle: the
// addresses found are kept with the handle and go with it. Not locked: the owner serialises.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "common/timberfw/loadable_module.h"

namespace timberfw {

class UDynamicLibrary {
public:
    class Ex_UnableToLoad : public std::exception {
    public:
        explicit Ex_UnableToLoad(std::string fileName);
        const char* what() const noexcept override { return message_.c_str(); }
        const std::string& FileName() const { return fileName_; }

    private:
        std::string fileName_;
        std::string message_;
    };

    UDynamicLibrary(std::string fileName, bool loadNow, bool throwOnFailure);

    // Loads the library when it is not loaded yet; the export's address, or null.
    FARPROC GetProc(LPCSTR exportName);
    template <class Fn>
    Fn GetProc(LPCSTR exportName)
    {
        return reinterpret_cast<Fn>(GetProc(exportName));
    }

    bool Loaded() const { return module_.Loaded(); }
    const std::string& FileName() const { return module_.FileName(); }

private:
    struct FoundExport {
        std::string name;
        FARPROC address;  // null: the library has no such export
    };

    FARPROC Lookup(HMODULE module, LPCSTR exportName);

    bool throwOnFailure_;
    ULoadableModule module_;
    HMODULE exportsOf_ = nullptr;  // the handle the kept addresses belong to
    std::vector<FoundExport> exports_;
};

// The message of a library that could not be loaded: no owner, topmost and task-modal.
inline constexpr char kUnableToLoadCaption[] = "UDynamicLibrary Exception";
std::string UnableToLoadText(const std::string& fileName);

}  // namespace timberfw
