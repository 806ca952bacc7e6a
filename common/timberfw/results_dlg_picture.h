// A picture control of the results dialogs: one of the module's own bitmaps shown on a static
// control. The bitmap loaded for it is held until the next one is set or the picture goes, so
// every data exchange releases what the one before loaded.
#pragma once

#include "common/moduleui/micm_owned_bitmap.h"
#include "platform/com/types.h"
#include "platform/ui/cstatic.h"

namespace timberfw {

// Bitmaps of the buckling and lateral-buckling systems; the red cross stands for "not checked".
inline constexpr UINT kBitmapNoCheck = 11032;

// Bitmap of a buckling type 0 to 6 and of a lateral-buckling type 0 to 3; any other value, as a
// stored record or a stream may hold, shows the red cross.
UINT BucklingBitmap(SHORT type);
UINT LateralBucklingBitmap(SHORT type);

class ResultsPicture {
public:
    CStatic& Control() { return control_; }
    // Loads the bitmap from the module's own resources and sets it on the bound control; a
    // bitmap that cannot be loaded clears the control.
    void Show(UINT bitmapId);

private:
    CStatic control_;
    moduleui::MIcmOwnedBitmap bitmap_;
};

}  // namespace timberfw
