/*
 * Ties the framework's member definition dialog to steelru's record. The framework reaches the
 * picture fields through the profile's accessors and opens parameter dialogs through the
 * overridden Run functions. Both work on the dialog's own Definition(), so an edit made in a
 * parameter dialog lands in the record the pictures are drawn from. The buckling, load and
 * flange-length calls return the run's result, the other three discard it.
 */
#include "modules/steelru/dialogs/mbdlg_memb_def_dlg.h"

#include "common/codefw/module_record.h"
#include "common/codeui/deflection_dlg.h"
#include "common/codeui/stiffeners_dlg.h"
#include "modules/steelru/definition/memb_def_record.h"
#include "modules/steelru/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steelru/dialogs/parameter_dialogs.h"
#include "modules/steelru/tables/picture_kind.h"
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {
namespace {

// Gives a reference into the record itself, not a copy: the accessors return addresses of its
// fields, and these stay good only while the record lives.
MembDefRecord& FieldsOf(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

}  // namespace

// Initialised at compile time, so it is ready for other static objects whatever their order of
// construction. The accessors capture nothing and get the record with each call.
constinit const codeui::MembDefProfile kMembDefProfile{
    .bucklingKind = kPictureBuckling,
    .flangeLengthKind = kPictureFlangeLength,
    .loadLevelKind = kPictureLoadLevel,
    .loadTypeKind = kPictureLoadType,
    .noChoiceKind = kPictureNoChoice,
    .loadLevel = [](codefw::DefinitionRecord& r) { return &FieldsOf(r).LoadLevel; },
    .loadType = [](codefw::DefinitionRecord& r) { return &FieldsOf(r).LoadY; },
    .lateralBuckling = [](codefw::DefinitionRecord& r) { return &FieldsOf(r).LaterBuck; },
    // 21213 is a table reference of the result items here.
    .notStoredText = 21211,
    .factorAfterCancel = true,
};

MBDLG_MembDefDlg::MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const codefw::DefinitionRecord& record,
                                   codefw::ModuleContext* context)
    : MembDefDlg(kMembDefProfile, ownerId, parentWindow, record.Clone(), context)
{
}

int MBDLG_MembDefDlg::RunBucklingDialog(int axis)
{
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // hides the free one. The same holds for the load and flange-length calls below.
    return steelru::RunBucklingDialog(OwnerId(), this, static_cast<SHORT>(axis), &FieldsOf(Definition()), Context());
}

int MBDLG_MembDefDlg::RunLoadLevelDialog() { return steelru::RunLoadLevelDialog(this, &FieldsOf(Definition()), Context()); }

int MBDLG_MembDefDlg::RunLoadTypeDialog() { return steelru::RunLoadTypeDialog(this, &FieldsOf(Definition()), Context()); }

int MBDLG_MembDefDlg::RunFlangeLengthDialog(int flange)
{
    return steelru::RunFlangeLengthDialog(OwnerId(), this, flange, &FieldsOf(Definition()), Context());
}

void MBDLG_MembDefDlg::RunExtendedDialog()
{
    EXTDLG_ExtDefDlg dialog(this, &FieldsOf(Definition()), Context());
    dialog.Run(1);
}

void MBDLG_MembDefDlg::RunStiffenersDialog()
{
    // The profile pointer is dereferenced unchecked, so kDialogProfiles must have its stiffeners
    // entry set; the deflection dialog needs its own entry likewise. Both dialogs take the general
    // record and not steelru's fields.
    codeui::StiffenersDlg dialog(*kDialogProfiles.stiffeners, this, &Definition(), Context());
    dialog.RunModal();
}

void MBDLG_MembDefDlg::RunDeflectionDialog()
{
    codeui::DeflectionDlg dialog(*kDialogProfiles.deflection, this, &Definition(), Context());
    dialog.Run(1);
}

}  // namespace steelru
