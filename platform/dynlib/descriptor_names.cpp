#include "platform/dynlib/descriptor_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <utility>

#include "platform/dynlib/never_destroyed.h"

namespace platform::dynlib {
namespace {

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
        const std::pair<dev_t, ino_t> id{file.st_dev, file.st_ino};
        const std::lock_guard lock(mutex_);
        auto found = kept_.find(id);
        if (found == kept_.end()) {
            const int kept = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
            if (kept < 0) return {};
            found = kept_.emplace(id, kept).first;
        }
        std::string name = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(found->second);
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

std::optional<std::string> PathOfLoaderName(const std::string& name)
{
    return KeptDescriptors::Instance().PathOf(name);
}

}  // namespace platform::dynlib
