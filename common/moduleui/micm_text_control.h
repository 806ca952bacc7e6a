// Icon menus created from the window class "iconmenu", whose layout comes from the window
// text (common/moduleui/micm_text_layout.h) and whose style flags from the low word of the
// window style. The control object lives exactly as long as its window.
#pragma once

#include "common/moduleui/micm.h"

namespace moduleui {

inline constexpr const char* kIconMenuClass = "iconmenu";

// Registers "iconmenu" for this module as the system edit class with the control's own
// procedure. When the class exists already: whether it is this control's.
BOOL RegisterIconMenuClass();

class MIcmExported : public MIcm {
public:
    // editProc: the procedure under every icon-menu window.
    explicit MIcmExported(WNDPROC editProc) : editProc_(editProc) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnNcCreate(CREATESTRUCT& create);

    WNDPROC editProc_;
};

}  // namespace moduleui
