/*
 * Creates a temporary file under a fresh name, fills it and renames it into place. Callers check
 * Error first, call TakeOwnerAndMode before Write, because Write closes the descriptor the
 * ownership calls need, and RenameOver last. The destructor unlinks a temporary that was made but
 * not renamed.
 */
#include "platform/registry/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/registry/file_contents.h"

namespace platform::registry {
namespace {

std::string TemporaryPath(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + '.' + std::to_string(counter++);
}

// The rename is durable once the folder is flushed; a failure here loses nothing written.
void SyncFolder(const std::string& path)
{
    auto folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

TemporaryFile::TemporaryFile(std::string path) : path_(std::move(path))
{
    constexpr int kTries = 100;
    for (int tries = 0; !fd_.Valid() && tries < kTries; ++tries) {
        name_ = TemporaryPath(path_);
        // O_EXCL refuses a name that exists, so only EEXIST leads to another try with the next
        // counter value.
        fd_.Reset(::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd_.Valid() && errno != EEXIST) break;
    }
    if (!fd_.Valid()) error_ = errno;
}

TemporaryFile::~TemporaryFile()
{
    if (error_ == 0 && !renamed_) ::unlink(name_.c_str());
}

bool TemporaryFile::TakeOwnerAndMode(const struct stat& old)
{
    // The mode is set after the owner, as changing the owner can clear the set-user-ID and
    // set-group-ID bits.
    struct stat made {};
    const bool owned = ::fstat(fd_.Get(), &made) == 0 &&
                       ((made.st_uid == old.st_uid && made.st_gid == old.st_gid) ||
                        ::fchown(fd_.Get(), old.st_uid, old.st_gid) == 0);
    ::fchmod(fd_.Get(), old.st_mode & 07777);
    return owned;
}

int TemporaryFile::Write(std::string_view text)
{
    if (int const error = WriteAll(fd_.Get(), text)) return error;
    // The text must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd_.Get()) != 0) return errno;
    // Release gives the number up first, so the destructor does not close it again, even when
    // close fails.
    return ::close(fd_.Release()) == 0 ? 0 : errno;
}

int TemporaryFile::RenameOver()
{
    if (::rename(name_.c_str(), path_.c_str()) != 0) return errno;
    renamed_ = true;
    SyncFolder(path_);
    return 0;
}

}  // namespace platform::registry
