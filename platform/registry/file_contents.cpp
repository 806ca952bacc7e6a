#include "platform/registry/file_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/registry/temporary_file.h"
#include "platform/registry/unique_fd.h"

namespace platform::registry {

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
    TemporaryFile temporary(path);
    if (int const error = temporary.Error()) return error;
    // The new file keeps the permissions of the one it replaces, and its owner where this user may give it.
    if (struct stat old {}; ::stat(path.c_str(), &old) == 0) temporary.TakeOwnerAndMode(old);
    if (int const error = temporary.Write(text)) return error;
    return temporary.RenameOver();
}

}  // namespace platform::registry
