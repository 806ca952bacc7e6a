// An advisory lock on a lock file beside the registry, held for one call. Each lock opens
// the file anew, so two threads of one process contend as two processes do.
#pragma once

#include <string>

#include "platform/registry/unique_fd.h"

namespace platform::registry {

class FileLock {
public:
    enum class Mode { Shared, Exclusive };

    // Opens (creating) the file and waits for the lock.
    FileLock(const std::string& path, Mode mode);

    bool Held() const { return error_ == 0; }
    // The errno that kept the lock from being taken.
    int Error() const { return error_; }

private:
    UniqueFd fd_;  // closing it releases the lock
    int error_ = 0;
};

}  // namespace platform::registry
