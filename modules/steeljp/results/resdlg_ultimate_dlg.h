// The detailed ultimate-limit-state results of one checked member, as a modeless page the host
// shows in its results window: the value and verification lines in static texts and four
// pictures (buckling about y and z, lateral buckling, load type). It edits nothing.
//
// The dialog is itself a results object over its own copy of the results, so it may stay open
// after the results it was opened from are gone.
#pragma once

#include "common/moduleui/micm.h"
#include "modules/steeljp/results/res_results.h"
#include "platform/ui/afxwin.h"

namespace steeljp {

class RESDLG_UltimateDlg final : public CDialog, public RES_Results {
public:
    // Copies the results: definition, record, host data and unit service.
    explicit RESDLG_UltimateDlg(const TAB_Record& results);
    ~RESDLG_UltimateDlg() override = default;

    // Once its window is made, the object frees itself when the window is destroyed; before
    // that its creator owns it.
    void DeleteWithWindow() { deleteWithWindow_ = true; }

    BOOL OnInitDialog() override;

protected:
    // Loading writes every line into its control; saving changes nothing.
    void DoDataExchange(CDataExchange* exchange) override;
    void PostNcDestroy() override;

private:
    void ShowBucklingPictures();
    void ShowLateralBucklingPictures();

    moduleui::MIcm buckY_;     // 1005
    moduleui::MIcm buckZ_;     // 1007
    moduleui::MIcm latBuck_;   // 1006
    moduleui::MIcm loadType_;  // 1294
    bool deleteWithWindow_ = false;
};

}  // namespace steeljp
