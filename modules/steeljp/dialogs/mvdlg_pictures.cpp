// The picture controls of the manual verification: the record's load type, load level and
// lateral-buckling methods, each opening its parameter dialog on the record when clicked.
#include "modules/steeljp/tables/picture_kind.h"
#include "modules/steeljp/dialogs/lbmdlg_dlg.h"
#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"
#include "modules/steeljp/dialogs/ltpdlg_load_type_dlg.h"
#include "modules/steeljp/dialogs/mvdlg_manual_veriv_dlg.h"
#include "common/moduleui/choice_picture.h"

namespace codeui {

// The picture controls, in the order they are attached: the record's field each shows.
struct MVDLG_ManualVerivDlg::PictureControl {
    int id;
    moduleui::MIcm MVDLG_ManualVerivDlg::*control;
    int kind;
    SHORT steeljp::MembDefRecord::*field;
};

const MVDLG_ManualVerivDlg::PictureControl MVDLG_ManualVerivDlg::kPictures[] = {
    {kLoadTypePicture, &MVDLG_ManualVerivDlg::loadTypePicture_, kPictureLoadType, &steeljp::MembDefRecord::loadType},
    {kLbm1Picture, &MVDLG_ManualVerivDlg::lbm1Picture_, kPictureLatBuckMethod, &steeljp::MembDefRecord::lbmType1},
    {kLoadLevelPicture, &MVDLG_ManualVerivDlg::loadLevelPicture_, kPictureLoadLevel, &steeljp::MembDefRecord::loadLevel},
    {kLbm2Picture, &MVDLG_ManualVerivDlg::lbm2Picture_, kPictureLatBuckMethod, &steeljp::MembDefRecord::lbmType2},
};

void MVDLG_ManualVerivDlg::AttachPictures()
{
    for (const PictureControl& p : kPictures)
        moduleui::AttachChoicePicture(this->*p.control, *this, p.id, p.kind, record_.*p.field);
}

void MVDLG_ManualVerivDlg::RefreshPicture(int controlId)
{
    for (const PictureControl& p : kPictures) {
        moduleui::MIcm& control = this->*p.control;
        if (p.id == controlId && control.m_hWnd) moduleui::ShowChoicePicture(control, p.kind, record_.*p.field);
    }
}

// A parameter dialog answers nonzero whenever it was shown, accepted or not.
LRESULT MVDLG_ManualVerivDlg::OnPictureSelected(int controlId)
{
    int shown = 0;
    switch (controlId) {
    case kLoadTypePicture: shown = LTPDLG_LoadTypeDlg(this, &record_, context_).RunModal(); break;
    case kLbm1Picture: shown = LBMDLG_Dlg(this, 0, &record_, context_).Run(1); break;
    case kLoadLevelPicture: shown = LLEDLG_LoadLevelDlg(this, &record_, context_).RunModal(); break;
    case kLbm2Picture: shown = LBMDLG_Dlg(this, 1, &record_, context_).Run(1); break;
    default: return 0;
    }
    if (shown != 0) RefreshPicture(controlId);
    return 0;
}

}  // namespace codeui
