/*
 * Sets up the shared picture-choice dialog for one of two method fields: Field turns the
 * constructor's index into a member pointer, and ShownChoice adapts the stored value for display.
 */
#include "common/codeui/lbmdlg_dlg.h"

#include "common/codefw/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLatBuckMethodLayout{LBMDLG_Dlg::kTemplateId, LBMDLG_Dlg::kMenuControl, kPictureLatBuckMethod,
                                           PictureChoiceDlg::Decoration::IconAndCaption,
                                           PictureChoiceDlg::HelpKey::ModuleHelp};

SHORT steeljp::MembDefRecord::*Field(int which)
{
    return which == 0 ? &steeljp::MembDefRecord::lbmType1 : &steeljp::MembDefRecord::lbmType2;
}

}  // namespace

LBMDLG_Dlg::LBMDLG_Dlg(CWnd* parent, int which, steeljp::MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLatBuckMethodLayout, Field(which), parent, record, context)
{
}

// Values at or above the no-choice index show as picture 0, lower ones unchanged; the record is
// not written here.
SHORT LBMDLG_Dlg::ShownChoice(SHORT stored, const steeljp::MembDefRecord&) const
{
    return stored >= codefw::kNoChoiceIndex ? SHORT{0} : stored;
}

}  // namespace codeui
