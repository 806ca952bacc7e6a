// A bitmap handle that deletes its bitmap when it goes or is given another.
#pragma once

#include <utility>

#include "platform/ui/gdi.h"

namespace moduleui {

// Can be moved but not copied, so that two objects do not delete the same bitmap; a moved-from
// object is left empty.
class MIcmOwnedBitmap {
public:
    MIcmOwnedBitmap() = default;
    explicit MIcmOwnedBitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
    MIcmOwnedBitmap(MIcmOwnedBitmap&& other) noexcept : bitmap_(std::exchange(other.bitmap_, {})) {}
    MIcmOwnedBitmap& operator=(MIcmOwnedBitmap&& other) noexcept
    {
        if (this != &other) Reset(std::exchange(other.bitmap_, {}));
        return *this;
    }
    MIcmOwnedBitmap(const MIcmOwnedBitmap&) = delete;
    MIcmOwnedBitmap& operator=(const MIcmOwnedBitmap&) = delete;
    ~MIcmOwnedBitmap() { Reset(); }

    // Only lends the handle: it stays owned here, and the caller must not delete it.
    HBITMAP Get() const { return bitmap_; }
    explicit operator bool() const { return static_cast<bool>(bitmap_); }

    void Reset(HBITMAP bitmap = {})
    {
        // Being given the handle it already holds must not delete it, since the next line stores
        // that same handle again.
        if (bitmap_ && !(bitmap_ == bitmap)) DeleteObject(bitmap_);
        bitmap_ = bitmap;
    }

private:
    HBITMAP bitmap_;
};

}  // namespace moduleui
