// MembDefDlg: the dialog in which the user edits one member definition: its name, the
// buckling lengths, types and factors of both axes, lateral buckling, the flange lateral-buckling
// lengths, the load level and the load type. It works on its own copy of the definition, opens
// the module's parameter dialogs on that copy, and on OK checks the name with the host and hands
// the definition over. A refused name or a failed hand-over keeps it open.
//
// The module's profile names the picture kinds and its fields; a module's subclass runs its
// parameter dialogs. Shown modeless, once its window is made the dialog frees itself when the
// window is destroyed: OK and Cancel destroy it, and so does the destruction of its owner window.
// Run modal, OK and Cancel end the run and its opener owns it.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "common/codefw/definition_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"

namespace codeui {

inline constexpr int kMembDefTemplate = 1500;

// The language texts of the dialog; framework A's numbers unless a module has its own.
struct MembDefTexts {
    UINT negativeFactor = 21022;   // in a factor edit while the factor is negative
    UINT internalPoints = 21023;   // flange label: lengths between internal points
    UINT unbraced = 21024;         // flange label: an unbraced flange
    UINT nameTaken = 21025;        // formatted with the name
    UINT replaceQuestion = 21212;  // Yes/No
};

// The module's pictures and fields of the member definition dialog.
struct MembDefProfile {
    int bucklingKind;      // pictures 1282 and 1284
    int flangeLengthKind;  // the coefficients of labels 1731 and 1732
    int loadLevelKind;     // picture 1550
    int loadTypeKind;      // picture 1551
    int noChoiceKind;      // shown for a buckling type the user's factor replaced
    SHORT* (*loadLevel)(codefw::DefinitionRecord& record);
    // Null: the module has no load type picture.
    SHORT* (*loadType)(codefw::DefinitionRecord& record);
    // The field of check box 1016: 0 off; a checked box keeps a nonzero value. Null: the
    // template has no such box.
    SHORT* (*lateralBuckling)(codefw::DefinitionRecord& record);
    // The language text that says a definition could not be stored.
    UINT notStoredText;
    // true: the buckling factor follows a pictured type's own factor after a buckling or flange
    // dialog left with Cancel too; false: only after OK.
    bool factorAfterCancel;
    int templateId = kMembDefTemplate;
    MembDefTexts texts{};
    // Statics of the template that say nothing until the dialog fills them: emptied whenever the
    // controls are loaded, each where the template has it.
    std::span<const int> clearedOnLoad{};
    // The text that follows the factor of a flange label for a flange type of the record's table
    // in use (the factor is then shown even when it is 1); null, or a null answer: none.
    const char* (*flangeLabelSuffix)(const codefw::DefinitionRecord& record, SHORT flangeType) = nullptr;
};

class MembDefDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = kMembDefTemplate;

    // The owner window's object becomes the parent, then the base run (modal when modal is
    // nonzero).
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

    codefw::DefinitionRecord& Definition() { return *record_; }
    const codefw::DefinitionRecord& Definition() const { return *record_; }

protected:
    // ownerId goes on to the buckling and lateral-buckling length dialogs; parentWindow (may
    // be null) owns the window; profile and context outlive the dialog.
    MembDefDlg(const MembDefProfile& profile, int ownerId, HWND parentWindow,
               std::unique_ptr<codefw::DefinitionRecord> record, codefw::ModuleContext* context);

    // The module's parameter dialogs over Definition(): their run's result, nonzero after OK
    // and after Cancel alike, 0 when the dialog could not be shown. axis 0: y, 1: z; flange 0:
    // upper, 1: lower.
    virtual int RunBucklingDialog(int axis) = 0;
    virtual int RunLoadLevelDialog() = 0;
    virtual int RunLoadTypeDialog() = 0;
    virtual int RunFlangeLengthDialog(int flange) = 0;
    virtual void RunExtendedDialog() = 0;
    virtual void RunStiffenersDialog() = 0;
    virtual void RunDeflectionDialog() = 0;
    // Pictures a module has beyond the profile's: attached after the others, and a click on
    // one of them.
    virtual void AttachOwnPictures() {}
    virtual void OnOwnPicture(int /*controlId*/) {}

    void DoDataExchange(CDataExchange* exchange) override;
    void PostNcDestroy() override;

