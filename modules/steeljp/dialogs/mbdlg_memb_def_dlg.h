// MBDLG_MembDefDlg: the modeless dialog in which the user edits one member definition: its
// name, the buckling lengths, types and factors of both axes, lateral buckling, the flange
// lateral-buckling lengths, the load level and the load type. It works on its own copy of the
// definition, opens the parameter dialogs on that copy, and on OK checks the name with the
// host and hands the definition over. A refused name or a failed hand-over keeps it open.
//
// Once its window is made the dialog frees itself when the window is destroyed: OK and Cancel
// destroy it, and so does the destruction of its owner window.
#pragma once

#include <string>

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "modules/steeljp/tables/picture_kind.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"

namespace codeui {

class MBDLG_MembDefDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 1500;

    // ownerId goes on to the buckling and lateral-buckling length dialogs; parentWindow (may
    // be null) owns the window; context outlives the dialog.
    MBDLG_MembDefDlg(int ownerId, HWND parentWindow, steeljp::MembDefRecord record, codefw::ModuleContext* context);
    ~MBDLG_MembDefDlg() override = default;

    // The owner window's object becomes the parent, then the base run.
    int Run(int modal) override;
    // From now on the object frees itself when its window is destroyed; before, its creator
    // owns it.
    void DeleteWithWindow() { deleteWithWindow_ = true; }

    // 0: record to dialog members, 1: dialog members to record.
    void TransferData(int toRecord);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1 when the host lets the definition be stored under its name (after asking the user
    // where it may be replaced).
    int CheckDefinitionName();
    // Hands the definition to the host: 1 done, 0 at the first failed step.
    int StoreDefinition();

    const steeljp::MembDefRecord& Record() const { return record_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void PostNcDestroy() override;

private:
    // A command of the dialog's own: notification code and control id, and its handler.
    struct Command {
        UINT notification;
        int id;
        void (MBDLG_MembDefDlg::*handler)();
    };
    static const Command kCommands[];

    void OnCoefYSetFocus() { OnCoefSetFocus(record_.buckTypeY, coefY_, kCoefEditY, buckY_); }
    void OnCoefZSetFocus() { OnCoefSetFocus(record_.buckTypeZ, coefZ_, kCoefEditZ, buckZ_); }
    void OnLengthAbsoluteY() { SetLengthMode(kLengthEditY, kLengthLabelY, kUnitLength); }
    void OnLengthRelativeY() { SetLengthMode(kLengthEditY, kLengthLabelY, kUnitFactor); }
    void OnLengthAbsoluteZ() { SetLengthMode(kLengthEditZ, kLengthLabelZ, kUnitLength); }
    void OnLengthRelativeZ() { SetLengthMode(kLengthEditZ, kLengthLabelZ, kUnitFactor); }
    void OnCoefSetFocus(SHORT& type, double& coef, int editId, moduleui::MIcm& picture);
    void SetLengthMode(int editId, int labelId, int unitKind);
    // The coefficient edit: its value, or the negative-factor text while loading a negative one.
    void ExchangeCoefficient(CDataExchange* exchange, int editId, CEdit& edit, double& coef);

    // Pictures
    void SetupPictureControl(int controlId, int kind, int index, moduleui::MIcm& control);
    void RefreshPictureControl(moduleui::MIcm& control);
    // The picture of a buckling type; after an accepted dialog the factor follows the type's
    // fixed coefficient.
    void ShowBucklingPicture(SHORT index, double& factor, moduleui::MIcm& control, bool takeCoefficient);
    void ShowBucklingPictures(int axis, bool accepted);
    void ShowTypePicture(moduleui::MIcm& control, int kind, int index);
    void ReadLabelFormat(int labelId, std::string& format) const;
    void UpdateFlangeLabel(int controlId);
    void UpdateFlangeLabels();
    LRESULT OnPictureSelected(int controlId);

    // Parameter dialogs
    void OnBucklingPicture(int axis);
    void OnLatBuckTypePicture();
    void OnLoadLevelPicture();
    void OnLoadTypePicture();
    void OnFlangeLength(int flange);
    void OnUpperFlangeLength() { OnFlangeLength(0); }
    void OnLowerFlangeLength() { OnFlangeLength(1); }
    void OnExtendedDefinition();
    void OnStiffeners();
    void OnDeflectionLimits();

    // Closing
    // A message box over the dialog; the button pressed.
    int ShowMessage(const std::string& text, UINT type = MB_OK);
    void EndAndDestroy(int result);
    std::string Text(UINT id) const;

    static constexpr int kLengthEditY = 1279;
    static constexpr int kLengthEditZ = 1280;
    static constexpr int kCoefEditY = 1281;
    static constexpr int kCoefEditZ = 1283;
    static constexpr int kLateralBucklingCheck = 1016;
    static constexpr int kBuckPictureY = 1282;
    static constexpr int kBuckPictureZ = 1284;
    static constexpr int kLoadLevelPicture = 1550;
    static constexpr int kLoadTypePicture = 1551;
    static constexpr int kLatBuckPicture = 1552;
    static constexpr int kUpperFlangeLabel = 1731;
    static constexpr int kLowerFlangeLabel = 1732;
    static constexpr int kLengthLabelY = 1940;
    static constexpr int kLengthLabelZ = 1916;
    static constexpr int kUnitFactor = 0;
    static constexpr int kUnitLength = 5;

    double lengthY_ = 0.0;
    double lengthZ_ = 0.0;
    double coefY_ = 0.0;
    double coefZ_ = 0.0;
    CEdit lengthEditY_;
    CEdit lengthEditZ_;
    CEdit coefEditY_;
    CEdit coefEditZ_;
    int lengthModeY_ = 0;
    int lengthModeZ_ = 0;
    int lateralBuckling_ = 0;
    moduleui::MIcm buckY_;
    moduleui::MIcm buckZ_;
    moduleui::MIcm latBuck_;
    moduleui::MIcm loadLevel_;
    moduleui::MIcm loadType_;
    int ownerId_;
    HWND parentWindow_;
    std::string upperLabelFormat_;
    std::string lowerLabelFormat_;
    steeljp::MembDefRecord record_;
    codefw::ModuleContext* moduleContext_;
    bool deleteWithWindow_ = false;
};

}  // namespace codeui
