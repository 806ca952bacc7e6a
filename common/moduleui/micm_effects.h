// What a click or a key did to the items, for the control to tell its parent and repaint.
#pragma once

#include <vector>

namespace moduleui {

// One ICM_NOTIFY_SELECT to post: the item and whether it is now selected.
struct MIcmNotice {
    int item = 0;
    bool selected = false;
    friend bool operator==(const MIcmNotice&, const MIcmNotice&) = default;
};

struct MIcmEffects {
    std::vector<MIcmNotice> notices;  // in posting order
    std::vector<int> repaints;        // items to repaint
    int statusItem = -1;              // the item whose status text to show, -1 none

    bool Empty() const { return notices.empty() && repaints.empty() && statusItem < 0; }
};

}  // namespace moduleui
