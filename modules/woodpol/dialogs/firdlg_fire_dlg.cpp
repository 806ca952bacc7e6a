/*
 * Edits the fire fields of a member record through the dialog's own members, which TransferData
 * fills and stores and DoDataExchange ties to the controls. Sides and design choices are packed as
 * single bits in FireSides and FireFlags, and the duration is kept as a position in a fixed table.
 * Radio clicks update their member at once and re-enable the dependent controls, while the record
 * is written only by OK, after the controls have been read.
 */
#include "modules/woodpol/dialogs/firdlg_fire_dlg.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/radio_exchange.h"
#include "platform/ui/data_exchange.h"

namespace woodpol {
namespace {

// The sides' check boxes and their bits of FireSides.
struct FireSideBox {
    int check;
    SHORT bit;
};
// Row i belongs to sides_[i], so the table and that four-element array must keep the same length.
// Sides 1 and 3 checked give 1 + 4 = 5 in FireSides.
constexpr FireSideBox kFireSideBoxes[] = {
    {FIRDLG_FireDlg::kSide1Check, 1},
    {FIRDLG_FireDlg::kSide2Check, 2},
    {FIRDLG_FireDlg::kSide3Check, 4},
    {FIRDLG_FireDlg::kSide4Check, 8},
};

// The required fire resistance as the list shows it, in hours.
struct FireDuration {
    const char* text;
    double hours;
};
constexpr FireDuration kFireDurations[] = {{"1/4", 0.25}, {"1/2", 0.5}, {"3/4", 0.75}, {"1", 1.0},
                                           {"2", 2.0},    {"3", 3.0},   {"4", 4.0}};

// Reduces the masked bit to 0 or 1, as check boxes and radio indices need: word 5 with bit 4 gives
// 1, not 4.
int FireBitOf(SHORT word, SHORT bit) { return (word & bit) != 0 ? 1 : 0; }

void PutFireBit(SHORT& word, SHORT bit, int on)
{
    // Changes the given bit and keeps the others: word 5 with bit 2 on becomes 7, word 5 with bit
    // 4 off becomes 1. The operators work in int, hence the cast back.
    word = static_cast<SHORT>(on != 0 ? word | bit : word & ~bit);
}

// The last entry within 1e-9 h of the stored duration; the first when none is.
int DurationIndexOf(double hours)
{
    int found = 0;
    // Stored hours of 0.5 give index 1; 1.5 matches no row and leaves index 0. The tolerance
    // avoids an exact comparison of doubles.
    for (std::size_t i = 0; i < std::size(kFireDurations); ++i)
        if (std::fabs(kFireDurations[i].hours - hours) < 1e-9) found = static_cast<int>(i);
    return found;
}

}  // namespace

FIRDLG_FireDlg::FIRDLG_FireDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy()), record_(record)
{
}

BOOL FIRDLG_FireDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitType(kRateEdit, kDimensionless);
    moduleui::CreatePictureButton(pictures_[0], this, kSectionPicture, kSectionBitmap);
    moduleui::CreatePictureButton(pictures_[1], this, kCharringPicture, kCharringBitmap);
    // The list must have its entries before UpdateData(FALSE), because DDX_CBIndex can select only
    // a position that exists.
    FillDurations();
    TransferData(false);
    UpdateData(FALSE);
    // Runs after the values are loaded, since it decides from method_ and userRate_.
    EnableByChoices();
    return TRUE;
}

void FIRDLG_FireDlg::FillDurations()
{
    if (GetDlgItem(kDurationCombo) == nullptr) return;
    for (std::size_t i = 0; i < std::size(kFireDurations); ++i) {
        const auto index =
            SendDlgItemMessage(kDurationCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kFireDurations[i].text));
        if (index >= 0) SendDlgItemMessage(kDurationCombo, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(i));
    }
}

