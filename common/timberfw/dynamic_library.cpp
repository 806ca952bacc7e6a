#include "common/timberfw/dynamic_library.h"

#include <utility>

#include "platform/resources/resources.h"
#include "platform/ui/dialog_api.h"

namespace timberfw {

std::string UnableToLoadText(const std::string& fileName)
{
    return "Unable to load " + fileName + " library.";
}

UDynamicLibrary::Ex_UnableToLoad::Ex_UnableToLoad(std::string fileName)
    : fileName_(std::move(fileName)), message_(UnableToLoadText(fileName_))
{
}

UDynamicLibrary::UDynamicLibrary(std::string fileName, bool loadNow, bool throwOnFailure)
    : throwOnFailure_(throwOnFailure), module_(std::move(fileName), loadNow)
{
}

FARPROC UDynamicLibrary::GetProc(LPCSTR exportName)
{
    const HMODULE module = module_.Load();
    if (module == nullptr) {
        const std::string text = UnableToLoadText(module_.FileName());
        MessageBox(HWND(), text.c_str(), kUnableToLoadCaption, MB_TOPMOST | MB_TASKMODAL);
        if (throwOnFailure_) throw Ex_UnableToLoad(module_.FileName());
        return nullptr;
    }
    return Lookup(module, exportName);
}

FARPROC UDynamicLibrary::Lookup(HMODULE module, LPCSTR exportName)
{
    // An ordinal is no text to keep; the platform answers it directly.
    if (IS_INTRESOURCE(exportName)) return GetProcAddress(module, exportName);
    if (module != exportsOf_) {
        exports_.clear();
        exportsOf_ = module;
    }
    for (const FoundExport& found : exports_)
        if (found.name == exportName) return found.address;
    const FARPROC address = GetProcAddress(module, exportName);
    exports_.push_back({exportName, address});
    return address;
}

}  // namespace timberfw
