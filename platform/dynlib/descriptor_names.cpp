#include "platform/dynlib/descriptor_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include "platform/dynlib/never_destroyed.h"

namespace platform::dynlib {
namespace {

// This process's folder in the /proc mounted here: its id in that /proc's PID namespace, which
// getpid() is not in a PID namespace without a /proc of its own (/proc/<getpid()> is another
// process there). Empty, with errno set, where /proc does not show this process.
std::string ProcFolder()
{
    char id[32];
    const ssize_t length = ::readlink("/proc/self", id, sizeof id);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof id) {
        if (length > 0) errno = ENAMETOOLONG;
        return {};
    }
    return "/proc/" + std::string(id, static_cast<std::size_t>(length));
}

// The descriptors kept, by the file they are open on, never closed; and the path each name's
// file was loaded as.
class KeptDescriptors {
public:
    static KeptDescriptors& Instance()
    {
        static NeverDestroyed<KeptDescriptors> kept;
        return kept.get();
    }

    std::string NameOf(int descriptor, const std::string& path)
    {
        struct stat file {};
        if (::fstat(descriptor, &file) != 0) return {};
        const std::string folder = ProcFolder();
        if (folder.empty()) return {};
        const std::pair<dev_t, ino_t> id{file.st_dev, file.st_ino};
        const std::lock_guard lock(mutex_);
        auto found = kept_.find(id);
        if (found == kept_.end()) {
            const int kept = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
            if (kept < 0) return {};
            found = kept_.emplace(id, kept).first;
        }
        std::string name = folder + "/fd/" + std::to_string(found->second);
        paths_[name] = path;
        return name;
    }

    std::optional<std::string> PathOf(const std::string& name)
    {
        const std::lock_guard lock(mutex_);
        const auto found = paths_.find(name);
        if (found == paths_.end()) return std::nullopt;
        return found->second;
    }

private:
    std::mutex mutex_;
    std::map<std::pair<dev_t, ino_t>, int> kept_;
    std::map<std::string, std::string, std::less<>> paths_;
};

}  // namespace

std::string LoaderNameOf(int descriptor, const std::string& path)
{
    return KeptDescriptors::Instance().NameOf(descriptor, path);
}

bool ProcShowsThisProcess() { return !ProcFolder().empty(); }

std::optional<std::string> PathOfLoaderName(const std::string& name)
{
    return KeptDescriptors::Instance().PathOf(name);
}

}  // namespace platform::dynlib
