/*
 * Gives the framework's manual verification steelru's four pictures and the dialogs behind them.
 * The profile ties each control to a picture kind and a record field, and RunPictureDialog ties
 * the same control to the dialog that edits that field. A picture added to one has to be added to
 * the other.
 */
#include "modules/steelru/dialogs/mvdlg_manual_veriv_dlg.h"

#include "common/codefw/module_record.h"
#include "modules/steelru/definition/memb_def_record.h"
#include "modules/steelru/definition/steelru_record.h"
#include "modules/steelru/dialogs/parameter_dialogs.h"
#include "modules/steelru/tables/picture_kind.h"

namespace steelru {
namespace {

MembDefRecord& VerifiedFields(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

// The y and z moment diagrams share one picture kind and differ only in the field they point to.
constexpr codeui::ManualVerivProfile kVerification{
    .pictures = {{
        {MVDLG_ManualVerivDlg::kLoadTypePicture, kPictureLoadType,
         [](codefw::DefinitionRecord& r) { return &VerifiedFields(r).LoadY; }},
        {MVDLG_ManualVerivDlg::kLoadLevelPicture, kPictureLoadLevel,
         [](codefw::DefinitionRecord& r) { return &VerifiedFields(r).LoadLevel; }},
        {MVDLG_ManualVerivDlg::kCoeffNoYPicture, kPictureLatBuckParams,
         [](codefw::DefinitionRecord& r) { return &VerifiedFields(r).CoeffNoY; }},
        {MVDLG_ManualVerivDlg::kCoeffNoZPicture, kPictureLatBuckParams,
         [](codefw::DefinitionRecord& r) { return &VerifiedFields(r).CoeffNoZ; }},
    }},
    .showsNoChoice = false,
};

}  // namespace

MVDLG_ManualVerivDlg::MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context,
                                           HostManualVerification* hostObject)
    : ManualVerivDlg(kVerification, parentWindow, context, hostObject, CreateDefinitionRecord())
{
}

int MVDLG_ManualVerivDlg::RunPictureDialog(int controlId)
{
    // Points into the dialog's own record, so a parameter dialog writes its choice straight to the
    // field the picture reads.
    MembDefRecord* record = &VerifiedFields(Definition());
    switch (controlId) {
    case kLoadTypePicture: return RunLoadTypeDialog(this, record, Context());
    case kLoadLevelPicture: return RunLoadLevelDialog(this, record, Context());
    // The index picks the field: 0 for CoeffNoY, 1 for CoeffNoZ.
    case kCoeffNoYPicture: return RunMomentFactorDialog(this, 0, record, Context());
    case kCoeffNoZPicture: return RunMomentFactorDialog(this, 1, record, Context());
    // A control that is not one of the pictures opens nothing and gives 0.
    default: return 0;
    }
}

}  // namespace steelru
