/*
 * Adapts the framework's member definition dialog to woodpol through a constant profile and
 * overridden hooks. The constructor clones the record, and Fields gives typed access to that copy,
 * on which the service class exchange and the nested parameter dialogs all work. An accepted
 * nested dialog therefore changes this dialog's copy, not the record passed to the constructor.
 * The service class list is the one control exchanged here; the base class handles the others.
 */
#include "modules/woodpol/dialogs/mbdlg_memb_def_dlg.h"

#include <iterator>

#include "common/codefw/module_record.h"
#include "modules/woodpol/dialogs/firdlg_fire_dlg.h"
#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"
#include "modules/woodpol/tables/pn_picture_kinds.h"
#include "platform/text/text.h"
#include "platform/ui/data_exchange.h"

namespace woodpol {
namespace {

constexpr SHORT kPnServiceClasses[] = {1, 2, 3};

// Precondition: the record is a woodpol record, since its fields are reached as MembDefRecord.
MembDefRecord& PnFieldsOf(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

}  // namespace

// A name the host refuses or a failed hand-over keeps the dialog open with the user's entries, as
// in the framework's other modules; 21750 says that the definition could not be stored.
constinit const codeui::MembDefProfile kPnMembDefProfile{
    .bucklingKind = kPnPictureBuckling,
    .flangeLengthKind = kPnPictureLateralLength,
    .loadLevelKind = kPnPictureLoadLevel,
    .loadTypeKind = -1,
    .noChoiceKind = kPnPictureUser,
    .loadLevel = [](codefw::DefinitionRecord& r) { return &PnFieldsOf(r).LoadLevel; },
    .loadType = nullptr,
    .lateralBuckling = [](codefw::DefinitionRecord& r) { return &PnFieldsOf(r).LaterBuck; },
    .notStoredText = 21750,
    .factorAfterCancel = true,
    .templateId = MBDLG_MembDefDlg::kTemplateId,
    .texts = {.negativeFactor = 24577, .internalPoints = 24578, .unbraced = 24579, .nameTaken = 24580,
              .replaceQuestion = 21232},
};

MBDLG_MembDefDlg::MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const codefw::DefinitionRecord& record,
                                   codefw::ModuleContext* context)
    : MembDefDlg(kPnMembDefProfile, ownerId, parentWindow, record.Clone(), context)
{
}

// Returns a reference into the dialog's own definition, so writing through it changes the copy at
// once.
MembDefRecord& MBDLG_MembDefDlg::Fields() { return PnFieldsOf(Definition()); }

// The list is filled before the base loads the controls.
BOOL MBDLG_MembDefDlg::OnInitDialog()
{
    // ExchangeServiceClass looks for the stored class among the entries; in a list still empty it
    // would find none and show no selection.
    FillServiceClasses();
    return MembDefDlg::OnInitDialog();
}

void MBDLG_MembDefDlg::FillServiceClasses()
{
    if (GetDlgItem(kServiceClassCombo) == nullptr) return;
    for (SHORT serviceClass : kPnServiceClasses) {
        const std::string text = platform::text::Format(" %ld", static_cast<long>(serviceClass));
        const auto index = SendDlgItemMessage(kServiceClassCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // The class travels as item data, so reading it back depends neither on the text with its
        // leading blank nor on the entry's position.
        if (index >= 0) SendDlgItemMessage(kServiceClassCombo, CB_SETITEMDATA, static_cast<WPARAM>(index), serviceClass);
    }
}

void MBDLG_MembDefDlg::DoDataExchange(CDataExchange* exchange)
{
    MembDefDlg::DoDataExchange(exchange);
    // The exchange is skipped when the template has no such combo, as FillServiceClasses does.
    if (GetDlgItem(kServiceClassCombo) != nullptr) ExchangeServiceClass(exchange);
}

void MBDLG_MembDefDlg::ExchangeServiceClass(CDataExchange* exchange)
{
    const HWND combo = exchange->PrepareCtrl(kServiceClassCombo);
    const auto count = ::SendMessage(combo, CB_GETCOUNT, 0, 0);
    SHORT& serviceClass = Fields().TimbClass;
    if (exchange->m_bSaveAndValidate) {
        const auto selected = ::SendMessage(combo, CB_GETCURSEL, 0, 0);
        // CB_GETCURSEL gives -1 without a selection; TimbClass then keeps its value.
        if (selected >= 0 && selected < count)
            serviceClass = static_cast<SHORT>(::SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
        return;
    }
    // Class 2 is found at position 1 of the filled list. A stored 0 matches no entry, and the
    // remaining -1 makes CB_SETCURSEL clear the selection.
    LRESULT shown = -1;
    for (LRESULT i = 0; i < count; ++i) {
        if (::SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == serviceClass) {
            shown = i;
            break;
        }
    }
    ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(shown), 0);
}

BOOL MBDLG_MembDefDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The fire dialog is modal, so it has ended before the base class sees the same click.
    if (LOWORD(wParam) == kFireButton && HIWORD(wParam) == BN_CLICKED) RunFireDialog();
    return MembDefDlg::OnCommand(wParam, lParam);
}

// The fire dialog edits fields this dialog does not show: the copy needs no transfer around it.
void MBDLG_MembDefDlg::RunFireDialog()
{
    FIRDLG_FireDlg dialog(this, &Fields(), Context());
    // The result is not needed: OK has already written to Fields, and Cancel has left them alone.
    dialog.Run(1);
}

int MBDLG_MembDefDlg::RunBucklingDialog(int axis)
{
    // Passes the copy's fields, as the other runs below do, so the nested dialog starts from edits
    // already stored there.
    return RunPnBucklingDialog(OwnerId(), this, static_cast<SHORT>(axis), &Fields(), Context());
}

int MBDLG_MembDefDlg::RunLoadLevelDialog() { return RunPnLoadLevelDialog(this, &Fields(), Context()); }

int MBDLG_MembDefDlg::RunFlangeLengthDialog(int flange)
{
    return RunPnLatBuckLengthDialog(OwnerId(), this, flange, &Fields(), Context());
}

void MBDLG_MembDefDlg::RunExtendedDialog() { RunPnExtendedDialog(this, &Fields(), Context()); }

void MBDLG_MembDefDlg::RunDeflectionDialog() { RunPnDeflectionDialog(this, &Fields(), Context()); }

}  // namespace woodpol
