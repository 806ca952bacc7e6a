// Icons, loaded from a module's ICON resources. As with bitmaps, an icon is the descriptor of
// its resource under a 32-bit id, counted among the live GDI objects until destroyed.
#pragma once

#include <optional>

#include "platform/resources/resources.h"
#include "platform/ui/win_types.h"

// A new icon object each call; name "#n" or MAKEINTRESOURCE(n). Null when missing.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// FALSE for a handle that names no icon (ERROR_INVALID_HANDLE).
BOOL DestroyIcon(HICON icon);

namespace platform::ui {
std::optional<resources::ImageResource> IconResource(HICON icon);
}  // namespace platform::ui
