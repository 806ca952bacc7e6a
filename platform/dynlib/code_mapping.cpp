#include "platform/dynlib/code_mapping.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include "platform/dynlib/descriptor_names.h"
#include "platform/dynlib/elf_file.h"
#include "platform/dynlib/library_file.h"
#include "platform/dynlib/load_error.h"
#include "platform/dynlib/origin_neighbours.h"

namespace platform::dynlib {
namespace {

constexpr std::string_view kElfMagic = "\x7F" "ELF";

// The loader's words name the file by its path, not by the name of a descriptor.
std::string ByPath(std::string message, const Load& load)
{
    if (load.source == load.path) return message;
    for (std::size_t at = message.find(load.source); at != std::string::npos;
         at = message.find(load.source, at + load.path.size()))
        message.replace(at, load.source.size(), load.path);
    return message;
}

// A file that is no shared object is a bad format; a shared object that needs a library the
// loader cannot find is a missing module, as on Windows.
DWORD LoaderFailure(std::string_view head, const std::string& message)
{
    if (head.substr(0, kElfMagic.size()) != kElfMagic) return ERROR_BAD_FORMAT;
    return message.find("cannot open shared object file") != std::string::npos ? ERROR_MOD_NOT_FOUND
                                                                                : ERROR_BAD_FORMAT;
}

// The neighbours mapped for one load, held until the library that needs them is mapped, which
// then holds them itself; the files met so far, each mapped once; and the files whose neighbours
// are being mapped, each needing the next.
struct Neighbours {
    std::set<std::string> seen;
    std::vector<SharedObject> held;
    std::vector<std::string> needing;
};

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// "/lib/a.so: it needs b.so, which needs a.so in turn: ...": a neighbour whose needs lead back to
// a library that needs it. Each neighbour is mapped before the library that needs it, through the
// file opened, and the loader finds none of them by name ($ORIGIN is /proc/<pid>/fd to it): of
// libraries that need each other, none can be mapped first.
void RefuseCycle(std::vector<std::string>::const_iterator first, const std::vector<std::string>& needing)
{
    std::string chain;
    for (auto library = first + 1; library != needing.end(); ++library)
        chain += (chain.empty() ? "it needs " : ", which needs ") + FileNameOf(*library);
    FailLoad(ERROR_FILE_INVALID,
             *first + ": " + chain + ", which needs " + FileNameOf(*first) +
                 " in turn: libraries found in their own folder ($ORIGIN) that need each other are not "
                 "loaded, as each is mapped through the file opened before the library that needs it, and "
                 "of libraries that need each other none comes first");
}

SharedObject Map(const Load& load, std::string_view head, const std::vector<SearchFolder>& inherited,
                 Neighbours& neighbours);

// Each $ORIGIN neighbour of the load's library the loader does not find mapped by name, mapped
// through a descriptor of its own, its own neighbours first. False with the load's failure set.
bool MapNeighbours(const Load& load, const std::vector<SearchFolder>& inherited, Neighbours& neighbours)
{
    const OriginNeighbours found = FindOriginNeighbours(load.path, load.source, inherited);
    for (const OriginNeighbour& neighbour : found.neighbours) {
        // Mapped meanwhile as another's neighbour, or from another folder: the loader takes that one.
        if (IsMappedByName(neighbour.name)) continue;
        std::string error;
        const LibraryFile file = LibraryFile::Open(neighbour.path, error);
        if (!file) {
            FailLoad(ERROR_MOD_NOT_FOUND, neighbour.path + ": " + error);
            return false;
        }
        const auto needed = std::find(neighbours.needing.begin(), neighbours.needing.end(), file.Path());
        // A library that needs itself is its own: the loader takes it.
        if (needed != neighbours.needing.end() && needed + 1 != neighbours.needing.end()) {
            RefuseCycle(needed, neighbours.needing);
            return false;
        }
        if (!neighbours.seen.insert(file.Path()).second) continue;
        const std::string source = LoaderSourceOf(file);
        if (source.empty()) return false;
        SharedObject mapped = Map({file.Path(), source, true}, kElfMagic, found.inherited, neighbours);
        if (!mapped) return false;
        neighbours.held.push_back(std::move(mapped));
    }
    return true;
}

SharedObject Map(const Load& load, std::string_view head, const std::vector<SearchFolder>& inherited,
                 Neighbours& neighbours)
{
    // Measured before it is mapped: the loader would read past the end of a file cut short.
    if (const std::string fault = ElfFileFault(load.source); !fault.empty()) {
        FailLoad(ERROR_BAD_FORMAT, load.path + ": " + fault);
        return {};
    }
    // Known by its path, the loader finds the $ORIGIN folders itself.
    if (load.source != load.path) {
        neighbours.needing.push_back(load.path);
        const bool mapped = MapNeighbours(load, inherited, neighbours);
        neighbours.needing.pop_back();
        if (!mapped) return {};
    }
    std::string error;
    // Runs the library's static constructors, which may call back into the table.
    SharedObject library = SharedObject::Open(load.source.c_str(), SharedObject::Mode::Load, error);
    if (!library) FailLoad(LoaderFailure(head, error), ByPath(error, load));
    return library;
}

}  // namespace

SharedObject MapCodeLibrary(const Load& load, std::string_view head)
{
    Neighbours neighbours{{load.path}, {}, {}};
    return Map(load, head, {}, neighbours);
}

std::string LoaderSourceOf(const LibraryFile& file)
{
    std::string source = LoaderNameOf(file.Descriptor(), file.Path());
    if (source.empty())
        FailLoad(ERROR_NOT_ENOUGH_MEMORY, file.Path() + ": no descriptor of it can be kept: " + std::strerror(errno));
    return source;
}

}  // namespace platform::dynlib
