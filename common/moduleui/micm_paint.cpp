/*
 * Turns the items and their states into an ordered list of paint operations. PaintIcm makes one
 * Painter, lets it add the background and then each item that is not hidden, and takes the
 * finished list. The order matters, because a later operation covers an earlier one: the dots and
 * the bevel have to follow the picture they lie on. System colours are looked up while recording,
 * so the list holds plain colour values.
 */
#include "common/moduleui/micm_paint.h"

#include <utility>

#include "platform/ui/gdi.h"
#include "platform/ui/window_api.h"

namespace moduleui {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kRepaintBorder = 2;

MIcmPaintOp Op(MIcmPaintKind kind, const RECT& rect, COLORREF color = 0)
{
    MIcmPaintOp op;
    op.kind = kind;
    op.rect = rect;
    op.color = color;
    return op;
}

// Keeps a reference to the input, which must outlive it, and serves for one pass, as Take moves
// the list out.
class Painter {
public:
    explicit Painter(const MIcmPaintInput& input) : input_(input) {}

    void Background()
    {
        Add(Op(MIcmPaintKind::kFill, RECT{0, 0, input_.total.cx, input_.total.cy}, GetSysColor(COLOR_BTNFACE)));
        RECT frame = input_.client;
        frame.right += 2;
        frame.bottom += 2;
        // Without the focus the frame is still drawn, in the face colour, and so wipes out the
        // black frame of an earlier focus.
        Add(Op(MIcmPaintKind::kFrame, frame, input_.hasFocus ? kBlack : GetSysColor(COLOR_BTNFACE)));
    }

    void Item(const MIcmItem& item, int width, int height)
    {
        const RECT& r = item.rect;
        // The picture starts at the item's top-left corner but takes its size from the layout,
        // while dots and frames follow the item's own rectangle.
        const RECT picture{r.left, r.top, r.left + width, r.top + height};
        // Disabled is tested before selected: an item that is both shows its normal picture under
        // the dots, with no frame.
        if (!item.IsEnabled()) {
            Bitmap(item.normal.Get(), picture);
            Add(Op(MIcmPaintKind::kDots, r, GetSysColor(COLOR_GRAYTEXT)));
        } else if (item.IsSelected()) {
            Bitmap(item.selected.Get(), picture);
            if (input_.frame) Pressed(r);
        } else {
            Bitmap(item.normal.Get(), picture);
            if (input_.frame) Raised(r);
        }
    }

    std::vector<MIcmPaintOp> Take() { return std::move(ops_); }

private:
    void Add(MIcmPaintOp op) { ops_.push_back(std::move(op)); }

    void Bitmap(HBITMAP bitmap, const RECT& rect)
    {
        const auto resource = platform::ui::BitmapResource(bitmap);
        MIcmPaintOp op = Op(MIcmPaintKind::kBitmap, rect);
        op.bitmap = bitmap;
        // The operation is recorded even when no resource is found for the bitmap; its id is then
        // 0.
        op.bitmapId = resource ? resource->id : 0;
        Add(std::move(op));
    }

    void Line(COLORREF color, std::vector<POINT> points)
    {
        MIcmPaintOp op = Op(MIcmPaintKind::kPolyline, RECT{}, color);
        op.points = std::move(points);
        Add(std::move(op));
    }

    void Pressed(const RECT& r)
    {
        Add(Op(MIcmPaintKind::kFrame, r, kBlack));
        // For an item at {7, 7, 39, 39} the line runs from (37, 8) to (8, 8) to (8, 38). The last
        // point is not drawn, so it stops just short of the black frame at y = 38.
        Line(GetSysColor(COLOR_BTNSHADOW), {{r.right - 2, r.top + 1}, {r.left + 1, r.top + 1}, {r.left + 1, r.bottom - 1}});
    }

    void Raised(const RECT& r)
    {
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
        Add(Op(MIcmPaintKind::kFrame, r, kBlack));
        // Shadow lies along the bottom and right, highlight along the top and left, two lines
        // each. For {7, 7, 39, 39} the outer shadow runs (9, 37), (37, 37), (37, 9) and the outer
        // highlight (37, 8), (8, 8), (8, 37); the inner pair lies one pixel further in.
        Line(shadow, {{r.left + 2, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top + 2}});
        Line(shadow, {{r.left + 3, r.bottom - 3}, {r.right - 3, r.bottom - 3}, {r.right - 3, r.top + 3}});
        Line(highlight, {{r.right - 2, r.top + 1}, {r.left + 1, r.top + 1}, {r.left + 1, r.bottom - 2}});
        Line(highlight, {{r.right - 3, r.top + 2}, {r.left + 2, r.top + 2}, {r.left + 2, r.bottom - 3}});
    }

    const MIcmPaintInput& input_;
    std::vector<MIcmPaintOp> ops_;
};

}  // namespace

std::vector<MIcmPaintOp> PaintIcm(const MIcmItems& items, const MIcmPaintInput& input)
{
    Painter painter(input);
    painter.Background();
    for (int i = 0; i < items.Count(); ++i) {
        if (!items.At(i).IsHidden()) painter.Item(items.At(i), items.Layout().itemWidth, items.Layout().itemHeight);
    }
    return painter.Take();
}

std::vector<POINT> DotPixels(const RECT& rect)
{
    std::vector<POINT> pixels;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    for (int c = 0; c < width; c += 2) {
        // The d % 2 shifts odd rows by one pixel, which makes a chequered pattern: {0, 0, 4, 2}
        // gives (1, 0), (2, 1), (3, 0), (4, 1). An empty rectangle gives no pixels.
        for (int d = 0; d < height; ++d) pixels.push_back({rect.left + c + 1 + d % 2, rect.top + d});
    }
    return pixels;
}

RECT IcmRepaintRect(const RECT& itemRect)
{
    // An item at {7, 7, 39, 39} gives {5, 5, 41, 41}.
    return RECT{itemRect.left - kRepaintBorder, itemRect.top - kRepaintBorder, itemRect.right + kRepaintBorder,
                itemRect.bottom + kRepaintBorder};
}

}  // namespace moduleui
