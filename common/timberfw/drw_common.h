// The pages of the detailed-checks dialog: modeless children of DRW_Main on the shared page of
// the timber modules' detailed checks, with framework B's dialog policy and language library.
#pragma once

#include "common/moduleui/detail_check_page.h"

namespace timberfw {

class LangDllHolder;

// A value field of a page: its edit, unit kind, unit label and the field of the part.
template <class Part>
using DRW_UnitField = moduleui::DetailUnitField<Part>;

class DRW_Common : public moduleui::DetailCheckPage {
public:
    // The page shows bitmap bitmapId in its picture control pictureId once initialised.
    DRW_Common(int templateId, CWnd* parent, const LangDllHolder* holder, int pictureId, int bitmapId);

    int IsCalcOn() override { return 0; }

protected:
    HINSTANCE PictureModule() const override;
};

}  // namespace timberfw
