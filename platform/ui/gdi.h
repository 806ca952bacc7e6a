// GDI objects, bitmaps only for now. Nothing is drawn headless: a bitmap is the descriptor of
// the resource it was loaded from, kept in a process-wide table under a 32-bit id.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/resources/resources.h"
#include "platform/ui/handle_id.h"

using HBITMAP = platform::ui::HandleId<struct HBITMAP_Tag>;
static_assert(sizeof(HBITMAP) == 4);

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;  // bytes of one scan line, rounded up to whole 16-bit words
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;  // no pixels are kept headless
};

// A new bitmap object from the module's BITMAP resource; name "#n" or MAKEINTRESOURCE(n).
// Null when the resource is missing (GetLastError as FindResource sets it).
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// FALSE for a handle that names no object (ERROR_INVALID_HANDLE).
BOOL DeleteObject(HBITMAP object);
// Fills a BITMAP and answers its size; a null buffer asks for the size. 0 for an unknown
// handle or a buffer smaller than a BITMAP.
int GetObject(HBITMAP object, int bufferSize, void* buffer);

namespace platform::ui {

// The resource a live bitmap was loaded from (id, name, size), so that a headless paint can
// record what it drew; nothing for a deleted or unknown handle.
std::optional<resources::ImageResource> BitmapResource(HBITMAP bitmap);
// Live GDI objects of the process (bitmaps and icons), for leak checks.
std::size_t GdiObjectCount();

}  // namespace platform::ui
