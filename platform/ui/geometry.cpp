/*
 * Rectangle arithmetic on plain RECT values, where right and bottom are exclusive. The functions
 * that write a rectangle return FALSE and write nothing when given a null pointer.
 */
#include <algorithm>
#include <utility>

#include "platform/ui/mfc_geometry.h"

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom)
{
    if (rect == nullptr) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL IsRectEmpty(const RECT* rect)
{
    // Reversed edges count as empty too, as does a null pointer.
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top ? TRUE : FALSE;
}

// With left 0 and right 10, x = 0 is inside and x = 10 is not, so adjoining rectangles never share
// a point.
BOOL PtInRect(const RECT* rect, POINT point)
{
    return rect != nullptr && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
                   point.y < rect->bottom
               ? TRUE
               : FALSE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr) return FALSE;
    rect->left += dx, rect->right += dx, rect->top += dy, rect->bottom += dy;
    return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr) return FALSE;
    // Each side moves, so the width grows by twice dx; negative amounts shrink the rectangle.
    rect->left -= dx, rect->right += dx, rect->top -= dy, rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT result, const RECT* a, const RECT* b)
{
    if (result == nullptr || a == nullptr || b == nullptr) return FALSE;
    // Built in a local so that result may be the same object as a or b. {0,0,10,10} and
    // {5,5,20,20} give {5,5,10,10}.
    const RECT both{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                    std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&both)) {
        *result = RECT{};
        return FALSE;
    }
    *result = both;
    return TRUE;
}

BOOL UnionRect(LPRECT result, const RECT* a, const RECT* b)
{
    if (result == nullptr || a == nullptr || b == nullptr) return FALSE;
    // An empty operand is left out, otherwise an all-zero one would stretch the union to the
    // origin.
    if (IsRectEmpty(a)) {
        *result = *b;
    } else if (IsRectEmpty(b)) {
        *result = *a;
    } else {
        *result = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                       std::max(a->bottom, b->bottom)};
    }
    return IsRectEmpty(result) ? FALSE : TRUE;
}

void CRect::NormalizeRect()
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}
