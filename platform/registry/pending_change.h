// The open transaction of a thread: a copy of the registry file, read under the file's
// exclusive lock, that every Reg* call of the thread on that file reads and changes until the
// transaction ends. Other threads and processes wait for the lock meanwhile.
#pragma once

#include <functional>
#include <string>

#include "platform/registry/file_lock.h"
#include "platform/registry/registry_file.h"

namespace platform::registry {

class PendingChange {
public:
    // Takes the lock and reads the file; a file that cannot be read makes every call answer
    // its error.
    explicit PendingChange(std::string path);

    const std::string& Path() const { return path_; }
    // ERROR_SUCCESS while the change may still be written, else what every call answers.
    LONG State() const { return state_; }

    LONG Read(const std::function<LONG(const Tree&)>& read) const;
    LONG Modify(const std::function<Edit(Tree&)>& edit);
    // Nothing will be written: every later call and the commit answer reason.
    void Abandon(LONG reason);
    // Writes the copy when a call changed it; ERROR_SUCCESS or why the file is as it was.
    LONG Write();

private:
    std::string path_;
    FileLock lock_;
    LONG state_ = ERROR_SUCCESS;
    Tree tree_;
    bool changed_ = false;
};

// The pending change of this thread when it is on the file at path, else null.
PendingChange* PendingChangeOf(const std::string& path);
// The pending change of this thread on any file, else null.
PendingChange* ThreadPendingChange();
void SetThreadPendingChange(PendingChange* change);

}  // namespace platform::registry
