/*
 * Lets the user pick the lateral-buckling type by handing the framework's picture dialog a layout
 * and a pointer to the record's field.
 */
#include "modules/steeljp/dialogs/lbtdlg_lat_buck_type_dlg.h"

#include "modules/steeljp/tables/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLatBuckTypeLayout{LBTDLG_LatBuckTypeDlg::kTemplateId, LBTDLG_LatBuckTypeDlg::kMenuControl,
                                           kPictureLatBuckType, PictureChoiceDlg::Decoration::IconAndCaption,
                                           PictureChoiceDlg::HelpKey::ModuleHelp};

}  // namespace

// The dialog edits the field through this pointer; the null test keeps the address from being
// formed on a missing record.
LBTDLG_LatBuckTypeDlg::LBTDLG_LatBuckTypeDlg(CWnd* parent, steeljp::MembDefRecord* record,
                                             codefw::ModuleContext* context)
    : PictureChoiceDlg(kLatBuckTypeLayout, record ? &record->latBuckType : nullptr, parent, context)
{
}

}  // namespace codeui
