// woodpol's profiles of the framework's buckling, flange-length, picture-choice and deflection
// dialogs, and the runs of its parameter dialogs.
#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/shown_modal_run.h"
#include "modules/woodpol/dialogs/bckdlg_buck_dlg.h"
#include "modules/woodpol/dialogs/dpldlg_defl_disp_dlg.h"
#include "modules/woodpol/dialogs/extdlg_ext_def_dlg.h"
#include "modules/woodpol/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "modules/woodpol/dialogs/lledlg_load_level_dlg.h"
#include "modules/woodpol/tables/pn_picture_kinds.h"

namespace woodpol {

// No braced group and no factor pair; no type hands over to an adjoining-members tool.
constinit const codefw::BucklingProfile kPnBucklingProfile{
    .templateId = BCKDLG_BuckDlg::kTemplateId,
    .menuControl = 1469,
    .bracedRadio = 0,
    .pictureKind = kPnPictureBuckling,
};

constinit const codefw::FlangeLengthProfile kPnFlangeLengthProfile{
    .templateId = LBLDLG_LatBuckLenDlg::kTemplateId,
    .menuControl = 1044,
    .factorEdit = 1046,
    .pictureKind = kPnPictureLateralLength,
};

constinit const codefw::PictureChoiceProfile kPnLoadLevelChoice{
    LLEDLG_LoadLevelDlg::kTemplateId, 1274, kPnPictureLoadLevel, codefw::ChoiceDecoration::IconAndCaption,
    codefw::ChoiceHelp::ModuleHelp};

// The final deflections about y and z (subjects 3, 4) on 2155/2154 and 2158/2157, the
// displacements in x and y (subjects 1, 2) on 2164/2163 and 2167/2166; the deflection sketch
// 1003 on 2152, the displacement sketch 1004 on 2161.
constinit const codefw::DeflectionProfile kPnDeflectionProfile =
    codefw::DeflectionTemplateProfile(DPLDLG_DeflDispDlg::kTemplateId, codefw::kDeflectionLimitsEndsFirst, 1003, 1004);

int RunPnBucklingDialog(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context)
{
    BCKDLG_BuckDlg dialog(ownerId, parent, axis, record, context);
    return moduleui::RunShownModal(dialog, BCKDLG_BuckDlg::kTemplateId, parent, codeui::LanguageOf(context));
}

int RunPnLatBuckLengthDialog(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                             codefw::ModuleContext* context)
{
    LBLDLG_LatBuckLenDlg dialog(ownerId, parent, flange, record, context);
    return dialog.Run(1);
}

int RunPnLoadLevelDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
{
    LLEDLG_LoadLevelDlg dialog(parent, record, context);
    return dialog.RunModal();
}

int RunPnDeflectionDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
{
    DPLDLG_DeflDispDlg dialog(parent, record, context);
    return dialog.Run(1);
}

int RunPnExtendedDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
{
    EXTDLG_ExtDefDlg dialog(parent, record, context);
    return dialog.Run(1);
}

}  // namespace woodpol