    int OwnerId() const { return ownerId_; }
    codefw::ModuleContext* Context() const { return moduleContext_; }
    const MembDefProfile& Profile() const { return profile_; }
    // The box 1016 as the user left it (BST_CHECKED or not); set it with SetLateralBuckling.
    int LateralBuckling() const { return lateralBuckling_; }
    void SetLateralBuckling(int checked);
    void FocusOn(int controlId);
    void ShowTypePicture(moduleui::MIcm& control, int kind, int index);
    moduleui::MIcm& LoadLevelControl() { return loadLevel_; }
    moduleui::MIcm& LoadTypeControl() { return loadType_; }
    // A factor edit of a picture's choice: its value, or the negative-factor text while loading a
    // negative one; a typed text that is no finite number is refused.
    void ExchangeCoefficient(CDataExchange* exchange, int editId, CEdit& edit, double& coef);
    // Typing a factor of one's own turns the picture's choice type of kind into none (its
    // factor 1.0) unless it is none already or its factor is the user's anyway.
    void TakeUserFactor(SHORT& type, int kind, double& coef, int editId, moduleui::MIcm& picture);
    void UpdateFlangeLabels();

    static constexpr int kLateralBucklingCheck = 1016;

private:
    // A command of the dialog's own: notification code and control id, and its handler.
    struct Command {
        UINT notification;
        int id;
        void (MembDefDlg::*handler)();
    };
    static const Command kCommands[];

    SHORT& BuckType(int axis) { return *record_->Parts().lengthTypes[axis]; }
    double& BuckFactor(int axis) { return *record_->Parts().lengthFactors[axis]; }
    void OnCoefYSetFocus() { OnCoefSetFocus(0, coefY_, kCoefEditY, buckY_); }
    void OnCoefZSetFocus() { OnCoefSetFocus(1, coefZ_, kCoefEditZ, buckZ_); }
    void OnLengthAbsoluteY() { SetLengthMode(kLengthEditY, kLengthLabelY, kUnitLength); }
    void OnLengthRelativeY() { SetLengthMode(kLengthEditY, kLengthLabelY, kUnitFactor); }
    void OnLengthAbsoluteZ() { SetLengthMode(kLengthEditZ, kLengthLabelZ, kUnitLength); }
    void OnLengthRelativeZ() { SetLengthMode(kLengthEditZ, kLengthLabelZ, kUnitFactor); }
    void OnCoefSetFocus(int axis, double& coef, int editId, moduleui::MIcm& picture);
    void SetLengthMode(int editId, int labelId, int unitKind);

    // Pictures
    void SetupPictureControl(int controlId, int kind, int index, moduleui::MIcm& control);
    void RefreshPictureControl(moduleui::MIcm& control);
    // The picture of an axis's buckling type; after an accepted dialog the factor follows the
    // type's fixed coefficient.
    void ShowBucklingPicture(int axis, bool takeCoefficient);
    void ShowBucklingPictures(int axis, bool accepted);
    void ReadLabelFormat(int labelId, std::string& format) const;
    // The kind whose coefficients the flange labels show: the second table's where the record
    // picks it.
    int FlangeLengthKind() const;
    void UpdateFlangeLabel(int controlId);
    LRESULT OnPictureSelected(int controlId);

    // Parameter dialogs
    void OnBucklingPicture(int axis);
    void OnLoadLevelPicture();
    void OnLoadTypePicture();
    void OnFlangeLength(int flange);
    void OnUpperFlangeLength() { OnFlangeLength(0); }
    void OnLowerFlangeLength() { OnFlangeLength(1); }
    void OnExtendedDefinition() { RunExtendedDialog(); }
    void OnStiffeners() { RunStiffenersDialog(); }
    void OnDeflectionLimits() { RunDeflectionDialog(); }

    // Closing
    // A message box over the dialog; the button pressed.
    int ShowMessage(const std::string& text, UINT type = MB_OK);
    void EndAndDestroy(int result);
    std::string Text(UINT id) const;

    static constexpr int kLengthEditY = 1279;
    static constexpr int kLengthEditZ = 1280;
    static constexpr int kCoefEditY = 1281;
    static constexpr int kCoefEditZ = 1283;
    static constexpr int kBuckPictureY = 1282;
    static constexpr int kBuckPictureZ = 1284;
    static constexpr int kLoadLevelPicture = 1550;
    static constexpr int kLoadTypePicture = 1551;
    static constexpr int kUpperFlangeLabel = 1731;
    static constexpr int kLowerFlangeLabel = 1732;
    static constexpr int kLengthLabelY = 1940;
    static constexpr int kLengthLabelZ = 1916;
    static constexpr int kUnitFactor = 0;
    static constexpr int kUnitLength = 5;

    const MembDefProfile& profile_;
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
    moduleui::MIcm loadLevel_;
    moduleui::MIcm loadType_;
    int ownerId_;
    HWND parentWindow_;
    std::string upperLabelFormat_;
    std::string lowerLabelFormat_;
    std::unique_ptr<codefw::DefinitionRecord> record_;
    codefw::ModuleContext* moduleContext_;
    bool deleteWithWindow_ = false;
    bool modal_ = false;
};

// Shows dialog modeless: it belongs to its window once that is made, and a dialog that could
// not be shown goes. false when it was not shown.
bool ShowModeless(std::unique_ptr<MembDefDlg> dialog);

}  // namespace codeui
