#include "common/codeui/lledlg_load_level_dlg.h"

#include "common/codefw/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLayout{LLEDLG_LoadLevelDlg::kTemplateId, LLEDLG_LoadLevelDlg::kMenuControl,
                                           kPictureLoadLevel, PictureChoiceDlg::Decoration::IconAndCaption,
                                           PictureChoiceDlg::HelpKey::DefaultHandling};

}  // namespace

LLEDLG_LoadLevelDlg::LLEDLG_LoadLevelDlg(CWnd* parent, codefw::MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLayout, &codefw::MembDefRecord::loadLevel, parent, record, context)
{
}

}  // namespace codeui
