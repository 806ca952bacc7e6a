/*
 * Shows the limit of each member kind beside its radio button and lets the user pick a kind or
 * type an own limit. Values move between controls and members in DoDataExchange, and reach the
 * dialog's copy only in CommitData, which the dialog calls after both pages were read. The radio
 * index serves directly as the kind, so the order of the buttons in each group must follow the
 * order of the kinds. On the tension page the choice of loads also decides which kinds are
 * offered.
 */
#include "modules/steelru/dialogs/lsldlg_pages.h"

#include <array>

#include "common/codeui/framework_dialog_policy.h"
#include "platform/ui/data_exchange.h"

namespace steelru {
namespace {

// Must agree with the number of texts behind CompressionLimitText; the user's kind follows
// directly after.
constexpr LONG kTableCompressionKinds = 9;
// Indexed by kind 0 to 6. The ids are not consecutive, so the button cannot be computed as first
// id plus kind, as on the compression page.
constexpr std::array<int, 7> kTensionKindButtons = {1033, 1036, 1045, 1046, 1048, 1050, 1039};
constexpr int kFirstStaticOptional = 4;  // tension kinds 4..6 have no limit under static loads

bool IsValueFocus(WPARAM wParam, int edit) { return LOWORD(wParam) == edit && HIWORD(wParam) == EN_SETFOCUS; }
bool IsClick(WPARAM wParam, int button) { return LOWORD(wParam) == button && HIWORD(wParam) == BN_CLICKED; }

// The kind's button is checked, and nothing typed is read or shown again: the value edit that
// takes the focus may hold a text still to be mended.
void ChooseKind(CWnd& page, int radio, int& kindChoice, int kind)
{
    // Set before the exchange, which with FALSE copies the variable to the buttons and not the
    // other way.
    kindChoice = kind;
    CDataExchange exchange(&page, FALSE);
    DDX_Radio(&exchange, radio, kindChoice);
}

}  // namespace

// part must not be null: it is dereferenced here. copy_ is declared before kind_ and so is ready
// when kind_ is taken from it.
LSLDLG_Compression::LSLDLG_Compression(CWnd* parent, codefw::ModuleContext* context, LimitSlendCompression* part)
    : CTRL_CDialog(kTemplateId, parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy()),
      part_(part),
      copy_(*part),
      kind_(static_cast<int>(copy_.kind))
{
}

void LSLDLG_Compression::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    // The radio comes before the value, so a read has the chosen kind in kind_ even if the value
    // is then refused.
    DDX_Radio(exchange, kKindRadio, kind_);
    DDX_Control(exchange, kValueEdit, valueEdit_);
    DDX_FiniteUnitValue(exchange, kValueEdit, copy_.value);
}

BOOL LSLDLG_Compression::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitType(kValueEdit, kDimensionless);
    // Labels buttons 1020 to 1028 for kinds 0 to 8; the user's kind keeps its caption from the
    // template.
    for (LONG kind = 0; kind < kTableCompressionKinds; ++kind)
        SetDlgItemText(kKindRadio + static_cast<int>(kind), CompressionLimitText({kind, copy_.value}).c_str());
    return TRUE;
}

// Clicking into the user's value chooses it before anything is typed.
BOOL LSLDLG_Compression::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsValueFocus(wParam, kValueEdit)) {
        ChooseKind(*this, kKindRadio, kind_, static_cast<int>(kCompressionUserKind));
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

// A kind outside the group (none of its buttons checked) stays as it was.
void LSLDLG_Compression::CommitData()
{
    if (kind_ >= 0) copy_.kind = kind_;
    *part_ = copy_;
}

// The flag turns into a button index the other way round: any nonzero dynamicLoads gives index 0,
// zero gives 1. As on the compression page, part must not be null.
LSLDLG_Tension::LSLDLG_Tension(CWnd* parent, codefw::ModuleContext* context, LimitSlendTension* part)
    : CTRL_CDialog(kTemplateId, parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy()),
      part_(part),
      copy_(*part),
      kind_(static_cast<int>(copy_.kind)),
      loadIndex_(copy_.dynamicLoads != 0 ? 0 : 1)
{
}

void LSLDLG_Tension::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    DDX_Radio(exchange, kKindRadio, kind_);
    DDX_Radio(exchange, kDynamicRadio, loadIndex_);
    DDX_Control(exchange, kValueEdit, valueEdit_);
    DDX_FiniteUnitValue(exchange, kValueEdit, copy_.value);
}

BOOL LSLDLG_Tension::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitType(kValueEdit, kDimensionless);
    FillKindTexts(loadIndex_);
    return TRUE;
}

void LSLDLG_Tension::FillKindTexts(int loadIndex)
{
    // Everything but index 1 counts as dynamic, including -1 when neither button is checked.
    const LONG dynamicLoads = loadIndex == 1 ? 0 : 1;
    for (std::size_t kind = 0; kind < kTensionKindButtons.size(); ++kind) {
        const int button = kTensionKindButtons[kind];
        const std::string text = TensionLimitText({static_cast<LONG>(kind), dynamicLoads, copy_.value});
        SetDlgItemText(button, text.c_str());
        // Kinds 0 to 3 have a limit under both loads and are never hidden.
        if (static_cast<int>(kind) < kFirstStaticOptional) continue;
        CWnd* control = GetDlgItem(button);
        if (control) control->ShowWindow(text.empty() ? SW_HIDE : SW_SHOW);
        // Kind 5 has "350" under dynamic loads and nothing under static ones, so a switch to
        // static loads turns the choice into kind 0. Only the variable changes here.
        if (text.empty() && kind_ == static_cast<int>(kind)) kind_ = 0;
    }
}

// A refused value stays on screen to be mended; the kinds still follow the loads chosen.
void LSLDLG_Tension::OnLoadChosen(int loadIndex)
{
    // Read first, because FillKindTexts compares kind_ with the kinds it hides. The write after it
    // puts a changed kind_ on the buttons.
    const bool read = UpdateData(TRUE) != FALSE;
    FillKindTexts(loadIndex);
    if (read) UpdateData(FALSE);
}

BOOL LSLDLG_Tension::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsValueFocus(wParam, kValueEdit)) {
        ChooseKind(*this, kKindRadio, kind_, static_cast<int>(kTensionUserKind));
        return TRUE;
    }
    if (IsClick(wParam, kDynamicRadio)) OnLoadChosen(0);
    if (IsClick(wParam, kStaticRadio)) OnLoadChosen(1);
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

void LSLDLG_Tension::CommitData()
{
    if (kind_ >= 0) copy_.kind = kind_;
    // Stores 1 or 0, whatever nonzero number stood for dynamic loads before; with neither button
    // checked the old flag stays.
    if (loadIndex_ >= 0) copy_.dynamicLoads = loadIndex_ == 1 ? 0 : 1;
    *part_ = copy_;
}

}  // namespace steelru
