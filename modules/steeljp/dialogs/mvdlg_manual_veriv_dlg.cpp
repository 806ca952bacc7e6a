/*
 * Ties the framework's manual verification dialog to steeljp's record. The constructor hands the
 * base a profile of picture rows and a newly created definition record, which Definition() gives
 * back later. Picture dialogs edit that same record in place, and the torsion button is passed on
 * to OnTorsion.
 */
#include "modules/steeljp/dialogs/mvdlg_manual_veriv_dlg.h"

#include "common/codefw/module_record.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/dialogs/lbmdlg_dlg.h"
#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"
#include "modules/steeljp/dialogs/ltpdlg_load_type_dlg.h"
#include "modules/steeljp/tables/picture_kind.h"

namespace codeui {
namespace {

using steeljp::MembDefRecord;

MembDefRecord& VerifiedStruct(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

// Each accessor returns the address of a field inside the record it is given, so the rows hold no
// record themselves. An id added here also needs a case in RunPictureDialog, or its dialog never
// opens.
const ManualVerivProfile kSteeljpVerification{
    .pictures = {{
        {MVDLG_ManualVerivDlg::kLoadTypePicture, kPictureLoadType,
         [](codefw::DefinitionRecord& r) { return &VerifiedStruct(r).loadType; }},
        {MVDLG_ManualVerivDlg::kLbm1Picture, kPictureLatBuckMethod,
         [](codefw::DefinitionRecord& r) { return &VerifiedStruct(r).lbmType1; }},
        {MVDLG_ManualVerivDlg::kLoadLevelPicture, kPictureLoadLevel,
         [](codefw::DefinitionRecord& r) { return &VerifiedStruct(r).loadLevel; }},
        {MVDLG_ManualVerivDlg::kLbm2Picture, kPictureLatBuckMethod,
         [](codefw::DefinitionRecord& r) { return &VerifiedStruct(r).lbmType2; }},
    }},
    .showsNoChoice = true,
};

}  // namespace

MVDLG_ManualVerivDlg::MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context,
                                           HostManualVerification* hostObject)
    : ManualVerivDlg(kSteeljpVerification, parentWindow, context, hostObject, steeljp::CreateDefinitionRecord())
{
}

const MembDefRecord& MVDLG_ManualVerivDlg::Record() { return VerifiedStruct(Definition()); }

int MVDLG_ManualVerivDlg::RunPictureDialog(int controlId)
{
    MembDefRecord* record = &VerifiedStruct(Definition());
    switch (controlId) {
    case kLoadTypePicture: return LTPDLG_LoadTypeDlg(this, record, Context()).RunModal();
    // Both method pictures share one dialog class; the second argument, 0 here and 1 for
    // kLbm2Picture, tells them apart.
    case kLbm1Picture: return LBMDLG_Dlg(this, 0, record, Context()).Run(1);
    case kLoadLevelPicture: return LLEDLG_LoadLevelDlg(this, record, Context()).RunModal();
    case kLbm2Picture: return LBMDLG_Dlg(this, 1, record, Context()).Run(1);
    // An unknown id answers 0, the same as a dialog that could not be shown.
    default: return 0;
    }
}

void MVDLG_ManualVerivDlg::OnOwnCommand(int id)
{
    if (id == kTorsionButton) OnTorsion();
}

}  // namespace codeui
