/*
 * Answers and changes how windows hang together, using the parent and owner handles and the
 * children lists in their records. A child is linked both ways, by its parent handle and by its
 * place in the parent's list, and SetParent has to keep the two in step. Sibling order is simply
 * the order of that list.
 */
#include <algorithm>

#include "platform/ui/window_table.h"

using platform::ui::RecordPtr;
using platform::ui::WindowTable;

namespace {

HWND Sibling(const RecordPtr& record, UINT relation)
{
    RecordPtr parent = WindowTable::Instance().Peek(record->Up());
    // Without a parent there is no list to search, so the window counts as its own first and last
    // sibling and has no neighbours.
    if (!parent) return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? record->handle : HWND();
    const auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), record->handle);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at != siblings.end() && at + 1 != siblings.end() ? *(at + 1) : HWND();
    case GW_HWNDPREV: return at != siblings.begin() && at != siblings.end() ? *(at - 1) : HWND();
    default: return nullptr;
    }
}

}  // namespace

HWND GetParent(HWND window)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return nullptr;
    return record->IsChild() ? record->parent : record->owner;
}

HWND SetParent(HWND child, HWND newParent)
{
    RecordPtr record = platform::ui::FindWindowRecord(child);
    RecordPtr parent = WindowTable::Instance().Peek(newParent);
    // The subtree test also refuses the child itself as new parent; a loop would keep every upward
    // walk from ending.
    if (!record || !record->IsChild() || !parent || platform::ui::IsInSubtree(child, newParent)) return nullptr;
    try {
        // The step that may run out of memory comes first, while the old links are still whole.
        parent->children.push_back(child);
        parent->childIds.Invalidate();
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const HWND previous = record->parent;
    if (RecordPtr old = WindowTable::Instance().Peek(previous)) {
        // Removes the first match, so moving A within its own parent works: A,B,C becomes A,B,C,A
        // and then B,C,A. The child must be in the old list, as erasing at the end is undefined.
        old->children.erase(std::find(old->children.begin(), old->children.end(), child));
        old->childIds.Invalidate();
    }
    record->parent = newParent;
    return previous;
}

HWND GetWindow(HWND window, UINT relation)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return nullptr;
    if (relation == GW_CHILD) return record->children.empty() ? HWND() : record->children.front();
    if (relation == GW_OWNER) return record->owner;
    return Sibling(record, relation);
}

BOOL IsChild(HWND parent, HWND window)
{
    // IsInSubtree counts the root itself, but a window is not its own child.
    if (parent == window) return FALSE;
    return platform::ui::IsInSubtree(parent, window) ? TRUE : FALSE;
}

HWND GetAncestor(HWND window, UINT flags)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return nullptr;
    // Null for a top-level window, where GetParent would answer the owner.
    if (flags == GA_PARENT) return record->Up();
    while (record->IsChild()) {
        RecordPtr up = WindowTable::Instance().Peek(record->parent);
        if (!up) break;
        record = up;
    }
    // For a button in a dialog owned by a main window, the climb above stops at the dialog; this
    // goes on to the main window.
    if (flags == GA_ROOTOWNER) {
        while (RecordPtr owner = WindowTable::Instance().Peek(record->owner)) record = owner;
    }
    return record->handle;
}
