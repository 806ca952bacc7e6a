/*
 * Binds the shared picture-choice dialog to the loadLevel field through a constant layout and a
 * member pointer. The layout asks for default help handling, so F1 does not open the module's
 * help.
 */
#include "common/codeui/lledlg_load_level_dlg.h"

#include "common/codefw/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLoadLevelLayout{LLEDLG_LoadLevelDlg::kTemplateId, LLEDLG_LoadLevelDlg::kMenuControl,
                                           kPictureLoadLevel, PictureChoiceDlg::Decoration::IconAndCaption,
                                           PictureChoiceDlg::HelpKey::DefaultHandling};

}  // namespace

LLEDLG_LoadLevelDlg::LLEDLG_LoadLevelDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLoadLevelLayout, &steeljp::MembDefRecord::loadLevel, parent, record, context)
{
}

}  // namespace codeui
