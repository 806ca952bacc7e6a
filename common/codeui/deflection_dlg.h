// DeflectionDlg: the deflection and displacement settings of a member definition: the limits
// L / n of the record's subjects, each with its switch, and the absolute deflection check with
// the host's option 1, its choice of two and two values in the deflection unit. OK writes the
// caller's record; the module's profile names the template and controls.
#pragma once

#include <array>
#include <memory>

#include "common/codefw/definition_record.h"
#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/picture_button.h"
#include "platform/ui/cedit.h"
#include "platform/ui/cstatic.h"

namespace codeui {

class DeflectionDlg : public moduleui::CTRL_CDialog {
public:
    // profile and record (the caller's, edited in place on OK) outlive the dialog; no record: the
    // dialog edits nothing.
    DeflectionDlg(const codefw::DeflectionProfile& profile, CWnd* parent, codefw::DefinitionRecord* record,
                  codefw::ModuleContext* context);
    ~DeflectionDlg() override = default;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // 1: dialog to record, 0: record to dialog.
    void TransferData(int direction);
    // The controls of the absolute check follow its switch.
    void EnableLimitControls();
    void OnDeflCheckClicked();

protected:
    // For a caller that keeps the definition outside a record: own is its copy, which OK hands
    // to Deliver.
    DeflectionDlg(const codefw::DeflectionProfile& profile, CWnd* parent, std::unique_ptr<codefw::DefinitionRecord> own,
                  codefw::ModuleContext* context);

    void DoDataExchange(CDataExchange* exchange) override;
    virtual void Deliver(const codefw::DefinitionRecord&) {}
    // A module's own checks of the dialog, moved with the framework's (1: dialog to record, 0
    // back); only with a record, none by default.
    virtual void TransferOwnFields(codefw::DefinitionRecord& /*record*/, int /*direction*/) {}
    // The dialog's switch of the limit of subject 1..4.
    int& LimitSwitch(int subject) { return limitOn_[static_cast<std::size_t>(subject - 1)]; }

private:
    void TransferLimits(int direction);

    const codefw::DeflectionProfile& profile_;
    // Subject k at index k - 1.
    std::array<int, codefw::kSubjectCount> limitOn_{};
    std::array<double, codefw::kSubjectCount> limitValue_{};
    std::array<CEdit, codefw::kSubjectCount> limitEdits_;
    int deflCheckOn_ = 0;
    int deflOption_ = 0;
    int deflCheckExtra_ = 0;
    double deflValue1_ = 0.0;
    double deflValue2_ = 0.0;
    CEdit deflEdit1_;
    CEdit deflEdit2_;
    CStatic unitLabel1_;
    CStatic unitLabel2_;
    moduleui::PictureButton displacementPicture_;
    moduleui::PictureButton deflectionPicture_;
    std::unique_ptr<codefw::DefinitionRecord> own_;
    codefw::DefinitionRecord* record_;
};

}  // namespace codeui
