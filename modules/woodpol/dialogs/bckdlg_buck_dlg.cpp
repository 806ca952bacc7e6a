#include "modules/woodpol/dialogs/bckdlg_buck_dlg.h"

#include <optional>
#include <span>
#include <utility>

#include "common/codefw/module_record.h"
#include "common/modulecore/number_lists.h"
#include "common/moduleui/radio_exchange.h"
#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"
#include "platform/ui/data_exchange.h"

namespace woodpol {
namespace {

constexpr int kPnLengthUnit = 5;

// The bits of one axis in the record's bit sets: y, then z.
struct BuiltUpBits {
    SHORT compose;      // FireFlags
    SHORT connector;    // FourrType
    SHORT fastening1;   // LEffect: code 1
    SHORT fastening2;   // LEffect: code 2
    SHORT relative;     // IntBracesFlags
};
constexpr BuiltUpBits kPnBuiltUpBits[] = {{kComposeY, 1, 1, 4, 1}, {kComposeZ, 2, 2, 8, 2}};

// A combo box entry: its language text and its item data.
struct PnComboEntry {
    UINT text;
    int data;
};
constexpr PnComboEntry kPnConnectorKinds[] = {{24600, 0}, {24601, 1}};
constexpr PnComboEntry kPnFastenings[] = {{24604, 0}, {24602, 1}, {24603, 2}};

SHORT WithBit(SHORT bits, SHORT bit, bool set)
{
    return static_cast<SHORT>(set ? (bits | bit) : (bits & ~bit));
}

// 1 for the code-1 bit, else 2 for the code-2 bit, else 0.
int FasteningOf(SHORT lEffect, const BuiltUpBits& bits)
{
    if ((lEffect & bits.fastening1) != 0) return 1;
    return (lEffect & bits.fastening2) != 0 ? 2 : 0;
}

SHORT WithFastening(SHORT lEffect, const BuiltUpBits& bits, int code)
{
    lEffect = WithBit(lEffect, bits.fastening1, code == 1);
    return WithBit(lEffect, bits.fastening2, code == 2);
}

}  // namespace

BCKDLG_BuckDlg::BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record,
                               codefw::ModuleContext* context)
    : StructBucklingDlg(kPnBucklingProfile, ownerId, parent, axis, record, context), context_(context), axis_(axis)
{
}

// The combo boxes are filled before the base loads the controls.
BOOL BCKDLG_BuckDlg::OnInitDialog()
{
    FillCombos();
    StructBucklingDlg::OnInitDialog();
    if (relative_ == 1)
        OnRelative();
    else
        OnLengths();
    return TRUE;
}

