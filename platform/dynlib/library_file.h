// A library file opened once, so that what is read of it (its size and hash, its header) and what
// is loaded are one file: LoadLibraryFile reads and maps it through its descriptor, never finding
// it again by name. A file replaced at its path, or changed, between its opening and the end of
// its load is refused in words. What it cannot stop: a writer of the file itself changing it in
// place during the load, whose code has then run before the refusal, and after the load, which
// changes any mapped library.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/dynlib/dynlib.h"
#include "platform/registry/unique_fd.h"

namespace platform::dynlib {

class LibraryFile {
public:
    LibraryFile() = default;

    // The file name finds as LoadLibrary finds it (a path as given, a bare name in the library
    // folders). Empty when it is no regular file that can be opened, error saying what it is:
    // "there is no such file", "it is a directory, not a library file".
    static LibraryFile Open(std::string_view name, std::string& error);
    // A descriptor handed over, open on the file at path (a test process's library).
    static LibraryFile Adopt(int descriptor, const std::string& path, std::string& error);

    explicit operator bool() const { return descriptor_.Valid(); }
    // Its real path when it was opened.
    const std::string& Path() const { return path_; }
    int Descriptor() const { return descriptor_.Get(); }
    // Empty while its path names the file opened, as it was then; else how not: "it was replaced
    // by another file", "it was removed", "it changed (154608 bytes then, 154624 now)".
    std::string Change() const;

private:
    bool Take(platform::registry::UniqueFd descriptor, std::string path, std::string& error);

    platform::registry::UniqueFd descriptor_;
    std::string path_;
    struct stat opened_ {};
};

// While it lives, LoadLibrary of the file's path loads the file opened, as LoadLibraryFile does:
// a caller that looked at a file before someone else loads it by its path (a module, its language
// library) has that one loaded, or a refusal when another file took its place.
class PinnedLibraryFile {
public:
    explicit PinnedLibraryFile(LibraryFile file);
    PinnedLibraryFile(PinnedLibraryFile&&) noexcept = default;
    PinnedLibraryFile& operator=(PinnedLibraryFile&&) = delete;
    ~PinnedLibraryFile();

private:
    std::shared_ptr<const LibraryFile> file_;
};

// LoadLibrary of exactly the file opened, read and mapped through its descriptor, and known by
// its path (GetModuleFileName, GetModuleHandle); what it needs from its own folder ($ORIGIN) is
// mapped first, each file through a descriptor of its own (origin_neighbours.h). Null as LoadLibrary, and with ERROR_FILE_INVALID
// ("... changed while it was loaded: it is not loaded") when the file changed since it was opened,
// when another file of its path is loaded already, or when libraries it needs from its own folder
// need each other ("...: it needs b.so, which needs a.so in turn: ...").
HMODULE LoadLibraryFile(const LibraryFile& file);

// True when the file opened is mapped in this process already (by whatever name): loading it
// again runs none of its code.
bool IsMappedAlready(const LibraryFile& file);

}  // namespace platform::dynlib
