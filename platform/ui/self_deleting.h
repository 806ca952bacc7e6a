// A window object that deletes itself when its window is destroyed, as a modeless dialog
// does: create it with new, and never delete it otherwise.
#pragma once

#include <utility>

#include "platform/ui/cwnd.h"

namespace platform::ui {

template <class Window>
class SelfDeleting final : public Window {
public:
    using Window::Window;

protected:
    void PostNcDestroy() override
    {
        Window::PostNcDestroy();
        delete this;
    }
};

}  // namespace platform::ui
