/*
 * Answers delete and size queries on bitmap handles by looking the handle up in the shared
 * GdiTable, and counts a handle not found there as an invalid-handle error. The BITMAP it reports
 * is worked out from the stored image on each query.
 */
#include <cstring>

#include "platform/ui/gdi.h"
#include "platform/ui/gdi_table.h"

namespace {

// Resource bitmaps are 16-colour pictures: 4 bits a pixel on one plane.
constexpr WORD kBitsPerPixel = 4;

BITMAP BitmapOf(const platform::resources::ImageResource& image)
{
    BITMAP bitmap;
    bitmap.bmWidth = image.width;
    bitmap.bmHeight = image.height;
    // Rows are padded to whole 16-bit words: a width of 10 needs 40 bits, (40 + 15) / 16 = 3
    // words, so 6 bytes.
    bitmap.bmWidthBytes = (image.width * kBitsPerPixel + 15) / 16 * 2;
    bitmap.bmPlanes = 1;
    bitmap.bmBitsPixel = kBitsPerPixel;
    return bitmap;
}

}  // namespace

BOOL DeleteObject(HBITMAP object)
{
    if (platform::ui::GdiTable::Instance().Delete(object)) return TRUE;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

int GetObject(HBITMAP object, int bufferSize, void* buffer)
{
    BITMAP bitmap;
    // The description is built inside the table's lock, which spares a copy of the whole image.
    const bool found = platform::ui::GdiTable::Instance().WithBitmap(
        object, [&](const platform::resources::ImageResource& image) { bitmap = BitmapOf(image); });
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    constexpr int kSize = static_cast<int>(sizeof(BITMAP));
    // A null buffer asks only for the size needed, but the handle must still be valid.
    if (buffer == nullptr) return kSize;
    if (bufferSize < kSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::memcpy(buffer, &bitmap, sizeof bitmap);
    return kSize;
}

namespace platform::ui {

std::optional<resources::ImageResource> BitmapResource(HBITMAP bitmap)
{
    return GdiTable::Instance().Bitmap(bitmap);
}

std::size_t GdiObjectCount() { return GdiTable::Instance().Count(); }

}  // namespace platform::ui
