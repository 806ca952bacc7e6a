// FlangeLengthDlg: the lateral-buckling length of one flange: a length case from the module's
// picture menu, the factor the user types for the case without a fixed factor, or the lengths
// between internal points, which the host's internal-points editor edits. Works on a copy of the
// caller's definition and hands it back on OK and after the editor; Cancel leaves the caller's
// definition as it was.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "common/codefw/definition_record.h"
#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"

namespace codeui {

class FlangeLengthDlg : public moduleui::CTRL_CDialog {
public:
    // ownerId: the member the points editor works for; flange 0 upper, 1 lower. profile and
    // record (the caller's) outlive the dialog.
    FlangeLengthDlg(const codefw::FlangeLengthProfile& profile, int ownerId, CWnd* parent, int flange,
                    codefw::DefinitionRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1: the dialog's choice into the working copy; 0: the working copy into the dialog.
    void TransferData(int toRecord);
    // ICM_NOTIFY_SELECT: the item is the low word of lParam.
    LRESULT OnPictureSelect(WPARAM wParam, LPARAM lParam);
    // ICM_NOTIFY_DBLCLK: accepts the choice.
    LRESULT OnPictureDblClk(WPARAM wParam, LPARAM lParam);
    // Internal points: closes the dialog and runs the points editor; any other case empties the
    // flange's point list and clears its options. 1 when the dialog was closed.
    int OnSelectLengthType();

    const codefw::DefinitionRecord& Working() const { return *working_; }

protected:
    // For a caller that keeps the definition outside a record: working is its copy, the caller
    // takes it through Deliver.
    FlangeLengthDlg(const codefw::FlangeLengthProfile& profile, int ownerId, CWnd* parent, int flange,
                    std::unique_ptr<codefw::DefinitionRecord> working, codefw::ModuleContext* context);

    void DoDataExchange(CDataExchange* exchange) override;
    // The writing of the working copy to the caller's definition.
    virtual void Deliver(const codefw::DefinitionRecord& working);

private:
    // The flange among the record's subjects: 2 upper, 3 lower.
    std::size_t Subject() const { return flange_ == 0 ? 2 : 3; }
    SHORT& FlangeType() const { return *working_->Parts().lengthTypes[Subject()]; }
    double& FlangeFactor() const { return *working_->Parts().lengthFactors[Subject()]; }
    bool ChoosesPoints(SHORT type) const
    {
        return type == codefw::PointsChoiceOf(std::as_const(*working_).Parts(), static_cast<int>(Subject()));
    }
    void EnableFactor(BOOL enable);
    void ClearFlangePoints();
    void CopyToCaller();

    const codefw::FlangeLengthProfile& profile_;
    double factor_ = 0.0;
    CEdit factorEdit_;
    int ownerId_;
    SHORT selection_ = 0;
    int initialised_ = 0;
    int flange_;
    moduleui::MIcm menu_;
    std::unique_ptr<codefw::DefinitionRecord> working_;  // the working copy, in a record of the module
    codefw::DefinitionRecord* callerRecord_ = nullptr;
    codefw::ModuleContext* moduleContext_;
    bool closed_ = false;  // ended for the points editor: later picture messages are stale
};

}  // namespace codeui
