#include <fstream>
#include <iterator>

#include "platform/dynlib/code_mapping.h"
#include "platform/dynlib/descriptor_names.h"
#include "platform/dynlib/library_file.h"
#include "platform/dynlib/library_search.h"
#include "platform/dynlib/load_error.h"
#include "platform/dynlib/module_table.h"
#include "platform/dynlib/shared_object.h"

namespace platform::dynlib {
namespace {

constexpr std::streamsize kHeadSize = 64;
constexpr std::streamsize kMaxScriptSize = 64 * 1024 * 1024;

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

HMODULE LoadResourceLibrary(const Load& load)
{
    std::string text;
    if (!ReadScript(load.source, text))
        return FailLoad(ERROR_BAD_FORMAT, load.path + ": cannot be read as a resource script");
    resources::ResourceScript script;
    std::string error;
    if (!resources::ParseResourceScript(text, load.path, script, error)) return FailLoad(ERROR_BAD_FORMAT, error);
    return ModuleTable::Instance().AddResourceLoad(
        load.path, std::make_shared<const resources::ResourceScript>(std::move(script)));
}

HMODULE LoadCodeLibrary(const Load& load, std::string_view head)
{
    SharedObject library = MapCodeLibrary(load, head);
    if (!library) return nullptr;
    if (HMODULE module = ModuleTable::Instance().AddCodeLoad(load.path, library, load.sameOnly)) return module;
    return FailLoad(ERROR_FILE_INVALID, load.path + ": another file of that path is loaded already: it is not loaded");
}

HMODULE LoadFile(const Load& load)
{
    std::string head;
    if (!ReadHead(load.source, head)) return FailLoad(ERROR_MOD_NOT_FOUND, load.path + ": cannot be read");
    return resources::IsResourceScript(head) ? LoadResourceLibrary(load) : LoadCodeLibrary(load, head);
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

// Read through the descriptor opened; mapped, when it is code, through one kept for the loader.
HMODULE LoadOpenedFile(const LibraryFile& file)
{
    const std::string opened = "/proc/self/fd/" + std::to_string(file.Descriptor());
    std::string head;
    if (!ReadHead(opened, head)) {
        // The file is there and open: what fails is the /proc it is read through.
        if (!ProcShowsThisProcess())
            return FailLoad(ERROR_FILE_INVALID, file.Path() + ": " + kNotLoadedWithoutProc);
        return FailLoad(ERROR_MOD_NOT_FOUND, file.Path() + ": cannot be read");
    }
    if (resources::IsResourceScript(head)) return LoadResourceLibrary({file.Path(), opened, true});
    const std::string source = LoaderSourceOf(file);
    if (source.empty()) return nullptr;
    return LoadCodeLibrary({file.Path(), source, true}, head);
}

HMODULE LoadOpened(const LibraryFile& file)
{
    if (!file) return FailLoad(ERROR_INVALID_HANDLE, "no library file opened");
    if (file.Path() == ExecutablePath()) return ExecutableModule();
    HMODULE module = LoadOpenedFile(file);
    if (module == nullptr) return nullptr;
    if (const std::string change = file.Change(); !change.empty()) {
        FreeLibrary(module);
        return FailLoad(ERROR_FILE_INVALID, file.Path() + ": " + change + " while it was loaded: it is not loaded");
    }
    return module;
}

HMODULE LoadByName(const std::string& name)
{
    if (name.empty()) return FailLoad(ERROR_MOD_NOT_FOUND, "no library name given");
    const std::optional<std::string> path = FindLibraryFile(name);
    if (!path) {
        if (name.find('/') != std::string::npos) return FailLoad(ERROR_MOD_NOT_FOUND, name + ": no such file");
        return LoadFromSystem(name);
    }
    if (*path == ExecutablePath()) return ExecutableModule();
    if (HMODULE held = ModuleTable::Instance().AddLoad(*path)) return held;
    if (const std::shared_ptr<const LibraryFile> pinned = ModuleTable::Instance().PinnedAt(*path))
        return LoadOpened(*pinned);
    return LoadFile({*path, *path, false});
}

}  // namespace
}  // namespace platform::dynlib

HMODULE LoadLibrary(LPCSTR fileName)
{
    try {
        return platform::dynlib::LoadByName(fileName != nullptr ? fileName : "");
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

namespace platform::dynlib {

bool IsMappedAlready(const LibraryFile& file)
{
    if (!file) return false;
    const std::string name = LoaderNameOf(file.Descriptor(), file.Path());
    std::string error;
    // The loader knows a file it maps by its device and inode too, whatever name it was loaded by.
    return !name.empty() && static_cast<bool>(SharedObject::Open(name.c_str(), SharedObject::Mode::NoLoad, error));
}

HMODULE LoadLibraryFile(const LibraryFile& file)
{
    try {
        return LoadOpened(file);
    } catch (...) {
        return FailLoad(ERROR_NOT_ENOUGH_MEMORY, "out of memory loading a library");
    }
}

}  // namespace platform::dynlib
