// Many registry calls made one change of the file: written whole, or not at all.
//
// From construction to Commit, every Reg* call of this thread on the registry file works on a
// copy of the file in memory, read under the file's exclusive lock; other threads and
// processes wait for that lock, so they see the file as it was before or after the whole
// change, never between. Commit writes the copy in one atomic replacement (nothing when no
// call changed anything). A transaction that ends without Commit writes nothing.
//
// A transaction begun while this thread has one open joins it: only the outermost writes, and
// an inner one that ends without Commit makes the outer Commit fail. Begin, commit and end a
// transaction on one thread, and hold no lock while it is open that another thread needs
// before its own registry call can return.
#pragma once

#include <memory>

#include "platform/registry/registry.h"

namespace platform::registry {

class PendingChange;

// A joined transaction that ended without Commit: the outer one writes nothing.
inline constexpr LONG ERROR_REQUEST_ABORTED = 1235;

class Transaction {
public:
    // Takes the lock of the file named now and reads it. A file that cannot be read (a
    // malformed one: ERROR_BADDB) makes every call inside the transaction answer its error.
    Transaction() noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Without Commit: nothing is written, and the lock is given back.
    ~Transaction();

    // ERROR_SUCCESS when every change is in the file (or there was none, or this transaction
    // joined an outer one that may still write); else the error of the call that broke the
    // transaction or of the write, and the file is as it was. Calls after Commit go to the
    // file one by one again.
    LONG Commit() noexcept;

private:
    void End() noexcept;

    std::unique_ptr<PendingChange> own_;  // the outermost transaction's change
    bool open_ = true;
    LONG beginError_ = ERROR_SUCCESS;
};

}  // namespace platform::registry
