#include "platform/com/registry_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "platform/registry/registry.h"
#include "platform/registry/unique_fd.h"

namespace platform {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t Nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

RegistryStamp StampOf(std::string path, const struct stat& status)
{
    RegistryStamp stamp;
    stamp.path = std::move(path);
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modified = Nanoseconds(status.st_mtim);
    stamp.changed = Nanoseconds(status.st_ctim);
    return stamp;
}

// The registry file as this thread last found it, kept open: whether it is still the file under
// its name is then a status of the open file, with no walk of the path. A change replaces the
// file by rename, which takes the kept file's last link (and a move or an edit in place changes
// its times), so any change by this process or another is seen.
class KeptRegistryFile {
public:
    RegistryStamp Current()
    {
        std::string path = registry::FilePath();
        if (!file_.Valid() || path != stamp_.path || !Unchanged()) Reopen(std::move(path));
        return stamp_;
    }

private:
    bool Unchanged() const
    {
        struct stat status {};
        if (::fstat(file_.Get(), &status) != 0) return false;
        return status.st_nlink == links_ && StampOf(stamp_.path, status) == stamp_;
    }

    void Reopen(std::string path)
    {
        file_.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat status {};
        if (file_.Valid() && ::fstat(file_.Get(), &status) == 0) {
            links_ = status.st_nlink;
            stamp_ = StampOf(std::move(path), status);
            return;
        }
        // Not readable here: stamped by its name alone on every call.
        file_.Reset();
        stamp_ = RegistryStamp{};
        if (::stat(path.c_str(), &status) == 0) {
            stamp_ = StampOf(std::move(path), status);
        } else {
            stamp_.path = std::move(path);
        }
    }

    registry::UniqueFd file_;
    RegistryStamp stamp_;
    nlink_t links_ = 0;
};

}  // namespace

RegistryStamp CurrentRegistryStamp()
{
    thread_local KeptRegistryFile kept;
    return kept.Current();
}

}  // namespace platform
