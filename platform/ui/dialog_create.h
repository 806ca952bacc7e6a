// Dialogs built from a template, shared by CreateDialogIndirect and CDialog.
#pragma once

#include "platform/resources/resources.h"
#include "platform/ui/window_api.h"

class CWnd;

namespace platform::ui {

// Creates the dialog hidden, its controls in template order (a control of an unknown class
// becomes a plain window for a module class to subclass), sends WM_INITDIALOG, and shows it
// when the template has WS_VISIBLE. attach (may be null) gets the dialog's messages from the
// first. Null when a window could not be made or the dialog was destroyed while starting.
HWND CreateDialogFrom(const resources::DialogTemplate& dialogTemplate, HWND parent, CWnd* attach,
                      HINSTANCE instance);
// Pixels of a rectangle in dialog units.
RECT DialogUnitsToPixels(int x, int y, int cx, int cy);

}  // namespace platform::ui
