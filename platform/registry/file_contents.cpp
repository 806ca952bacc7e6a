#include "platform/registry/file_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/registry/unique_fd.h"

namespace platform::registry {
namespace {

int WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t const written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string TemporaryPath(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + '.' + std::to_string(counter++);
}

// The new file keeps the permissions and owner of the one it replaces.
void CopyMode(const std::string& from, int to)
{
    struct stat status {};
    if (::stat(from.c_str(), &status) != 0) return;
    const int owned = ::fchown(to, status.st_uid, status.st_gid);  // a user other than root keeps its own
    static_cast<void>(owned);
    ::fchmod(to, status.st_mode & 07777);
}

int WriteAndClose(const std::string& path, UniqueFd fd, std::string_view text)
{
    CopyMode(path, fd.Get());
    if (int const error = WriteAll(fd.Get(), text)) return error;
    if (::fsync(fd.Get()) != 0) return errno;
    return ::close(fd.Release()) == 0 ? 0 : errno;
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

int ReadWholeFile(const std::string& path, std::string& text)
{
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return errno;
    text.clear();
    // Room for the whole file at once: a large registry is not copied again at every doubling.
    struct stat status {};
    if (::fstat(fd.Get(), &status) == 0 && status.st_size > 0) text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    while (true) {
        ssize_t const count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count == 0) return 0;
        if (count < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

int ReplaceFile(const std::string& path, std::string_view text)
{
    // A name an earlier process of the same id left behind is passed over.
    constexpr int kTries = 100;
    std::string temporary;
    UniqueFd fd;
    for (int tries = 0; !fd.Valid() && tries < kTries; ++tries) {
        temporary = TemporaryPath(path);
        fd.Reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd.Valid() && errno != EEXIST) break;
    }
    if (!fd.Valid()) return errno;
    int error = WriteAndClose(path, std::move(fd), text);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(path);
    return 0;
}

int WriteWholeFile(const std::string& path, std::string_view text)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT ? ReplaceFile(path, text) : errno;
    if (!S_ISREG(status.st_mode)) {
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
        if (!fd.Valid()) return errno;
        if (int const error = WriteAll(fd.Get(), text)) return error;
        return ::close(fd.Release()) == 0 ? 0 : errno;
    }
    char* const real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return errno;
    std::string const target(real);
    std::free(real);
    return ReplaceFile(target, text);
}

}  // namespace platform::registry
