/*
 * Lets the user pick the load type from the framework's picture dialog, with the choice shown
 * limited by the record's lateral-buckling type.
 */
#include "modules/steeljp/dialogs/ltpdlg_load_type_dlg.h"

#include "modules/steeljp/tables/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLoadTypeLayout{LTPDLG_LoadTypeDlg::kTemplateId, LTPDLG_LoadTypeDlg::kMenuControl,
                                           kPictureLoadType, PictureChoiceDlg::Decoration::CaptionOnly,
                                           PictureChoiceDlg::HelpKey::DefaultHandling};

}  // namespace

// The record is kept beside the field pointer because ShownChoice also needs latBuckType.
LTPDLG_LoadTypeDlg::LTPDLG_LoadTypeDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLoadTypeLayout, record ? &record->loadType : nullptr, parent, context), record_(record)
{
}

// With latBuckType 1 a stored 3 shows as 1; with latBuckType 2 it shows as 3.
SHORT LTPDLG_LoadTypeDlg::ShownChoice(SHORT stored) const
{
    return record_->latBuckType == 1 && stored >= 2 ? SHORT{1} : stored;
}

}  // namespace codeui
