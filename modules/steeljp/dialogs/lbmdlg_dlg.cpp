#include "modules/steeljp/dialogs/lbmdlg_dlg.h"

#include "common/codefw/picture_kind.h"

namespace codeui {
namespace {

constexpr PictureChoiceDlg::Layout kLatBuckMethodLayout{LBMDLG_Dlg::kTemplateId, LBMDLG_Dlg::kMenuControl, kPictureLatBuckMethod,
                                           PictureChoiceDlg::Decoration::IconAndCaption,
                                           PictureChoiceDlg::HelpKey::ModuleHelp};

SHORT codefw::MembDefRecord::*Field(int which)
{
    return which == 0 ? &codefw::MembDefRecord::lbmType1 : &codefw::MembDefRecord::lbmType2;
}

}  // namespace

LBMDLG_Dlg::LBMDLG_Dlg(CWnd* parent, int which, codefw::MembDefRecord* record, codefw::ModuleContext* context)
    : PictureChoiceDlg(kLatBuckMethodLayout, Field(which), parent, record, context)
{
}

SHORT LBMDLG_Dlg::ShownChoice(SHORT stored, const codefw::MembDefRecord&) const
{
    return stored >= codefw::kNoChoiceIndex ? SHORT{0} : stored;
}

}  // namespace codeui
