/*
 * Lets the user pick lbmType1 or lbmType2 from one picture menu by handing the framework's dialog
 * a pointer to the chosen field.
 */
#include "modules/steeljp/dialogs/lbmdlg_dlg.h"

#include "modules/steeljp/tables/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLatBuckMethodLayout{LBMDLG_Dlg::kTemplateId, LBMDLG_Dlg::kMenuControl, kPictureLatBuckMethod,
                                           PictureChoiceDlg::Decoration::IconAndCaption,
                                           PictureChoiceDlg::HelpKey::ModuleHelp};

// Any number other than 0 selects lbmType2. Without a record the result is null, as there is no
// field to point to.
SHORT* Field(int which, steeljp::MembDefRecord* record)
{
    if (record == nullptr) return nullptr;
    return which == 0 ? &record->lbmType1 : &record->lbmType2;
}

}  // namespace

LBMDLG_Dlg::LBMDLG_Dlg(CWnd* parent, int which, steeljp::MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLatBuckMethodLayout, Field(which, record), parent, context)
{
}

// Changes only what is shown; the stored value is not touched here.
SHORT LBMDLG_Dlg::ShownChoice(SHORT stored) const
{
    return stored >= codefw::kNoChoiceIndex ? SHORT{0} : stored;
}

}  // namespace codeui
