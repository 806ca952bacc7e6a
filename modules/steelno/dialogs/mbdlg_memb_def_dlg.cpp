/*
 * Fits the framework's member definition dialog to steelno through a constant profile and a set of
 * overrides that open the parameter dialogs. The constructor gives the base a clone of the record,
 * and the overrides edit that clone through Definition(), so the caller's record is not changed by
 * them. The parameter dialogs receive pointers into the clone and run modal, so they end while it
 * still exists.
 */
#include "modules/steelno/dialogs/mbdlg_memb_def_dlg.h"

#include "common/codefw/module_record.h"
#include "modules/steelno/definition/memb_def_record.h"
#include "modules/steelno/dialogs/dfldlg_defl_disp_dlg.h"
#include "modules/steelno/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steelno/dialogs/parameter_dialogs.h"
#include "modules/steelno/tables/picture_kind.h"

namespace steelno {
namespace {

// Statics of the template that say nothing until the dialog fills them.
constexpr int kMembDefClearedOnLoad[] = {1825, 2010};

// The framework passes records by their base type; the profile's accessors and the overrides reach
// steelno's fields through this one cast, so the record must be a steelno record.
MembDefRecord& MembDefFieldsOf(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

}  // namespace

// constinit has the profile ready before any dynamic initialiser runs, so the initialisation order
// between source files does not matter. The accessors capture nothing and take the record as an
// argument, because each dialog has its own clone.
constinit const codeui::MembDefProfile kMembDefProfile{
    .bucklingKind = kPictureBuckling,
    .flangeLengthKind = kPictureFlangeLength,
    .loadLevelKind = kPictureLoadLevel,
    .loadTypeKind = kPictureLoadType,
    .noChoiceKind = kPictureNoChoice,
    .loadLevel = [](codefw::DefinitionRecord& r) { return &MembDefFieldsOf(r).params.LoadLevel; },
    .loadType = [](codefw::DefinitionRecord& r) { return &MembDefFieldsOf(r).params.LoadY; },
    .lateralBuckling = [](codefw::DefinitionRecord& r) { return &MembDefFieldsOf(r).params.LaterBuck; },
    .notStoredText = 21211,
    .factorAfterCancel = true,
    .templateId = MBDLG_MembDefDlg::kTemplateId,
    .texts = {.negativeFactor = 6, .internalPoints = 5, .unbraced = 4, .nameTaken = 2, .replaceQuestion = 3},
    .clearedOnLoad = kMembDefClearedOnLoad,
};

MBDLG_MembDefDlg::MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const codefw::DefinitionRecord& record,
                                   codefw::ModuleContext* context)
    : MembDefDlg(kMembDefProfile, ownerId, parentWindow, record.Clone(), context)
{
}

// The steelno:: qualifier is needed: inside the class the plain name finds this one-argument
// member, which hides the free function.
int MBDLG_MembDefDlg::RunBucklingDialog(int axis)
{
    return steelno::RunBucklingDialog(OwnerId(), this, static_cast<SHORT>(axis), &MembDefFieldsOf(Definition()), Context());
}

int MBDLG_MembDefDlg::RunLoadLevelDialog() { return steelno::RunLoadLevelDialog(this, &MembDefFieldsOf(Definition()), Context()); }

int MBDLG_MembDefDlg::RunFlangeLengthDialog(int flange)
{
    return steelno::RunFlangeLengthDialog(OwnerId(), this, flange, &MembDefFieldsOf(Definition()), Context());
}

void MBDLG_MembDefDlg::RunExtendedDialog()
{
    EXTDLG_ExtDefDlg dialog(this, &MembDefFieldsOf(Definition()), Context());
    dialog.Run(1);
}

void MBDLG_MembDefDlg::RunDeflectionDialog()
{
    DPLDLG_DeflDispDlg dialog(this, &Definition(), Context());
    dialog.Run(1);
}

}  // namespace steelno
