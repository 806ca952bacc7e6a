/*
 * Loads one bitmap from the module's file and attaches a control with a single toggle item of the
 * same size to it.
 */
#include "common/moduleui/picture_button.h"

#include "common/moduleui/module_ui_identity.h"
#include "platform/resources/resources.h"

namespace moduleui {

void PictureButton::Create(CWnd* parent, UINT controlId, UINT bitmapId)
{
    // Replaces the old control before the bitmap is looked up, so a failed load still leaves a
    // new, unattached control.
    control_ = std::make_unique<MIcm>();
    const HMODULE module = GetModuleHandle(GetModuleDllName());
    const HBITMAP bitmap = module != nullptr ? LoadBitmap(module, MAKEINTRESOURCE(static_cast<WORD>(bitmapId))) : HBITMAP{};
    if (!bitmap) return;
    BITMAP size;
    if (GetObject(bitmap, sizeof size, &size) == 0) size = BITMAP{};
    control_->SetValue(0);
    control_->Attach(controlId, parent, ICM_STYLE_TOGGLE, 1, 1, static_cast<WORD>(size.bmWidth),
                     static_cast<WORD>(size.bmHeight), 0, nullptr);
    // There is no picture for the selected state, hence the null second handle.
    control_->SetBitmaps({bitmap, HBITMAP{}});
    control_->SelectItem(0, kIcmClear);
}

}  // namespace moduleui
