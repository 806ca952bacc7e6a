// BCKDLG_BuckDlg: woodpol's buckling dialog, the framework's on template 11537 with the nine
// buckling types of picture kind 0 and the connectors of a built-up member about the axis: the
// built-up switch 1996, the connector kind 2251 and fastening 2244 (each where the template has
// it), and the positions of the intermediate connectors 2208, as lengths (2209) or relative to
// the member (2248). Type 8 closes the dialog and runs the host's points editor on the axis's
// list; any other type empties that list. No type takes the adjoining members.
#pragma once

#include <string>
#include <vector>

#include "common/codeui/struct_dialogs.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "platform/ui/cedit.h"

namespace woodpol {

class BCKDLG_BuckDlg final : public codeui::StructBucklingDlg<MembDefRecord> {
public:
    static constexpr int kTemplateId = 11537;
    static constexpr int kBuiltUpCheck = 1996;
    static constexpr int kConnectorKindCombo = 2251;
    static constexpr int kFasteningCombo = 2244;
    static constexpr int kLengthsRadio = 2209;
    static constexpr int kRelativeRadio = 2248;
    static constexpr int kPositionsEdit = 2208;
    static constexpr int kPositionsUnit = 2212;

    // axis 0: y, 1: z. record (the caller's) and parent outlive the dialog; ownerId is the member
    // the points editor works for.
    BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The positions as the edit shows them: each stored value over the factor, "%g", two blanks
    // apart; they are read back by ParseNumberList times the factor. The factor is 1 for relative
    // positions, else one display length unit in m.
    std::string FormatPositions(const std::vector<double>& positions);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void TransferOwnFields(codefw::DefinitionRecord& working, int direction) override;

private:
    void FillCombos();
    void ExchangeComboData(CDataExchange* exchange, int comboId, int& data);
    void EnableBuiltUpControls();
    void OnLengths();
    void OnRelative();
    void OnBuiltUpClicked();
    double PositionFactor();

    codefw::ModuleContext* context_;
    SHORT axis_;
    int builtUp_ = 1;
    int relative_ = 0;
    int connectorKind_ = 0;
    int fastening_ = 0;
    CEdit positionsEdit_;
};

}  // namespace woodpol
