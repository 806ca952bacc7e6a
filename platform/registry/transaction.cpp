/*
 * Installs a PendingChange as this thread's open change, and takes it away when the transaction
 * ends. Only the transaction that installed it has own_ set; one that joined has none and reaches
 * the outer change through ThreadPendingChange. Commit and the destructor both finish through End,
 * and open_ keeps that from happening twice.
 */
#include "platform/registry/transaction.h"

#include "platform/registry/pending_change.h"

namespace platform::registry {

Transaction::Transaction() noexcept
{
    if (ThreadPendingChange() != nullptr) return;  // joins the open one
    try {
        own_ = std::make_unique<PendingChange>(FilePath());
        SetThreadPendingChange(own_.get());
    } catch (...) {
        own_.reset();
        beginError_ = ERROR_NOT_ENOUGH_MEMORY;
    }
}

Transaction::~Transaction()
{
    if (!open_) return;
    if (!own_) {
        if (PendingChange* outer = ThreadPendingChange()) outer->Abandon(ERROR_REQUEST_ABORTED);
    }
    End();
}

LONG Transaction::Commit() noexcept
{
    if (!open_) return ERROR_SUCCESS;
    LONG result = beginError_;
    if (own_) {
        try {
            result = own_->Write();
        } catch (...) {
            result = ERROR_NOT_ENOUGH_MEMORY;  // the file is replaced whole or not at all
        }
    } else if (PendingChange* outer = ThreadPendingChange()) {
        result = outer->State();
    }
    End();
    return result;
}

void Transaction::End() noexcept
{
    open_ = false;
    if (!own_) return;
    // Cleared before the change is destroyed, so the thread is not left with a pointer to a dead
    // object.
    SetThreadPendingChange(nullptr);
    own_.reset();  // gives the lock back
}

}  // namespace platform::registry
