#include "platform/registry/named_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/registry/file_contents.h"
#include "platform/registry/temporary_file.h"
#include "platform/registry/unique_fd.h"

namespace platform::registry {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one name before it answers ELOOP.
constexpr int kLinkLimit = 40;

// The errors of a folder that takes no new file while the file in it may still be written: its
// permissions, a sticky folder's rule on another's file, a mount, a name too long for the
// temporary's suffix.
constexpr int kFolderRefusals[] = {EACCES, EPERM, EROFS, EBUSY, EXDEV, ENAMETOOLONG};

// Replaced returns this where the file is to be written in place instead.
constexpr int kInPlace = -1;

bool FolderRefused(int error)
{
    return std::find(std::begin(kFolderRefusals), std::end(kFolderRefusals), error) != std::end(kFolderRefusals);
}

std::string ParentFolder(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The file path leads to through its symbolic links, whether it exists yet or not; a relative
// link is read from the link's own folder. 0 or an errno (ELOOP for a cycle).
int LinkTarget(std::string path, std::string& target)
{
    for (int links = 0;; ++links) {
        struct stat status {};
        const bool there = ::lstat(path.c_str(), &status) == 0;
        if (!there && errno != ENOENT) return errno;
        if (!there || !S_ISLNK(status.st_mode)) {
            target = path;
            return 0;
        }
        if (links == kLinkLimit) return ELOOP;
        std::error_code error;
        const fs::path leads = fs::read_symlink(path, error);
        if (error) return error.value();
        if (leads.is_absolute()) {
            path = leads.string();
            continue;
        }
        const fs::path folder = fs::canonical(ParentFolder(path), error);
        if (error) return error.value();
        path = (folder / leads).string();
    }
}

// target replaced whole by a new file, or made (old: none); 0, an errno, or kInPlace.
int Replaced(const std::string& target, const struct stat* old, std::string_view text)
{
    TemporaryFile temporary(target);
    if (int const error = temporary.Error()) return FolderRefused(error) ? kInPlace : error;
    if (old && !temporary.TakeOwnerAndMode(*old)) return kInPlace;
    if (int const error = temporary.Write(text)) return error;
    int const error = temporary.RenameOver();
    return FolderRefused(error) ? kInPlace : error;
}

// The open file cut to nothing where cut and written, as the shell's `>` writes it: a write that
// fails leaves it cut. A device or pipe is written as it stands.
int WrittenInPlace(UniqueFd fd, bool cut, std::string_view text)
{
    if (cut && ::ftruncate(fd.Get(), 0) != 0) return errno;
    if (int const error = WriteAll(fd.Get(), text)) return error;
    return ::close(fd.Release()) == 0 ? 0 : errno;
}

// A file where none is yet: made beside and renamed there, else made in place; one made in
// place whose write fails is removed.
NamedFileFailure NewFile(const std::string& path, std::string_view text)
{
    std::string target;
    if (int const error = LinkTarget(path, target)) return {error, {}};
    int const replaced = Replaced(target, nullptr, text);
    if (replaced != kInPlace) return {replaced, {}};
    UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (!fd.Valid()) {
        int const error = errno;
        return {error, FolderRefused(error) ? ParentFolder(target) : std::string()};
    }
    int const error = WrittenInPlace(std::move(fd), false, text);
    if (error != 0) ::unlink(target.c_str());
    return {error, {}};
}

// The open file replaced where it is a regular file of one name that the path still leads to;
// else, or where it cannot be replaced keeping its owner, written in place.
int ExistingFile(const std::string& path, UniqueFd fd, const struct stat& opened, std::string_view text)
{
    const bool regular = S_ISREG(opened.st_mode);
    if (!regular || opened.st_nlink > 1) return WrittenInPlace(std::move(fd), regular, text);
    std::string target;
    struct stat named {};
    if (LinkTarget(path, target) != 0 || ::lstat(target.c_str(), &named) != 0 || !SameInode(named, opened))
        return WrittenInPlace(std::move(fd), true, text);
    int const replaced = Replaced(target, &opened, text);
    return replaced == kInPlace ? WrittenInPlace(std::move(fd), true, text) : replaced;
}

}  // namespace

int StandardDescriptorNamed(const std::string& path)
{
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) return -1;
    for (int const fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(fd, &open) == 0 && SameInode(named, open)) return fd;
    }
    return -1;
}

NamedFileFailure WriteWholeFile(const std::string& path, std::string_view text)
{
    // Opened for writing as the shell's `>` opens it: the kernel judges whether this user may.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) return errno == ENOENT ? NewFile(path, text) : NamedFileFailure{errno, {}};
    struct stat opened {};
    if (::fstat(fd.Get(), &opened) != 0) return {errno, {}};
    return {ExistingFile(path, std::move(fd), opened, text), {}};
}

}  // namespace platform::registry
