// A window's children by control id, so that a dialog finds a control without going through
// its children: built at the first lookup after a change, from the children in creation order
// (the first with an id wins, as GetDlgItem answers). Like the rest of a window record it is
// used by the thread of the window.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/ui/window_api.h"

namespace platform::ui {

class ChildIndex {
public:
    // After a child was added, removed or given another id.
    void Invalidate() { valid_ = false; }
    // The first of children whose control id is id; a null handle if none.
    HWND Find(const std::vector<HWND>& children, int id);

private:
    void Build(const std::vector<HWND>& children);

    std::unordered_map<int, HWND> first_;
    bool valid_ = false;
};

}  // namespace platform::ui
