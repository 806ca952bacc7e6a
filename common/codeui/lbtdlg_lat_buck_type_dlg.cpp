/*
 * Binds the shared picture-choice dialog to the latBuckType field: a constant layout supplies the
 * template, menu control, picture kind, decoration and help handling, and the base class gets the
 * field as a member pointer plus the caller's record.
 */
#include "common/codeui/lbtdlg_lat_buck_type_dlg.h"

#include "common/codefw/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLatBuckTypeLayout{LBTDLG_LatBuckTypeDlg::kTemplateId, LBTDLG_LatBuckTypeDlg::kMenuControl,
                                           kPictureLatBuckType, PictureChoiceDlg::Decoration::IconAndCaption,
                                           PictureChoiceDlg::HelpKey::ModuleHelp};

}  // namespace

LBTDLG_LatBuckTypeDlg::LBTDLG_LatBuckTypeDlg(CWnd* parent, steeljp::MembDefRecord* record,
                                             codefw::ModuleContext* context)
    : PictureChoiceDlg(kLatBuckTypeLayout, &steeljp::MembDefRecord::latBuckType, parent, record, context)
{
}

}  // namespace codeui
