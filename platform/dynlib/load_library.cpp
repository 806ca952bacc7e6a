#include <fstream>
#include <iterator>

#include "platform/dynlib/elf_file.h"
#include "platform/dynlib/library_search.h"
#include "platform/dynlib/load_error.h"
#include "platform/dynlib/module_table.h"
#include "platform/dynlib/shared_object.h"

namespace platform::dynlib {
namespace {

constexpr std::streamsize kHeadSize = 64;
constexpr std::streamsize kMaxScriptSize = 64 * 1024 * 1024;
constexpr std::string_view kElfMagic = "\x7F" "ELF";

bool ReadHead(const std::string& path, std::string& head)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    head.resize(kHeadSize);
    file.read(head.data(), kHeadSize);
    head.resize(static_cast<std::size_t>(file.gcount()));
    return !file.bad();
}

bool ReadScript(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff size = file.tellg();
    if (size < 0 || size > kMaxScriptSize) return false;
    file.seekg(0);
    text.resize(static_cast<std::size_t>(size));
    file.read(text.data(), size);
    return file.gcount() == size;
}

HMODULE LoadResourceLibrary(const std::string& path)
{
    std::string text;
    if (!ReadScript(path, text)) return FailLoad(ERROR_BAD_FORMAT, path + ": cannot be read as a resource script");
    resources::ResourceScript script;
    std::string error;
    if (!resources::ParseResourceScript(text, path, script, error)) return FailLoad(ERROR_BAD_FORMAT, error);
    return ModuleTable::Instance().AddResourceLoad(
        path, std::make_shared<const resources::ResourceScript>(std::move(script)));
}

// A file that is no shared object is a bad format; a shared object that needs a library the
// loader cannot find is a missing module, as on Windows.
DWORD LoaderFailure(std::string_view head, const std::string& message)
{
    if (head.substr(0, kElfMagic.size()) != kElfMagic) return ERROR_BAD_FORMAT;
    return message.find("cannot open shared object file") != std::string::npos ? ERROR_MOD_NOT_FOUND
                                                                                : ERROR_BAD_FORMAT;
}

HMODULE LoadCodeLibrary(const std::string& path, std::string_view head)
{
    // Measured before it is mapped: the loader would read past the end of a file cut short.
    if (const std::string fault = ElfFileFault(path); !fault.empty())
        return FailLoad(ERROR_BAD_FORMAT, path + ": " + fault);
    std::string error;
    // Runs the library's static constructors, which may call back into the table.
    SharedObject library = SharedObject::Open(path.c_str(), SharedObject::Mode::Load, error);
    if (!library) return FailLoad(LoaderFailure(head, error), error);
    return ModuleTable::Instance().AddCodeLoad(path, library);
}

HMODULE LoadFromSystem(const std::string& name)
{
    std::string error;
    SharedObject library = SharedObject::Open(name.c_str(), SharedObject::Mode::Load, error);
    if (!library) return FailLoad(ERROR_MOD_NOT_FOUND, error);
    std::string path = RealPath(library.LinkName());
    if (path.empty()) path = library.LinkName();
    return ModuleTable::Instance().AddCodeLoad(path, library);
}

HMODULE Load(const std::string& name)
{
    if (name.empty()) return FailLoad(ERROR_MOD_NOT_FOUND, "no library name given");
    const std::optional<std::string> path = FindLibraryFile(name);
    if (!path) {
        if (name.find('/') != std::string::npos) return FailLoad(ERROR_MOD_NOT_FOUND, name + ": no such file");
        return LoadFromSystem(name);
    }
    if (*path == ExecutablePath()) return ExecutableModule();
    if (HMODULE held = ModuleTable::Instance().AddLoad(*path)) return held;
    std::string head;
    if (!ReadHead(*path, head)) return FailLoad(ERROR_MOD_NOT_FOUND, *path + ": cannot be read");
    return resources::IsResourceScript(head) ? LoadResourceLibrary(*path) : LoadCodeLibrary(*path, head);
}

}  // namespace
}  // namespace platform::dynlib

HMODULE LoadLibrary(LPCSTR fileName)
{
    try {
        return platform::dynlib::Load(fileName != nullptr ? fileName : "");
    } catch (...) {
        return platform::dynlib::FailLoad(ERROR_NOT_ENOUGH_MEMORY, "out of memory loading a library");
    }
}

BOOL FreeLibrary(HMODULE module)
{
    using platform::dynlib::ModuleTable;
    using platform::dynlib::SharedObject;
    try {
        ModuleTable::Released released = ModuleTable::Instance().Release(module);
        if (!released.known) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        if (released.lastLoad) {
            // Runs the library's static destructors, which may call back into the table.
            released.library.Close();
            if (!SharedObject::IsLoaded(released.path)) {
                ModuleTable::Instance().DropIfUnloaded(released.path, released.generation);
            }
        }
        return TRUE;
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
}
