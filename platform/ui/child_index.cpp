/*
 * Answers control lookups from a map that is rebuilt from the caller's child list only when it has
 * been invalidated. Find trusts a valid map without looking at the list, so each change to the
 * children needs an Invalidate first.
 */
#include "platform/ui/child_index.h"

#include "platform/ui/window_table.h"

namespace platform::ui {

HWND ChildIndex::Find(const std::vector<HWND>& children, int id)
{
    if (!valid_) Build(children);
    const auto found = first_.find(id);
    return found == first_.end() ? HWND() : found->second;
}

void ChildIndex::Build(const std::vector<HWND>& children)
{
    first_.clear();
    for (HWND child : children) {
        // emplace leaves an existing key alone, which is what makes the first child win on
        // duplicate ids. Children without a record are skipped.
        if (RecordPtr record = WindowTable::Instance().Peek(child)) first_.emplace(record->controlId, child);
    }
    valid_ = true;
}

}  // namespace platform::ui
