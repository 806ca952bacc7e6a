// MBDLG_MembDefDlg: woodpol's member definition dialog, run in the host's mode by the code
// service: the framework's dialog on template 1500 with the support conditions of y and z (picture
// kind 0), the load level (kind 3), the lateral-buckling box 1016 and the flange captions of kind
// 2, and beside them the service class (combo 1191) and the fire dialog (button 1293). It has no
// load type picture and no stiffeners. OK hands the definition to the host before the dialog ends.
#pragma once

#include "common/codeui/memb_def_dlg.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol {

// Its pictures, fields and texts.
extern const codeui::MembDefProfile kPnMembDefProfile;

class MBDLG_MembDefDlg final : public codeui::MembDefDlg {
public:
    static constexpr int kTemplateId = codeui::kMembDefTemplate;
    static constexpr int kServiceClassCombo = 1191;
    static constexpr int kFireButton = 1293;

    // record (a woodpol record) is copied; ownerId goes on to the buckling and lateral-buckling
    // length dialogs; parentWindow (may be null) owns the window; context outlives the dialog.
    MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const codefw::DefinitionRecord& record,
                     codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    int RunBucklingDialog(int axis) override;
    int RunLoadLevelDialog() override;
    int RunLoadTypeDialog() override { return 0; }  // no load type picture
    int RunFlangeLengthDialog(int flange) override;
    void RunExtendedDialog() override;
    void RunStiffenersDialog() override {}  // no stiffeners
    void RunDeflectionDialog() override;

private:
    MembDefRecord& Fields();
    void FillServiceClasses();
    // The class whose item data is TimbClass; none selected for a class of no entry, which then
    // stays as stored unless the user picks one.
    void ExchangeServiceClass(CDataExchange* exchange);
    void RunFireDialog();
};

}  // namespace woodpol