// A text that cannot be loaded is left out of its list.
void BCKDLG_BuckDlg::FillCombos()
{
    const struct {
        int id;
        std::span<const PnComboEntry> entries;
    } combos[] = {{kConnectorKindCombo, kPnConnectorKinds}, {kFasteningCombo, kPnFastenings}};
    for (const auto& combo : combos) {
        if (GetDlgItem(combo.id) == nullptr) continue;
        for (const PnComboEntry& entry : combo.entries) {
            std::string text;
            if (context_ == nullptr || context_->LoadResString(entry.text, text) != 0) continue;
            const auto index = SendDlgItemMessage(combo.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            if (index >= 0) SendDlgItemMessage(combo.id, CB_SETITEMDATA, static_cast<WPARAM>(index), entry.data);
        }
    }
}

void BCKDLG_BuckDlg::DoDataExchange(CDataExchange* exchange)
{
    StructBucklingDlg::DoDataExchange(exchange);
    DDX_Check(exchange, kBuiltUpCheck, builtUp_);
    moduleui::DDX_RadioKept(exchange, kLengthsRadio, relative_);
    DDX_Control(exchange, kPositionsEdit, positionsEdit_);
    DDV_FiniteList(exchange, kPositionsEdit, PositionFactor());
    ExchangeComboData(exchange, kConnectorKindCombo, connectorKind_);
    ExchangeComboData(exchange, kFasteningCombo, fastening_);
    if (!exchange->m_bSaveAndValidate) EnableBuiltUpControls();
}

// The entry whose item data is data (none when no entry has it); on save the selected entry's
// data, 0 without a selection or without the combo box.
void BCKDLG_BuckDlg::ExchangeComboData(CDataExchange* exchange, int comboId, int& data)
{
    if (GetDlgItem(comboId) == nullptr) {
        if (exchange->m_bSaveAndValidate) data = 0;
        return;
    }
    const auto count = SendDlgItemMessage(comboId, CB_GETCOUNT, 0, 0);
    if (exchange->m_bSaveAndValidate) {
        const auto selected = SendDlgItemMessage(comboId, CB_GETCURSEL, 0, 0);
        data = selected >= 0 && selected < count
                   ? static_cast<int>(SendDlgItemMessage(comboId, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0))
                   : 0;
        return;
    }
    LRESULT shown = -1;
    for (LRESULT i = 0; i < count && shown < 0; ++i)
        if (SendDlgItemMessage(comboId, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == data) shown = i;
    SendDlgItemMessage(comboId, CB_SETCURSEL, static_cast<WPARAM>(shown), 0);
}

void BCKDLG_BuckDlg::EnableBuiltUpControls()
{
    for (int id : {kConnectorKindCombo, kFasteningCombo, kPositionsEdit, kPositionsUnit, kLengthsRadio, kRelativeRadio})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(builtUp_ != 0 ? TRUE : FALSE);
}

void BCKDLG_BuckDlg::TransferOwnFields(codefw::DefinitionRecord& working, int direction)
{
    MembDefRecord& r = codefw::RecordAs<MembDefRecord>(working);
    const BuiltUpBits& bits = kPnBuiltUpBits[axis_ == 1 ? 1 : 0];
    std::vector<double>& positions = axis_ == 1 ? r.IntBracesZ : r.IntBracesY;
    if (direction == 1) {
        // A list the exchange refuses stores nothing.
        CString text;
        GetDlgItemText(kPositionsEdit, text);
        std::optional<std::vector<double>> typed = ParseNumberList(text.Str(), PositionFactor());
        if (!typed) return;
        r.FireFlags = WithBit(r.FireFlags, bits.compose, builtUp_ != 0);
        r.FourrType = WithBit(r.FourrType, bits.connector, connectorKind_ != 0);
        r.LEffect = WithFastening(r.LEffect, bits, fastening_);
        r.IntBracesFlags = WithBit(r.IntBracesFlags, bits.relative, relative_ == 1);
        positions = std::move(*typed);
        return;
    }
    builtUp_ = (r.FireFlags & bits.compose) != 0 ? 1 : 0;
    connectorKind_ = (r.FourrType & bits.connector) != 0 ? 1 : 0;
    fastening_ = FasteningOf(r.LEffect, bits);
    relative_ = (r.IntBracesFlags & bits.relative) != 0 ? 1 : 0;
    SetDlgItemText(kPositionsEdit, FormatPositions(positions).c_str());
}

// Without a usable length unit the lengths show as stored.
double BCKDLG_BuckDlg::PositionFactor()
{
    return relative_ == 1 ? 1.0 : UnitScale(kPnLengthUnit);
}

std::string BCKDLG_BuckDlg::FormatPositions(const std::vector<double>& positions)
{
    return modulecore::FormatScaledList(positions, PositionFactor());
}

BOOL BCKDLG_BuckDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kBuiltUpCheck: OnBuiltUpClicked(); return TRUE;
        case kLengthsRadio: OnLengths(); return TRUE;
        case kRelativeRadio: OnRelative(); return TRUE;
        default: break;
        }
    }
    return StructBucklingDlg::OnCommand(wParam, lParam);
}

void BCKDLG_BuckDlg::OnLengths()
{
    SetUnitType(kPositionsEdit, kPnLengthUnit);
    SetUnitLabel(kPositionsUnit, kPnLengthUnit);
}

void BCKDLG_BuckDlg::OnRelative()
{
    SetUnitType(kPositionsEdit, kDimensionless);
    SetUnitLabel(kPositionsUnit, kDimensionless);
    SetDlgItemText(kPositionsUnit, "* L");
}

// A refused position stays on screen to be mended, and the switch as it was.
void BCKDLG_BuckDlg::OnBuiltUpClicked()
{
    if (ReadForClick(kBuiltUpCheck)) UpdateData(FALSE);
}

}  // namespace woodpol
