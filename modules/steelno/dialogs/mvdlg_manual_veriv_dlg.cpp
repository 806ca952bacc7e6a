/*
 * Fits the framework's manual verification dialog to steelno, with the load types of the two
 * bending axes as its pictures. It works on a new record from CreateDefinitionRecord, which the
 * base holds. The profile's accessors and RunPictureDialog both reach that record through
 * VerifiedFields, so a type chosen in the load type dialog lands in the field its picture is bound
 * to.
 */
#include "modules/steelno/dialogs/mvdlg_manual_veriv_dlg.h"

#include "common/codefw/module_record.h"
#include "modules/steelno/definition/memb_def_record.h"
#include "modules/steelno/definition/steelno_record.h"
#include "modules/steelno/dialogs/parameter_dialogs.h"
#include "modules/steelno/tables/picture_kind.h"

namespace steelno {
namespace {

MembDefRecord& VerifiedFields(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

// Each picture entry joins a control id, a picture kind and the field behind it. The two entries
// with id 0 fill unused places and have no accessor to call. A control bound here also needs its
// case in RunPictureDialog.
constexpr codeui::ManualVerivProfile kNsVerification{
    .pictures = {{
        {MVDLG_ManualVerivDlg::kLoadTypePictureY, kPictureLoadType,
         [](codefw::DefinitionRecord& r) { return &VerifiedFields(r).params.LoadY; }},
        {MVDLG_ManualVerivDlg::kLoadTypePictureZ, kPictureLoadType,
         [](codefw::DefinitionRecord& r) { return &VerifiedFields(r).params.LoadZ; }},
        {0, 0, nullptr},
        {0, 0, nullptr},
    }},
    .showsNoChoice = true,
    .templateId = MVDLG_ManualVerivDlg::kTemplateId,
    .showsOnlyLoadedChoice = true,
};

}  // namespace

MVDLG_ManualVerivDlg::MVDLG_ManualVerivDlg(HWND parentWindow, codefw::ModuleContext* context,
                                           HostManualVerification* hostObject)
    : ManualVerivDlg(kNsVerification, parentWindow, context, hostObject, CreateDefinitionRecord())
{
}

int MVDLG_ManualVerivDlg::RunPictureDialog(int controlId)
{
    MembDefRecord* record = &VerifiedFields(Definition());
    switch (controlId) {
    case kLoadTypePictureY: return RunLoadTypeDialog(this, 0, record, Context());
    case kLoadTypePictureZ: return RunLoadTypeDialog(this, 1, record, Context());
    // An unknown control answers 0, the same as a dialog that could not be shown.
    default: return 0;
    }
}

// Operation 21 of the host's third object; what it does, and its answer, are the host's.
void MVDLG_ManualVerivDlg::OnConfiguration()
{
    // The host may offer no such object, and then the command does nothing.
    if (HostCalcConfig* calculation = CalcConfigData()) calculation->Reserved21();
}

}  // namespace steelno
