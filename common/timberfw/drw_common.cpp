#include "common/timberfw/drw_common.h"

#include "common/timberfw/drw_ids.h"
#include "common/timberfw/timber_dialog_policy.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {

DRW_Common::DRW_Common(int templateId, CWnd* parent, const LangDllHolder* holder, int pictureId, int bitmapId)
    : DetailCheckPage(templateId, parent, LanguageOf(holder), TimberDialogPolicy(), drw::kCheckOn, pictureId, bitmapId)
{
}

HINSTANCE DRW_Common::PictureModule() const { return ThisModule().Instance(); }

}  // namespace timberfw
