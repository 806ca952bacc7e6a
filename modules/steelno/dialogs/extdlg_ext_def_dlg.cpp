#include "modules/steelno/dialogs/extdlg_ext_def_dlg.h"

#include "common/moduleui/choice_picture.h"
#include "modules/steelno/dialogs/parameter_dialogs.h"
#include "modules/steelno/tables/picture_kind.h"

namespace steelno {
namespace {

constexpr int kExtValueEdits[] = {1259, 1165, 1166};  // Anetto, gammaM1, gammaM2
constexpr int kExtLoadTypePictures[] = {EXTDLG_ExtDefDlg::kLoadTypePictureY, EXTDLG_ExtDefDlg::kLoadTypePictureZ};

SHORT& ExtLoadTypeOf(MembDefRecord& record, int axis) { return axis == 0 ? record.params.LoadY : record.params.LoadZ; }

}  // namespace

// The factors go as typed: the checks replace a partial factor at or below 0 by its default.
EXTDLG_ExtDefDlg::EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : FactorSwitchDlg(kTemplateId, parent, context, kExtValueEdits, kThermiqueCheck),
      record_(record),
      context_(context)
{
}

std::vector<double*> EXTDLG_ExtDefDlg::FactorFields()
{
    return {&record_->params.Anetto, &record_->params.gammaM1, &record_->params.gammaM2};
}

void EXTDLG_ExtDefDlg::AttachPictures()
{
    for (int axis = 0; axis < 2; ++axis)
        moduleui::AttachChoicePicture(loadTypes_[axis], *this, kExtLoadTypePictures[axis], kPictureLoadType,
                                      ExtLoadTypeOf(*record_, axis));
}

// The load type dialog writes the record at once; the values typed here stay as typed.
LRESULT EXTDLG_ExtDefDlg::OnPictureClicked(WPARAM wParam)
{
    const int controlId = static_cast<int>(LOWORD(wParam));
    if (record_ == nullptr || (controlId != kLoadTypePictureY && controlId != kLoadTypePictureZ)) return 0;
    const int axis = controlId == kLoadTypePictureY ? 0 : 1;
    if (RunLoadTypeDialog(this, axis, record_, context_) != 0) ShowLoadType(axis);
    return 0;
}

void EXTDLG_ExtDefDlg::ShowLoadType(int axis)
{
    if (!loadTypes_[axis].m_hWnd) return;
    moduleui::ShowChoicePicture(loadTypes_[axis], kPictureLoadType, ExtLoadTypeOf(*record_, axis));
}

}  // namespace steelno
