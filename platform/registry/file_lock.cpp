#include "platform/registry/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace platform::registry {

FileLock::FileLock(const std::string& path, Mode mode)
    : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    if (!fd_.Valid()) {
        error_ = errno;
        return;
    }
    int const operation = mode == Mode::Shared ? LOCK_SH : LOCK_EX;
    while (::flock(fd_.Get(), operation) != 0) {
        if (errno != EINTR) {
            error_ = errno;
            fd_.Reset();
            return;
        }
    }
}

}  // namespace platform::registry
