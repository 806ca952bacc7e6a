/*
 * Runs a thread's reads and edits against a private copy of the tree, guarded by one error state
 * that each of them checks first. The constructor locks and loads, Modify gathers whether anything
 * changed, and Write stores the copy. A thread-local pointer lets later calls on the same thread
 * find the open change by its path.
 */
#include "platform/registry/pending_change.h"

#include <memory>

namespace platform::registry {
namespace {

PendingChange*& ThreadChange()
{
    thread_local PendingChange* change = nullptr;
    return change;
}

}  // namespace

PendingChange::PendingChange(std::string path)
    : path_(std::move(path)), lock_(LockPath(path_), FileLock::Mode::Exclusive)
{
    std::shared_ptr<const Tree> loaded;
    state_ = LoadTree(path_, loaded);
    // Copied, because the loaded tree is shared and const.
    if (state_ == ERROR_SUCCESS) tree_ = *loaded;
}

LONG PendingChange::Read(const std::function<LONG(const Tree&)>& read) const
{
    return state_ != ERROR_SUCCESS ? state_ : read(tree_);
}

LONG PendingChange::Modify(const std::function<Edit(Tree&)>& edit)
{
    if (state_ != ERROR_SUCCESS) return state_;
    Edit outcome;
    try {
        outcome = edit(tree_);
    } catch (...) {
        Abandon(ERROR_NOT_ENOUGH_MEMORY);  // the copy may be half changed
        throw;
    }
    changed_ = changed_ || outcome.changed;
    return outcome.result;
}

void PendingChange::Abandon(LONG reason)
{
    // The first reason stays; a later one does not replace it.
    if (state_ == ERROR_SUCCESS) state_ = reason;
}

LONG PendingChange::Write()
{
    if (state_ != ERROR_SUCCESS || !changed_) return state_;
    changed_ = false;
    // The tree is moved from here, so Write comes last.
    return StoreTree(path_, lock_, std::move(tree_));
}

PendingChange* PendingChangeOf(const std::string& path)
{
    PendingChange* change = ThreadChange();
    return change != nullptr && change->Path() == path ? change : nullptr;
}

PendingChange* ThreadPendingChange() { return ThreadChange(); }

void SetThreadPendingChange(PendingChange* change) { ThreadChange() = change; }

}  // namespace platform::registry
