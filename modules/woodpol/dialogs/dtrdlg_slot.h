// The page of openings: their positions, as fractions of the member length or as lengths from
// the start, and their sizes, each a list of numbers separated by blanks; the member length shown
// read-only and written back with the rest.
#pragma once

#include "common/timbercommon/dtr_openings.h"
#include "modules/woodpol/dialogs/dtrdlg_common.h"
#include "platform/ui/cedit.h"

namespace woodpol {

class DTRDLG_Slot : public DTRDLG_Common {
public:
    DTRDLG_Slot(const codefw::ModuleContext* context, timbercommon::DTR_Openings* part, CWnd* parent);

    void StoreData() override { *part_ = local_; }
    int IsCalcOn() override { return local_.Enabled != 0 ? 1 : 0; }
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Positions: the length kind when absolute, plain when relative.
    int PositionKind() const;
    void ShowRelativeUnit();
    void ShowAbsoluteUnit();

    timbercommon::DTR_Openings local_;
    timbercommon::DTR_Openings* part_;
    CEdit lengthEdit_;
};

}  // namespace woodpol
