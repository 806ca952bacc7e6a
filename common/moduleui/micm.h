// MIcm: the icon-menu picture control of the dialogs. A grid of pictures, each drawn from a
// normal and a selected bitmap, picked with the mouse or the arrow keys. It subclasses a
// placeholder control of a dialog and tells the parent of every change by a posted
// ICM_NOTIFY_SELECT (and ICM_NOTIFY_DBLCLK); the parent sets states by ICM_SELECTITEM,
// ICM_ENABLEITEM and ICM_SETITEMS, or by the direct calls. The control owns its bitmaps.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/moduleui/micm_constants.h"
#include "common/moduleui/micm_effects.h"
#include "common/moduleui/micm_items.h"
#include "common/moduleui/micm_paint.h"
#include "platform/text/cstring.h"
#include "platform/ui/cwnd.h"
#include "platform/ui/gdi.h"

namespace moduleui {

// What OnToolHitTest fills in for the framework's tool tip.
struct MIcmToolInfo {
    HWND window;
    UINT_PTR id = 0;
    RECT rect;
    UINT flags = 0;
    bool textByCallback = false;
};

class MIcm : public CWnd {
public:
    static constexpr UINT_PTR kToolId = 1;
    static constexpr std::size_t kToolTipBuffer = 80;  // characters of a tool-tip text request
    static constexpr UINT kToolHitFlags = 0x80000002;  // centred tip, not a button

    MIcm() = default;
    ~MIcm() override = default;

    // Subclasses the parent's control of that id (0 when there is none) and lays it out.
    BOOL Attach(UINT controlId, CWnd* parent, WORD style, WORD count, WORD columns, WORD itemWidth,
                WORD itemHeight, WORD margin, LPCSTR matrixText = nullptr);
    // Rebuilds the items (their bitmaps are deleted) and sizes the window to the layout.
    BOOL Init(WORD style, WORD count, WORD columns, WORD itemWidth, WORD itemHeight, WORD margin,
              LPCSTR matrixText = nullptr);
    // 0: pictures without frame and bevel.
    MIcm& SetValue(int frame);

    // Takes over the bitmaps, two per item (normal, selected), as PictureTable hands them out;
    // those beyond the items are deleted. A null or missing pair hides its item.
    void SetBitmaps(std::vector<HBITMAP> pairs);
    void SetItemBitmaps(HBITMAP normal, HBITMAP selected, SHORT item);
    // The pictures "<prefix><j>_U" and "<prefix><j>_D" of every item j, from a module given
    // by handle or by file name.
    void LoadNamedBitmaps(HMODULE module, LPCSTR prefix);
    void LoadNamedBitmaps(LPCSTR moduleName, LPCSTR prefix);
    // The pictures "<prefix><number>_U" and "<prefix><number>_D" for one item; a null module
    // or empty prefix keeps the one given before.
    void LoadNamedItemBitmaps(SHORT item, int number, HMODULE module = nullptr, LPCSTR prefix = nullptr);

    // state 0, 1 or 0xFFFF; answers the new state, 0 for a hidden or unknown item.
    DWORD SelectItem(SHORT item, WORD state);
    DWORD EnableItem(SHORT item, WORD state);
    // The first selected item, or -1.
    int GetSelection() const { return items_.GetSelection(); }
    void SetItemHidden(SHORT item, BOOL hidden);
    void SetItemToolTip(SHORT item, LPCSTR text);
    // One text per item.
    void SetStatusTexts(std::span<const CString> texts);
    // The item's tool-tip text, or null when it has none.
    virtual LPCSTR GetItemToolTip(SHORT item) const;
    // 1 with info filled when the point is over an item with a tool-tip text, else -1.
    INT_PTR OnToolHitTest(POINT point, MIcmToolInfo* info) const;
    // The answer to a tool-tip text request: for kToolId the text of the item under the last
    // mouse position, cut to the request's buffer; nothing (not handled) for another tool.
    std::optional<std::string> ToolTipRequestText(UINT_PTR toolId) const;

    // Readings for the dialogs and tests.
    const MIcmItems& Items() const { return items_; }
    UINT ControlId() const { return controlId_; }
    SIZE TotalSize() const { return total_; }
    bool HasFocusFlag() const { return hasFocus_; }
    // What the last WM_PAINT drew, and how many times the control was painted.
    const std::vector<MIcmPaintOp>& LastPainting() const { return lastPainting_; }
    int PaintCount() const { return paintCount_; }
    bool ToolTipCreated() const { return toolTip_.created; }
    bool ToolTipActive() const { return toolTip_.active; }
    RECT ToolTipRect() const { return toolTip_.rect; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // For the text-defined form: the items from a parsed layout text.
    MIcmItems& MutableItems() { return items_; }
    void SetLayoutState(UINT controlId, SIZE total);

private:
    // The framework's tool tip over the control: one tool, text by callback.
    struct ToolTip {
        bool created = false;
        bool active = false;
        RECT rect;
    };

    void OnPaint();
    void OnLButtonDown(POINT point);
    void OnLButtonDblClk();
    void OnKeyDown(UINT key, int repeat);
    void OnFocusChange(bool gained);
    void OnMouseMove(POINT point);
    void OnLButtonUp(POINT point);
    void OnShowWindow(bool show);
    LRESULT OnStateMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Apply(const MIcmEffects& effects);
    void RepaintItem(int item);
    void ShowStatusText(int item) const;
    void EnsureToolTip();
    void ResizeToLayout();
    void LoadNamedPair(int item, int number);

    MIcmItems items_;
    UINT controlId_ = 0;
    SIZE total_;
    bool hasFocus_ = false;
    bool frame_ = true;
    std::string bitmapPrefix_;
    HMODULE bitmapModule_ = nullptr;
    ToolTip toolTip_;
    POINT lastMouse_;
    std::vector<MIcmPaintOp> lastPainting_;
    int paintCount_ = 0;
};

}  // namespace moduleui
