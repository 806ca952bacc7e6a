// A one-picture icon-menu button on a dialog control, from one bitmap of the module's own file.
#pragma once

#include <memory>

#include "common/moduleui/micm.h"

namespace moduleui {

class PictureButton {
public:
    PictureButton() = default;
    // CreatePictureButton on a new holder.
    PictureButton(CWnd* parent, UINT controlId, UINT bitmapId) { Create(parent, controlId, bitmapId); }
    PictureButton(const PictureButton&) = delete;
    PictureButton& operator=(const PictureButton&) = delete;
    // The control goes, and with it its bitmap.
    ~PictureButton() = default;

    // Makes a new control (the old one goes) and attaches it to the parent's control of that
    // id with the bitmap: a toggle-style item of the bitmap's size, no frame, not selected.
    // When the bitmap is missing the control is kept but not attached.
    void Create(CWnd* parent, UINT controlId, UINT bitmapId);
    void Destroy() { control_.reset(); }

    // Null before Create.
    MIcm* Control() const { return control_.get(); }

private:
    std::unique_ptr<MIcm> control_;
};

inline void CreatePictureButton(PictureButton& holder, CWnd* parent, UINT controlId, UINT bitmapId)
{
    holder.Create(parent, controlId, bitmapId);
}

inline void DestroyPictureButton(PictureButton& holder) { holder.Destroy(); }

}  // namespace moduleui