void FIRDLG_FireDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    // Used in both directions: loads the boxes from sides_ or reads them back, depending on the
    // exchange.
    for (std::size_t i = 0; i < std::size(kFireSideBoxes); ++i) DDX_Check(exchange, kFireSideBoxes[i].check, sides_[i]);
    DDX_Check(exchange, kMoistureCheck, moisture_);
    moduleui::DDX_RadioKept(exchange, kReducedSectionRadio, method_);
    moduleui::DDX_RadioKept(exchange, kCodeRateRadio, userRate_);
    DDX_Check(exchange, kRoundingCheck, rounding_);
    DDX_Control(exchange, kRateEdit, rateEdit_);
    DDX_FiniteUnitValue(exchange, kRateEdit, rate_);
    // Exchanges the list position, which TransferData uses directly as an index into
    // kFireDurations, so the list has to stay in table order.
    DDX_CBIndex(exchange, kDurationCombo, duration_);
}

void FIRDLG_FireDlg::TransferData(bool store)
{
    if (record_ == nullptr) return;
    MembDefRecord& r = *record_;
    if (store) {
        for (std::size_t i = 0; i < std::size(kFireSideBoxes); ++i) PutFireBit(r.FireSides, kFireSideBoxes[i].bit, sides_[i]);
        r.MoisFull = static_cast<SHORT>(moisture_ != 0 ? 1 : 0);
        // The three choices share FireFlags; PutFireBit leaves its remaining bits as the record
        // had them.
        PutFireBit(r.FireFlags, kFireMethod, method_);
        PutFireBit(r.FireFlags, kFireSpeed, userRate_);
        PutFireBit(r.FireFlags, kFireCarbon, rounding_);
        r.Fire_speedval = rate_;
        // With nothing selected the index is -1 and the stored Fire_resist stays; index 3 stores
        // 1.0 hour.
        if (duration_ >= 0 && duration_ < static_cast<int>(std::size(kFireDurations)))
            r.Fire_resist = kFireDurations[static_cast<std::size_t>(duration_)].hours;
        return;
    }
    for (std::size_t i = 0; i < std::size(kFireSideBoxes); ++i) sides_[i] = FireBitOf(r.FireSides, kFireSideBoxes[i].bit);
    moisture_ = r.MoisFull != 0 ? 1 : 0;
    method_ = FireBitOf(r.FireFlags, kFireMethod);
    userRate_ = FireBitOf(r.FireFlags, kFireSpeed);
    rounding_ = FireBitOf(r.FireFlags, kFireCarbon);
    rate_ = r.Fire_speedval;
    duration_ = DurationIndexOf(r.Fire_resist);
}

// Rounding belongs to the reduced properties; the user's rate edit to the user's rate.
void FIRDLG_FireDlg::EnableByChoices()
{
    if (CWnd* rounding = GetDlgItem(kRoundingCheck)) rounding->EnableWindow(method_ != 0);
    if (CWnd* rate = GetDlgItem(kRateEdit)) rate->EnableWindow(userRate_ != 0);
}

BOOL FIRDLG_FireDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The choice is handled first and the message still goes on to the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kReducedSectionRadio: OnMethod(0); break;
        case kReducedPropertiesRadio: OnMethod(1); break;
        case kCodeRateRadio: OnRateChoice(0); break;
        case kUserRateRadio: OnRateChoice(1); break;
        default: break;
        }
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

// The reduced cross-section has no rounding: the box is cleared with it.
void FIRDLG_FireDlg::OnMethod(int method)
{
    // Sets the member directly instead of reading all controls, so a half-typed rate is not
    // validated by a click on a radio button.
    method_ = method;
    if (method == 0) {
        rounding_ = 0;
        // The box has to be cleared as well as the member, because OK reads the box back and would
        // otherwise restore the rounding.
        CheckDlgButton(kRoundingCheck, BST_UNCHECKED);
    }
    EnableByChoices();
}

void FIRDLG_FireDlg::OnRateChoice(int userRate)
{
    userRate_ = userRate;
    EnableByChoices();
}

// A rate that is no finite number keeps the dialog open and the record as it was.
void FIRDLG_FireDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Reached only after a successful read, so a refused entry never leaves the record partly
    // written.
    TransferData(true);
    EndDialog(IDOK);
}

}  // namespace woodpol
