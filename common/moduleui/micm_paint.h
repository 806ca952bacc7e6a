// What an icon menu draws, recorded instead of drawn: nothing reaches a screen headless.
#pragma once

#include <vector>

#include "common/moduleui/micm_items.h"
#include "platform/ui/geometry.h"
#include "platform/ui/win_types.h"

namespace moduleui {

enum class MIcmPaintKind {
    kFill,      // rect filled with color
    kFrame,     // a one-pixel frame on rect in color
    kBitmap,    // bitmap copied unscaled from its top-left corner into rect
    kPolyline,  // a pen of color from points[0] through the rest (the last pixel is not drawn)
    kDots,      // the grey dots over a disabled item: DotPixels(rect) in color
};

struct MIcmPaintOp {
    MIcmPaintKind kind = MIcmPaintKind::kFill;
    RECT rect;
    COLORREF color = 0;
    HBITMAP bitmap;    // kBitmap; null when the item has no such picture
    int bitmapId = 0;  // kBitmap: the resource id of the bitmap, 0 for none
    std::vector<POINT> points;
};

struct MIcmPaintInput {
    SIZE total;               // the size the layout gives the control
    RECT client;              // the control's client rectangle
    bool hasFocus = false;
    bool frame = true;        // frame and bevel around each picture
};

// The whole control: background, focus frame, then every item that is not hidden.
std::vector<MIcmPaintOp> PaintIcm(const MIcmItems& items, const MIcmPaintInput& input);

// The pixels of a dotted area: for every second column c from the left and every row d, the
// pixel at (left + c + 1 + d mod 2, top + d).
std::vector<POINT> DotPixels(const RECT& rect);

// The area a repaint of one item invalidates: its rectangle and 2 pixels around it.
RECT IcmRepaintRect(const RECT& itemRect);

}  // namespace moduleui
