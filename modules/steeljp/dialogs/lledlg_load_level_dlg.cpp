/*
 * Lets the user pick the load level by handing the framework's picture dialog a layout and a
 * pointer to the record's field.
 */
#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"

#include "modules/steeljp/tables/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLoadLevelLayout{LLEDLG_LoadLevelDlg::kTemplateId, LLEDLG_LoadLevelDlg::kMenuControl,
                                           kPictureLoadLevel, PictureChoiceDlg::Decoration::IconAndCaption,
                                           PictureChoiceDlg::HelpKey::DefaultHandling};

}  // namespace

// The null test comes before the member access, so a missing record becomes a null field pointer.
LLEDLG_LoadLevelDlg::LLEDLG_LoadLevelDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLoadLevelLayout, record ? &record->loadLevel : nullptr, parent, context)
{
}

}  // namespace codeui
