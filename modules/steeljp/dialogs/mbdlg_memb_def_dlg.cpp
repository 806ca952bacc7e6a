/*
 * Runs steeljp's member definition dialog on a private copy of the caller's record. The framework
 * base reaches the fields through the accessors in kSteeljpMembDef and opens the sub-dialogs
 * through the Run methods. Each sub-dialog gets the address of the working struct, so what it
 * accepts is at once visible to the main dialog and to the next sub-dialog. The lateral-buckling
 * picture is handled here, since a new type there can also change the load type and the check box.
 */
#include "modules/steeljp/dialogs/mbdlg_memb_def_dlg.h"

#include "common/codefw/module_record.h"
#include "common/moduleui/choice_picture.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/dialogs/bckdlg_buck_dlg.h"
#include "modules/steeljp/dialogs/dpldlg_defl_disp_dlg.h"
#include "modules/steeljp/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steeljp/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "modules/steeljp/dialogs/lbtdlg_lat_buck_type_dlg.h"
#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"
#include "modules/steeljp/dialogs/ltpdlg_load_type_dlg.h"
#include "modules/steeljp/dialogs/stffdlg_stiffeners_dlg.h"
#include "modules/steeljp/tables/picture_kind.h"

namespace codeui {
namespace {

using steeljp::MembDefRecord;

// The load types beyond the first apply only without the lateral-buckling type 1.
constexpr SHORT kLatBuckTypeOne = 1;
// Must agree with LTPDLG_LoadTypeDlg::ShownChoice, which applies the same limit to the choice it
// shows.
constexpr SHORT kLastLoadTypeOfTypeOne = 1;

// Returns a reference into the record, not a copy; writes through it change the record.
MembDefRecord& StructOf(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

// The accessors return addresses inside the record they are given, so the base can read and write
// steeljp's fields without knowing the struct.
const MembDefProfile kSteeljpMembDef{
    .bucklingKind = kPictureBuckling,
    .flangeLengthKind = kPictureLatBuckLength,
    .loadLevelKind = kPictureLoadLevel,
    .loadTypeKind = kPictureLoadType,
    .noChoiceKind = kPictureNoChoice,
    .loadLevel = [](codefw::DefinitionRecord& r) { return &StructOf(r).loadLevel; },
    .loadType = [](codefw::DefinitionRecord& r) { return &StructOf(r).loadType; },
    .lateralBuckling = [](codefw::DefinitionRecord& r) { return &StructOf(r).latBuckType; },
    .notStoredText = 21213,
    .factorAfterCancel = false,
};

// Copies the struct into a new handle, so the dialog does not depend on the caller's record
// staying alive.
std::unique_ptr<codefw::DefinitionRecord> RecordOf(const MembDefRecord& own)
{
    std::unique_ptr<codefw::DefinitionRecord> record = steeljp::CreateDefinitionRecord();
    StructOf(*record) = own;
    return record;
}

}  // namespace

MBDLG_MembDefDlg::MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const MembDefRecord& record,
                                   codefw::ModuleContext* context)
    : MembDefDlg(kSteeljpMembDef, ownerId, parentWindow, RecordOf(record), context)
{
}

// Fetches the struct anew from the base's definition on each call, so no pointer to it has to be
// kept here.
MembDefRecord& MBDLG_MembDefDlg::Record() { return StructOf(Definition()); }

// The owner number goes along for the points editor; the result goes back to the base unchanged.
int MBDLG_MembDefDlg::RunBucklingDialog(int axis)
{
    BCKDLG_BuckDlg dialog(OwnerId(), this, static_cast<SHORT>(axis), &Record(), Context());
    return dialog.Run(1);
}

int MBDLG_MembDefDlg::RunLoadLevelDialog()
{
    LLEDLG_LoadLevelDlg dialog(this, &Record(), Context());
    return dialog.RunModal();
}

int MBDLG_MembDefDlg::RunLoadTypeDialog()
{
    LTPDLG_LoadTypeDlg dialog(this, &Record(), Context());
    return dialog.RunModal();
}

int MBDLG_MembDefDlg::RunFlangeLengthDialog(int flange)
{
    LBLDLG_LatBuckLenDlg dialog(OwnerId(), this, flange, &Record(), Context());
    return dialog.Run(1);
}

// Returns nothing: accepted values are already in the working struct, and the dialog's result is
// dropped.
void MBDLG_MembDefDlg::RunExtendedDialog()
{
    EXTDLG_ExtDefDlg dialog(this, &Record(), Context());
    dialog.Run(1);
}

void MBDLG_MembDefDlg::RunStiffenersDialog()
{
    STFFDLG_StiffenersDlg dialog(this, &Record(), Context());
    dialog.RunModal();
}

void MBDLG_MembDefDlg::RunDeflectionDialog()
{
    DPLDLG_DeflDispDlg dialog(this, &Record(), Context());
    dialog.Run(1);
}

// Starts with the picture of the type now in the record; OnLatBuckTypePicture keeps it up to date
// later.
void MBDLG_MembDefDlg::AttachOwnPictures()
{
    moduleui::AttachChoicePicture(latBuck_, *this, kLatBuckPicture, kPictureLatBuckType, Record().latBuckType);
}

// Other control numbers are ignored.
void MBDLG_MembDefDlg::OnOwnPicture(int controlId)
{
    if (controlId == kLatBuckPicture) OnLatBuckTypePicture();
}

// The box follows a type chosen in the dialog, so that OK keeps that choice.
void MBDLG_MembDefDlg::OnLatBuckTypePicture()
{
    FocusOn(kLatBuckPicture);
    LBTDLG_LatBuckTypeDlg dialog(this, &Record(), Context());
    const int result = dialog.Run(1);
    // A result of 0 ends here, with pictures, load type and check box as they were.
    if (result == 0) return;
    MembDefRecord& record = Record();
    ShowTypePicture(latBuck_, kPictureLatBuckType, record.latBuckType);
    // With type 1 a load type of 3 is stored as 1, while 0 and 1 stay. This changes the record
    // itself, not only the display.
    if (record.latBuckType == kLatBuckTypeOne && record.loadType > kLastLoadTypeOfTypeOne)
        record.loadType = kLastLoadTypeOfTypeOne;
    // Drawn after the limit is applied, so the picture shows the load type that is stored.
    ShowTypePicture(LoadTypeControl(), kPictureLoadType, record.loadType);
    // After any result other than OK the pictures are refreshed but the check box keeps its state.
    if (result != IDOK) return;
    // Type 0 clears the box and any other type sets it.
    SetLateralBuckling(record.latBuckType != 0 ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace codeui
