#include "platform/dynlib/library_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/dynlib/library_search.h"
#include "platform/dynlib/module_table.h"

namespace platform::dynlib {
namespace {

using platform::registry::UniqueFd;

struct FileKind {
    mode_t type;
    const char* what;
};
constexpr FileKind kNotLibraries[] = {
    {S_IFDIR, "a directory"},       {S_IFIFO, "a FIFO (a named pipe)"}, {S_IFSOCK, "a socket"},
    {S_IFCHR, "a character device"}, {S_IFBLK, "a block device"},
};

// Why a file of this kind is no library; empty for a regular file.
std::string NotALibrary(const struct stat& file)
{
    if (S_ISREG(file.st_mode)) return {};
    for (const FileKind& kind : kNotLibraries)
        if ((file.st_mode & S_IFMT) == kind.type) return std::string("it is ") + kind.what + ", not a library file";
    return "it is not a regular file";
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// "there is no such file", "it cannot be opened (Permission denied)".
std::string OpenFailure(int error)
{
    if (error == ENOENT || error == ENOTDIR) return "there is no such file";
    return std::string("it cannot be opened (") + std::strerror(error) + ")";
}

// The file a name finds; its path, or empty with why.
std::string Located(std::string_view name, std::string& error)
{
    if (name.find('/') != std::string_view::npos) return std::string(name);
    if (std::optional<std::string> found = FindLibraryFile(name)) return *found;
    std::string folders;
    for (const std::string& folder : LibraryFolders()) folders += (folders.empty() ? "" : " or ") + folder;
    error = "there is no such file in " + folders;
    return {};
}

}  // namespace

LibraryFile LibraryFile::Open(std::string_view name, std::string& error)
{
    const std::string path = Located(name, error);
    if (path.empty()) return {};
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        error = OpenFailure(errno);
        return {};
    }
    // Looked at before it is opened: opening a device may act on it, and a FIFO would wait.
    if (error = NotALibrary(named); !error.empty()) return {};
    UniqueFd descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!descriptor.Valid()) {
        error = OpenFailure(errno);
        return {};
    }
    LibraryFile file;
    const std::string real = RealPath(path);
    if (!file.Take(std::move(descriptor), real.empty() ? path : real, error)) return {};
    if (!SameFile(named, file.opened_)) {
        error = "it was replaced by another file while it was opened";
        return {};
    }
    return file;
}

LibraryFile LibraryFile::Adopt(int descriptor, const std::string& path, std::string& error)
{
    LibraryFile file;
    if (!file.Take(UniqueFd(descriptor), path, error)) return {};
    return file;
}

bool LibraryFile::Take(UniqueFd descriptor, std::string path, std::string& error)
{
    if (::fstat(descriptor.Get(), &opened_) != 0) {
        error = OpenFailure(errno);
        return false;
    }
    if (error = NotALibrary(opened_); !error.empty()) return false;
    descriptor_ = std::move(descriptor);
    path_ = std::move(path);
    return true;
}

std::string LibraryFile::Change() const
{
    // The path first: a file replaced or removed has its change time moved too.
    struct stat named {};
    if (::stat(path_.c_str(), &named) != 0) return "it was removed";
    if (!SameFile(named, opened_)) return "it was replaced by another file";
    struct stat now {};
    if (::fstat(descriptor_.Get(), &now) != 0) return OpenFailure(errno);
    if (now.st_size != opened_.st_size)
        return "it changed (" + std::to_string(opened_.st_size) + " bytes then, " + std::to_string(now.st_size) +
               " now)";
    // A write moves the change time, which no one can set back.
    if (!SameTime(now.st_ctim, opened_.st_ctim) || !SameTime(now.st_mtim, opened_.st_mtim)) return "it changed";
    return {};
}

PinnedLibraryFile::PinnedLibraryFile(LibraryFile file) : file_(std::make_shared<const LibraryFile>(std::move(file)))
{
    ModuleTable::Instance().Pin(file_->Path(), file_);
}

PinnedLibraryFile::~PinnedLibraryFile()
{
    if (file_) ModuleTable::Instance().Unpin(file_->Path(), file_.get());
}

}  // namespace platform::dynlib
